// Card authorisations and the register services over real files: authorisations of two
// parents with their memo pages, payment types, registers and posted register payments.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "support/bare_customer.h"
#include "companydb/answers.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/process_identity.h"
#include "platform/numbers.h"
#include "records/values/generated/value_objects.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

using enum TComboBox_vqPosAuthorisationType;
using Pos = TvqDefaultDatabase::TPOSReturnParameters;

// Parent head id that Write uses unless told otherwise, so a row under it prints as
// type/500/record/transaction in the results of Rows(). A second parent is made as kHead + 1,
// which prints as 501.
constexpr int32_t kHead = 500;

// The helpers write through the database service and read back through a table of their own from
// Factory. What the tests compare is therefore what reached the files, not the state of the cursor
// the service worked with. Cases within one test share the files, so the order in which they run
// is part of what they expect.
class PaymentAuthorisations : public PlannedTablesTest {
 protected:
  PaymentAuthorisations()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GEDEFREC", u"GEMEMO", u"CURHEADS",
                           u"CURLINES", u"SOPAAUTH", u"SORUPM", u"SOREGSTR", u"SOCPREG", u"ARCUST",
                           u"SOPHEAD", u"SORUPAY", u"SORUPPAY", u"GESPERSN", u"SOHMISC", u"GETASKS", u"USERS", u"INCPWH", u"ARPTERM", u"ARPMODE", u"ARDLVRER"}) {}
  // Returns the record id the service reports. With recordId -1 the parent key (type, head,
  // parentRecId) decides: a row that already holds it is updated, otherwise one is added. With a
  // real id that row is updated, and its parent key may change.
  int32_t Write(int32_t recordId, int32_t parentRecId, const Pos& pos,
                TComboBox_vqPosAuthorisationType type = _cbvqPosCTInvoice, int32_t head = kHead) {
    return database->InsertUpdateSOPaymentAuthorisation(type, recordId, head, parentRecId, u"USD",
                                                        u"SP", u"R1", pos);
  }
  // Type/head/record/transaction id of each row, in record-id order.
  String Rows() {
    // Each field is followed by a slash and each row by a space, so one invoice row of parent
    // record 1 and transaction 2 reads "0/500/1/2/ ", with the trailing space. An empty file gives
    // an empty string.
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLESOPAYMENTAUTHORISATIONS, u"COMPANY");
    String text;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      for (const char16_t* name : {u"AuthParentType", u"ParentHeadID", u"ParentRecID", u"TransactionNumber"}) {
        text += rows->vqFieldByName(name)->GetAsString() + u"/";
      }
      text += u" ";
    }
    return text;
  }
  // A missing row gives "none", which keeps it apart from a row whose field is stored empty.
  String Field(int32_t recordId, const char16_t* name) {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLESOPAYMENTAUTHORISATIONS, u"COMPANY");
    // Index 0 is the one keyed by record id, and it must be chosen before Findkey, which searches
    // the current index.
    rows->SetIndexNumber(0);
    return rows->Findkey({Variant::Integer(recordId)}) ? rows->vqFieldByName(name)->GetAsString() : u"none";
  }
  // Misc id/page id/length of every memo page.
  String Pages() {
    // Each page gives its MiscId, a colon, its PageId and a space. Pages of one text share the
    // MiscId and count up from page 0.
    std::unique_ptr<TvqTable> memo = database->Factory(IDTABLEGEMEMO, u"COMPANY");
    String text;
    for (memo->First(); !memo->Eof(); memo->Next()) {
      text += memo->vqFieldByName(u"MiscId")->GetAsString() + u":" +
              memo->vqFieldByName(u"PageId")->GetAsString() + u" ";
    }
    return text;
  }
  // Puts a payment type straight into the file, past the service that numbers them. The system
  // flag is not set, so such a row ends in False in Modes(), while those made by
  // InitSORUPaymentModes end in True.
  void Mode(int32_t id, int32_t type, int32_t issuer, bool onForm = false, int32_t formIndex = 0) {
    AddClassRow(IDTABLESORUPAYMENTMODE, {{u"PaymentTypeId", Variant::Integer(id)},
                                         {u"PaymentType", Variant::Integer(type)},
                                         {u"CardIssuerType", Variant::Integer(issuer)},
                                         {u"ShowOnPaymentForm", Variant::Boolean(onForm)},
                                         {u"PaymentFormIndexNumber", Variant::Integer(formIndex)}});
  }
  // Id/type/issuer/system flag of every payment type, in id order.
  String Modes() {
    std::unique_ptr<TvqTable> modes = database->Factory(IDTABLESORUPAYMENTMODE, u"COMPANY");
    // The expected strings list the types by rising id whatever order they were added in, so the
    // index has to be set before First.
    modes->SetIndexNumber(1);
    String text;
    for (modes->First(); !modes->Eof(); modes->Next()) {
      for (const char16_t* name : {u"PaymentTypeId", u"PaymentType", u"CardIssuerType"}) {
        text += modes->vqFieldByName(name)->GetAsString() + u"/";
      }
      text += Answer(modes->vqFieldByName(u"SystemPT")->GetAsBoolean()) + u" ";
    }
    return text;
  }
  // A terminal's answer with no TransactionId, which makes the service supply one. AuthCode
  // follows from the number, so transaction 3 gives A3 and a row can be recognised by either. Card
  // number and expiry are filled on purpose: only then does finding them empty in the file prove
  // something.
  static Pos Terminal(int32_t transaction) {
    Pos pos;
    pos.TransactionNumber = transaction;
    pos.AuthCode = u"A" + IntToStr(transaction);
    pos.Amount = 1500;
    pos.CardNumber = u"4111111111111111";
    pos.Expire = u"12/29";
    return pos;
  }
};

TEST_F(PaymentAuthorisations, TheWritesKeepOneRowPerParentAndTheirPages) {
  // The cases run in this order on the same files, and later ones build on the rows of earlier
  // ones. The first three all write parent record 1 and so keep reusing one row.
  const std::vector<Case> cases = {
      {"twice for one parent: one row, its first transaction id kept", [this] {
         const int32_t first = Write(-1, 1, Terminal(1));
         // The terminal sent no transaction id, so the service made one of 36 characters. It is
         // read before the second write, to show that a write without an id keeps it.
         const String guid = Field(first, u"TransactionID");
         const int32_t second = Write(-1, 1, Terminal(2));
         return Answer(first == second) + Answer(guid.size() == 36) +
                Answer(Field(first, u"TransactionID") == guid) + u" " + Rows();
       }, u"TrueTrueTrue 0/500/1/2/ "},
      {"a terminal's transaction id replaces it", [this] {
         Pos pos = Terminal(3);
         pos.TransactionId = u"T-3";
         return Field(Write(-1, 1, pos), u"TransactionID");
       }, u"T-3"},
      {"the card number and expiry are stored empty", [this] {
         const int32_t id = Write(-1, 1, Terminal(3));
         return u"[" + Field(id, u"CardNumber") + u"][" + Field(id, u"Expire") + u"]" +
                Field(id, u"AuthorisationNumber");
       }, u"[][]A3"},
      {"updating by id takes the parent key from the row that held it", [this] {
         // Parent record 1 already has a row from the cases above, and this adds one for record 2.
         // Writing the new row's id with parent record 1 moves it there, and the old holder goes:
         // one row is left, with transaction 5.
         const int32_t other = Write(-1, 2, Terminal(4));
         const int32_t moved = Write(other, 1, Terminal(5));
         return Answer(moved == other) + u" " + Rows();
       }, u"True 0/500/1/5/ "},
      {"a receipt of 4500 characters: three pages of the receipt", [this] {
         // 4500 characters need pages 0, 1 and 2. No earlier case wrote a receipt, so these three
         // are the only pages in the file.
         Pos pos = Terminal(6);
         pos.ReceiptXML = String(4500, u'x');
         Write(-1, 3, pos);
         return Pages();
       }, u"100:0 100:1 100:2 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(PaymentAuthorisations, AnErrorOnTheSecondPageLeavesNoRowAndNoPage) {
  // This must be the table object the service itself posts memo pages through; a hook on a table
  // from Factory would not be reached.
  TvqTable& memo = tables::GeMemoTable(*database);
  int posts = 0;
  memo.BeforePost = [&](DataSetCore&) {
    // The first page is let through and the second fails, so there is already a written page to be
    // taken back.
    if (++posts == 2) throw std::runtime_error("disk full");
  };
  Pos pos = Terminal(1);
  // The receipt must fill at least two pages. With a single page the counter would stop at 1,
  // nothing would be thrown and the test would prove nothing.
  pos.ReceiptXML = String(2500, u'x');
  EXPECT_THROW(Write(-1, 1, pos), std::runtime_error);
  // The hook holds a reference to the local posts, so it is removed before that variable goes out
  // of scope.
  memo.BeforePost = nullptr;
  EXPECT_EQ(Rows(), u"");
  EXPECT_EQ(Pages(), u"");
  // The failed write has to end its transaction as well; an open one would take in whatever is
  // written next.
  EXPECT_FALSE(database->TransactionActive());
}

TEST_F(PaymentAuthorisations, ClaimsAreTheRowsWithARecordWithinTheParent) {
  // Parent record 0 is an authorisation of the head itself. It is stored, but does not count as a
  // claim, so all four questions below answer as if there were none.
  Write(-1, 0, Terminal(1));
  // The outputs start with values that no answer would give. The call must clear them even though
  // it returns false: "0", two empty strings and "0" join to "00".
  int32_t transaction = 9;
  String number = u"x", card = u"x";
  double amount = 9;
  EXPECT_FALSE(database->GetLastSOPaymentAuthorisationInfo(_cbvqPosCTInvoice, kHead, transaction,
                                                           number, amount, card));
  EXPECT_EQ(IntToStr(transaction) + number + card + FloatToStr(amount), u"00");
  EXPECT_EQ(database->SOInvoiceAuthClaimsCount(_cbvqPosCTInvoice, kHead), 0);
  EXPECT_FALSE(database->HasSOInvoiceAuthClaims(_cbvqPosCTInvoice, kHead));
  EXPECT_EQ(database->GetLastSOPaymentAuthorisationObject(_cbvqPosCTInvoice, kHead), nullptr);

  // Two claims on the invoice, written for record 2 and then record 1, and one for the same head
  // under the deposit type. The count is 2 because type and head must both match. The last claim
  // is transaction 3, the latest written, although its parent record is the lower one.
  Write(-1, 2, Terminal(2));
  Write(-1, 1, Terminal(3));
  Write(-1, 1, Terminal(4), _cbvqPosCTDeposit);
  EXPECT_EQ(database->SOInvoiceAuthClaimsCount(_cbvqPosCTInvoice, kHead), 2);
  EXPECT_TRUE(database->HasSOInvoiceAuthClaims(_cbvqPosCTInvoice, kHead));
  EXPECT_TRUE(database->GetLastSOPaymentAuthorisationInfo(_cbvqPosCTInvoice, kHead, transaction,
                                                          number, amount, card));
  EXPECT_EQ(IntToStr(transaction) + number + FloatToStr(amount), u"3A31500");
  const auto last = database->GetLastSOPaymentAuthorisationObject(_cbvqPosCTInvoice, kHead);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->TransactionNumber, 3);
}

TEST_F(PaymentAuthorisations, UnlinkDetachesTheParentsRowsAndKeepsThem) {
  const int32_t first = Write(-1, 0, Terminal(1));
  Write(-1, 1, Terminal(2));
  Write(-1, 1, Terminal(3), _cbvqPosCTInvoice, kHead + 1);
  database->UnlinkSOPaymentAuthorisation(_cbvqPosCTInvoice, kHead);
  // Detached rows get type 5 with head and record 0 but keep their transaction number. Two of them
  // may share the key 5/0/0, so the rule of one row per parent does not hold for them. The row of
  // head 501 is untouched.
  EXPECT_EQ(Rows(), u"5/0/0/1/ 5/0/0/2/ 0/501/1/3/ ");
  // When nothing is found the output parameter keeps what the caller put in, here 77.
  int32_t found = 77;
  EXPECT_FALSE(database->PaymentAuthorisationExists(_cbvqPosCTInvoice, kHead, 0, found));
  EXPECT_EQ(found, 77);
  EXPECT_TRUE(database->PaymentAuthorisationExists(_cbvqPosCTInvoice, kHead + 1, 1, found));
  database->DeleteSOPaymentAuthorisation(first);
  // Asking for a deleted id is no error; the answer is an empty string.
  EXPECT_EQ(database->GetSOPaymentAuthorisationTransactionId(first), u"");
}

TEST_F(PaymentAuthorisations, ASystemTypeThatCannotBeWrittenLeavesTheOtherToBeMade) {
  TvqTable& modes = tables::SORUPaymentModeTable2(*database);
  int posts = 0;
  modes.BeforePost = [&](DataSetCore&) {
    // Only the first post fails. The error must not leave InitSORUPaymentModes, since it is not
    // caught here and would fail the test, and the second type is still written, as 99/3/16.
    if (++posts == 1) throw std::runtime_error("disk full");
  };
  database->InitSORUPaymentModes();
  modes.BeforePost = nullptr;
  EXPECT_EQ(Modes(), u"99/3/16/True ");
}

TEST_F(PaymentAuthorisations, TheRegisterServicesAnswerAsTheirRulesSay) {
  // These cases too share their files in order: the payment types 7 and 12 show up again in the
  // third case, and register R2 and customer C1 of the fourth are used by the fifth.
  const std::vector<Case> cases = {
      {"empty payment types: the first number and form position",
       [this] {
         // Two answers of 1 joined without a space, not the number eleven.
         return IntToStr(database->GetNextSORUPaymentTypeID()) +
                IntToStr(database->GetNextSORUPaymentTypeFormIndexNumber());
       }, u"11"},
      {"the next after the highest, and after the last on the form", [this] {
         // The next id counts every type: 12 + 1 = 13. The next form position counts only the
         // types shown on the form, so position 9 of type 12 is ignored and 4 + 1 = 5.
         Mode(7, 0, 0, true, 4);
         Mode(12, 1, 0, false, 9);
         return IntToStr(database->GetNextSORUPaymentTypeID()) + u" " +
                IntToStr(database->GetNextSORUPaymentTypeFormIndexNumber());
       }, u"13 5"},
      {"number 98 taken: each type under the highest number + 1; twice, nothing more", [this] {
         // With 98 as the highest number, the first system type gets 99 and the second, counted
         // after it is stored, gets 100. The second call finds both and adds nothing.
         Mode(98, 0, 0);
         database->InitSORUPaymentModes();
         const String once = Modes();
         database->InitSORUPaymentModes();
         return Answer(once == Modes()) + u" " + once;
       }, u"True 7/0/0/False 12/1/0/False 98/0/0/False 99/2/16/True 100/3/16/True "},
      {"a register whose cash-pay customer is gone", [this] {
         // The register class posts nothing: the rows go in through a plain table of the file.
         TvqTable registers;
         // File name, path, company and database have to be set before Open, which needs them to
         // find the file.
         registers.SetTableName(u"SOREGSTR.DAT");
         registers.SetDatapath(u"COMPANY");
         registers.UseCompany = true;
         registers.SetDatabase(database.get());
         registers.Open();
         // R1 names a customer that is never added, R2 names C1, which is added below, and R9 has
         // no register row at all. Both failures answer with an empty string.
         for (const auto& [id, customer] : {std::pair{u"R1", u"GONE"}, std::pair{u"R2", u"C1"}}) {
           registers.Insert();
           registers.vqFieldByName(u"RegisterId")->SetAsString(id);
           registers.vqFieldByName(u"CashPayCustomer")->SetAsString(customer);
           registers.Post();
         }
         AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"C1")}});
         return u"[" + database->SORegisterCashPayCustomer(u"R1") + u"][" +
                database->SORegisterCashPayCustomer(u"R2") + u"][" +
                database->SORegisterCashPayCustomer(u"R9") + u"]";
       }, u"[][C1][]"},
      {"this computer's register", [this] {
         // Asked before any row ties this computer to a register, so the answer is empty. The row
         // then links it to R2, whose cash-pay customer is C1.
         const String before = database->SOCurrentTerminalCashPayCustomer();
         AddClassRow(IDTABLESOCOMPUTERSINREGISTER, {{u"ComputerName", Variant::Str(GetTerminalClientName())},
                                                    {u"RegisterId", Variant::Str(u"R2")}});
         return u"[" + before + u"][" + database->SOCurrentTerminalCashPayCustomer() + u"]";
       }, u"[][C1]"},
      {"a payment type's total on a posted invoice, 0 for one never posted", [this] {
         AddBareCustomer(*database, u"C40");
         const int32_t head = AddClassRow(IDTABLESOPOSTEDHEAD, {{u"SalesType", Variant::Integer(0)},
                                                                {u"Customer", Variant::Str(u"C40")},
                                                                {u"InvoiceNumber", Variant::Integer(40)}});
         // Two credit card payments, type 2, add up to 100 + 50.5 = 150.5, and the 7 of type 0 is
         // left out. FloatToStr writes the decimal point as a comma here. Invoice 41 has no posted
         // head and gives 0.
         for (const auto& [type, amount] : {std::pair{2, 100.0}, std::pair{2, 50.5}, std::pair{0, 7.0}}) {
           AddClassRow(IDTABLESORUPOSTEDPAYMENT, {{u"HeadId", Variant::Integer(head)},
                                                  {u"PaymentType", Variant::Integer(type)},
                                                  {u"Amount", Variant::Double(amount)}});
         }
         using enum TComboBox_SORUPaymentType;
         return FloatToStr(database->GetSORUPaymentAmount(40, _cbSORUCreditCard)) + u" " +
                FloatToStr(database->GetSORUPaymentAmount(41, _cbSORUCreditCard));
       }, u"150,5 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

}  // namespace
}  // namespace brennic::test
