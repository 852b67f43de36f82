// The receivables rows, giro slip and payer a sales head fills for other modules, over real
// files.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "companydb/generated/ge_tables.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/raised_message.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/bank_claim_tables.h"
#include "tables/ar/interest_giro_tables.h"
#include "tables/control_settings.h"
#include "tables/ge/edi_log_out_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// Checks how an invoice head being entered fills the rows other modules keep about it: receivables
// transactions, a giro slip and its line, an EDI log row, and a bank claim's head and line. The
// fixture stores two customers sharing a ledger code. A test then calls Invoice to put the head in
// insert mode, inserts a target row and passes its record to an overload of AssignTo, which reads
// the head's current record. Head and target are cancelled after the fields are compared, so
// neither is posted. Customer settings have to be stored before AssignTo reads them.
class SoHeadReceivables : public PlannedTablesTest {
 protected:
  SoHeadReceivables()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL",
                           u"USERCOMP", u"CURHEADS", u"GECURHE", u"CURLINES", u"INCPWH",
                           u"ARLCODES", u"ARTRANS", u"SORUPAY", u"SOPRUPAY", u"SORUPMOD", u"ARGHEAD", u"ARGLINE", u"ARPTERM", u"ARPMODE",
                           u"GEEDIOUT", u"ARBSLINE", u"SOCLAIM", u"ARBSHEAD", u"ARBSID",
                           u"GLBNKACC", u"GECOMP"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    // Clearing follows the change of a setting here and in the tests below, so that the tables
    // read the new value and not one kept from before.
    database->ClearStoreValue();
    for (const char16_t* number : {u"C1", u"P1"}) {
      AddBareCustomer(*database, number);
    }
    auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    // Both customers get ledger code L1, and the ledger code row added next gives L1 the dimension
    // D1. The Dim1 expected on the transactions comes from this chain, for C1 and for the payer P1
    // alike.
    for (customers->First(); !customers->Eof(); customers->Next()) {
      customers->Edit();
      customers->vqFieldByName(u"LedgerCode")->SetAsString(u"L1");
      customers->Post();
    }
    AddPlainRow(IDTABLEARLEDGERCODES,
                {{u"CustLedgerCode", Variant::Str(u"L1")}, {u"LedgerDim1", Variant::Str(u"D1")}});
    // Opened last, when the setting and the rows they depend on are in place. A test reuses both
    // tables over its cases, so a case has to leave them out of insert mode.
    heads = Open<TTableSoHead>();
    trans = Open<TTableARTrans>();
  }

  // A head being entered with the invoice's figures; AssignTo reads the current record.
  void Invoice(int32_t typeOfSalesOrder, double total, double payerShare) {
    // The caller ends the insert with Cancel once it has compared the results; the head is not
    // posted here.
    heads->Insert();
    SOHeadObject& head = *heads->Obj();
    head.Customer()->SetAsString(u"C1");
    head.InvoiceNumber()->SetAsInteger(7);
    head.TypeOfSalesOrder()->SetAsInteger(typeOfSalesOrder);
    // Currency and rate are set without their change events, so the figures below stand as given.
    // At a rate of 1 the total and the currency total are the same number.
    heads->AssignValueNoChangeEvent(head.CurrencyCode(), Variant::Str(u"ISK"));
    heads->AssignValueNoChangeEvent(head.Exchange(), Variant::Double(1));
    head.TotalAmount()->SetAsFloat(total);
    head.TotalCurAmount()->SetAsFloat(total);
    head.TotalPayerShare()->SetAsFloat(payerShare);
    // The two shares add up to the total: 1000 with a payer share of 600 leaves the customer 400.
    // A payer share of 1200 leaves -200, which is the input of the capped case.
    head.TotalSelfShare()->SetAsFloat(total - payerShare);
  }

  // Stores the values on the customer's row.
  void CustomerFields(const char16_t* number, ClassRowValues values) {
    // Walks the customers through a table of its own, so a customer object the head has already
    // read does not show the new values until it is read again. A number without a row changes
    // nothing and raises nothing.
    auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    for (customers->First(); !customers->Eof(); customers->Next()) {
      // The stored number is trimmed before the comparison, so blanks around it do not hide the
      // row.
      if (Trim(customers->vqFieldByName(u"Number")->GetAsString()) != number) continue;
      customers->Edit();
      for (const auto& [name, value] : values) customers->vqFieldByName(name)->SetAsVariant(value);
      customers->Post();
    }
  }

  std::unique_ptr<TTableSoHead> heads;
  std::unique_ptr<TTableARTrans> trans;
};

// One overload of AssignTo serves the main, payer and in-house transactions; the status passed in
// picks the text, the sequence number and the share of the total.
TEST_F(SoHeadReceivables, TheInvoicesTransactionsByKindAndShare) {
  // Credit invoices and returned goods arrive negative and keep their sign (-500 stays -500),
  // while a settlement of 800 is turned to -800; all three are marked 1 in DebCred. A total of
  // 1000 with a payer share of 600 gives two transactions, 400 at sequence 2 and 600 at sequence
  // 3. A payer share of 1200 is cut to the total, 1000. An in-house trade reverses the sign of the
  // invoice, so 1000 becomes -1000.
  const struct {
    const char* name;
    int32_t type;
    double total, payerShare;
    ptStatus status;
    const char16_t* text;
    int32_t sequence, recordType;
    double curAmount;
    int32_t debCred;
  } cases[] = {
      {"credit invoice", 1, -500, 0, ptStatus::_ptsMainTransaction, u"Kreditreikningur: 7", 0, 3, -500, 1},
      {"returned goods", 2, -300, 0, ptStatus::_ptsMainTransaction, u"Skilað skv. reikningi: 7", 0, 4, -300, 1},
      {"settlement", 3, 800, 0, ptStatus::_ptsMainTransaction, u"Afreikningur: 7", 0, 3, -800, 1},
      {"invoice", 0, 1000, 0, ptStatus::_ptsMainTransaction, u"Reikningur: 7", 0, 2, 1000, 0},
      {"customer's part", 0, 1000, 600, ptStatus::_ptsMainTransaction, u"Reikningur: 7", 2, 2, 400, 0},
      {"payer's part", 0, 1000, 600, ptStatus::_ptsPayerTransAction, u"Reikningur: 7", 3, 2, 600, 0},
      {"payer's part capped", 0, 1000, 1200, ptStatus::_ptsPayerTransAction, u"Reikningur: 7", 3, 2, 1000, 0},
      {"in-house trade", 0, 1000, 0, ptStatus::_ptsIndoorsBusiness, u"Innanhússviðskipti \"7\".", 4, 2, -1000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Invoice(c.type, c.total, c.payerShare);
    trans->Insert();
    ARTransObject& row = *trans->Obj();
    // The payer P1 is passed in every case, also where no part is the payer's, so the status and
    // the shares decide the outcome and not the presence of a payer number.
    heads->AssignTo(row, c.status, 0, 0, String(), u"P1", 0);
    EXPECT_EQ(row.Text()->GetAsString(), c.text);
    EXPECT_EQ(row.SequenceNumber()->GetAsInteger(), c.sequence);
    EXPECT_EQ(row.ARRecordType()->GetAsInteger(), c.recordType);
    EXPECT_DOUBLE_EQ(row.CurAmount()->GetAsFloat(), c.curAmount);
    // The rate is 1 and the currency the local one, so the input amount equals the currency
    // amount, sign included.
    EXPECT_DOUBLE_EQ(row.InputAmount()->GetAsFloat(), c.curAmount);
    EXPECT_EQ(row.DebCred()->GetAsInteger(), c.debCred);
    EXPECT_EQ(row.Origin()->GetAsInteger(), 3);
    EXPECT_EQ(row.InvoiceNumber()->GetAsString(), u"7");
    EXPECT_EQ(row.Dim1()->GetAsString(), u"D1");
    // Both inserts are dropped so that the next case starts from fresh records and not from fields
    // left by this one.
    trans->Cancel();
    heads->Cancel();
  }
}

// With 1000 split 600 to the payer, the slip asks the customer for 1000 - 600 = 400 and its line
// carries the 600.
TEST_F(SoHeadReceivables, TheGiroSlipTakesTheOwnPartAndItsLineThePayersShare) {
  Invoice(0, 1000, 600);
  heads->Obj()->GiroNumber()->SetAsInteger(55);
  auto giroHeads = Open<TTableARGiroHead>();
  auto giroLines = Open<TTableARGiroLine>();
  giroHeads->Insert();
  giroLines->Insert();
  heads->AssignTo(*giroHeads->Obj());
  // The line's overload also takes the slip's record, so the slip is filled first.
  heads->AssignTo(*giroLines->Obj(), *giroHeads->Obj());
  EXPECT_DOUBLE_EQ(giroHeads->Obj()->Amount()->GetAsFloat(), 400);
  EXPECT_EQ(giroHeads->Obj()->GiroNumber()->GetAsInteger(), 55);
  EXPECT_DOUBLE_EQ(giroLines->Obj()->Amount()->GetAsFloat(), 600);
  EXPECT_EQ(giroLines->Obj()->Description()->GetAsString(), u"Sölureikningur 7");
  giroLines->Cancel();
  giroHeads->Cancel();
  heads->Cancel();
}

TEST_F(SoHeadReceivables, WithoutAPayerShareThereIsNoPayer) {
  Invoice(0, 1000, 0);
  // Both results start at -1, a value the call would not produce for this invoice, so the 0 and
  // the 1000 below prove that it writes them even when it returns an empty payer.
  double alreadyPaid = -1, unpaid = -1;
  EXPECT_EQ(heads->InvoicePayer(alreadyPaid, unpaid), u"");
  EXPECT_DOUBLE_EQ(alreadyPaid, 0);
  EXPECT_DOUBLE_EQ(unpaid, 1000);
  heads->Cancel();
}

// X9 has no ledger code row, since the fixture stores just L1. With several codes per customer
// switched on the message names the head's code; with them off it names the customer.
TEST_F(SoHeadReceivables, AMissingLedgerCodeNamesItWithoutLeadingBlanks) {
  const struct {
    int32_t severalCodes;
    const char16_t* expected;
  } cases[] = {{1, u"Finn ekki bókunarflokkinn X9"},
               {0, u"Finn ekki bókunarflokk fyrir skuldunaut C1"}};
  // The first customer row is C1, the one Invoice enters. Its code is changed before the head
  // first looks the customer up, so no forced read is needed.
  auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
  customers->First();
  customers->Edit();
  customers->vqFieldByName(u"LedgerCode")->SetAsString(u"X9");
  customers->Post();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.severalCodes);
    // The two settings are switched together, on in the first case and off in the second.
    database->SetGeCtrlNumber(kMunicipalAccounting, c.severalCodes);
    database->SetGeCtrlNumber(kMultiCustLedgerCodes, c.severalCodes);
    database->ClearStoreValue();
    Invoice(0, 1000, 0);
    // The blanks in front of X9 are the point of the case. The expected text has a single blank
    // before the code, so an untrimmed code would not be found in the message.
    heads->AssignValueNoChangeEvent(heads->Obj()->CustLedgerCode(), Variant::Str(u"   X9"));
    trans->Insert();
    // AssignTo raises out of the lambda and RaisedMessage hands back the text, which leaves both
    // tables in insert mode for the cancels below.
    const String text = RaisedMessage(
        [&] { heads->AssignTo(*trans->Obj(), ptStatus::_ptsMainTransaction, 0, 0, String(), String(), 0); });
    EXPECT_NE(text.find(c.expected), String::npos) << ToUtf8(text);
    trans->Cancel();
    heads->Cancel();
  }
}

TEST_F(SoHeadReceivables, TheEdiLogRowNamesTheInvoiceAndASentOneItsDocument) {
  CustomerFields(u"C1", {{u"EANNumber", Variant::Str(u"5690000000001")}});
  // The EDI serial number decides: at 0 the log row keeps type 0, document 0 and no EAN number,
  // though the customer has one. At 12 the row gets type 1, document 12 and the customer's EAN
  // number.
  const struct {
    int32_t serial;
    int32_t typeOfEdi, documentId;
    const char16_t* ean;
  } cases[] = {{0, 0, 0, u""}, {12, 1, 12, u"5690000000001"}};
  auto edi = Open<TTableGeEDILogOut>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    Invoice(0, 1000, 0);
    heads->Obj()->EDIOutSerialNumber()->SetAsInteger(c.serial);
    // The modifier is set through the table and not through the head's record, and has to turn up
    // on the log row.
    heads->RecordModifier()->SetAsString(u"ANNA");
    edi->Insert();
    heads->ForceCustomerObj = true;  // the customer row was read before its edit above
    heads->AssignTo(*edi->Obj());
    const GeEDILogOutObject& row = *edi->Obj();
    EXPECT_EQ(row.TypeOfEDI()->GetAsInteger(), c.typeOfEdi);
    EXPECT_EQ(row.DocumentId()->GetAsInteger(), c.documentId);
    EXPECT_EQ(row.EANNumber()->GetAsString(), c.ean);
    EXPECT_EQ(row.TypeOfRecord()->GetAsInteger(), 0);
    EXPECT_EQ(Trim(row.RecordNumber()->GetAsString()), u"7");
    EXPECT_EQ(row.RecordModifier()->GetAsString(), u"ANNA");
    edi->Cancel();
    heads->Cancel();
  }
}

// The invoice's own transaction is 41, the payer's 55.
TEST_F(SoHeadReceivables, TheBankClaimLineTakesTheClaimRowOrWhatIsLeftOfTheOwnPart) {
  // One day serves as invoice date and as the expected date of the line, in the packed integer
  // form the date fields hold.
  const auto kClaimDay = static_cast<int32_t>(PackDateRec(2024, 3, 15));
  // A claim row goes before the shares and gives its own 300 and text. Without one, a payer share
  // of 0 claims the full 1000 on transaction 41. A share of 1000 leaves no own part, so the claim
  // moves to the payer's transaction 55. A share of 600 leaves 1000 - 600 = 400 on 41.
  const struct {
    const char* name;
    bool claimRow;
    double payerShare;
    int32_t transaction;
    const char16_t* description;
    double amount;
  } cases[] = {
      {"a claim row of 300", true, 0, 41, u"Krafa 7 nr. 7", 300},
      {"no payer share", false, 0, 41, u"Sölureikningur 7", 1000},
      {"all of it the payer's", false, 1000, 55, u"Sölureikningur 7", 1000},
      {"an own part open", false, 600, 41, u"Sölureikningur 7", 400},
  };
  auto claims = Open<TTableSOClaim>();
  auto lines = Open<TTableARBankServiceLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Invoice(0, 1000, c.payerShare);
    heads->Obj()->ARTransactionId()->SetAsInteger(41);
    heads->Obj()->InvoiceDate()->SetAsInteger(kClaimDay);
    claims->Insert();
    // Both <r> and <R> stand for the invoice number, so invoice 7 gives "Krafa 7 nr. 7".
    claims->Obj()->Description()->SetAsString(u"Krafa <r> nr. <R>");
    claims->Obj()->Amount()->SetAsFloat(300);
    lines->Insert();
    // The claim row is entered in every case but passed in one; a null pointer tells AssignTo to
    // work from the invoice's own figures.
    heads->AssignTo(*lines->Obj(), 55, c.claimRow ? claims->Obj() : nullptr);
    const ARBankServiceLineObject& line = *lines->Obj();
    // Compared with the number as the customer's row holds it and not with the plain text C1, so
    // padding in the stored number counts.
    EXPECT_EQ(line.Customer()->GetAsString(), heads->CustomerObj()->Number()->GetAsString());
    EXPECT_EQ(line.TransDate()->GetAsInteger(), kClaimDay);
    EXPECT_EQ(line.ARTransactionRecordId()->GetAsInteger(), c.transaction);
    EXPECT_EQ(line.Description()->GetAsString(), c.description);
    EXPECT_DOUBLE_EQ(line.Amount()->GetAsFloat(), c.amount);
    lines->Cancel();
    claims->Cancel();
    heads->Cancel();
  }
}

// The company's claim settings: the owner's id (a text), the bank and the charges.
constexpr int32_t kClaimOwner = 16643, kClaimBank = 16641;
// The charges are stored in hundredths: 250 comes out as 2.5 and 100 as 1. The day count is taken
// as it is, 14 for 14.
constexpr int32_t kFinanceCharge = 16642, kSecondCharge = 20597, kSecondChargeDays = 20598;

// Owner 7 names its bank; owner 8 has a bank account, whose bank is 0515.
TEST_F(SoHeadReceivables, TheBankClaimHeadTakesItsOwnerBankPartyAndAmount) {
  database->SetGeCtrlString(kClaimOwner, u"9");
  database->SetGeCtrlString(kClaimBank, u"0111");
  database->SetGeCtrlNumber(kFinanceCharge, 250);
  database->SetGeCtrlNumber(kSecondCharge, 100);
  database->SetGeCtrlNumber(kSecondChargeDays, 14);
  database->ClearStoreValue();
  TvqTable& companies = tables::GeCompTable(*database);
  companies.First();
  companies.Edit();
  companies.vqFieldByName(u"SSNumber")->SetAsString(u"5501012340");
  companies.Post();
  // Owner 7 carries a bank number, so no account is needed. Owner 8 has just an account, and the
  // bank has to be found through the bank account row of the same text.
  AddPlainRow(IDTABLEARBANKSERVICEID, {{u"ID", Variant::Integer(7)}, {u"BankNumber", Variant::Str(u"0133")}});
  AddPlainRow(IDTABLEARBANKSERVICEID,
              {{u"ID", Variant::Integer(8)}, {u"BankAccount", Variant::Str(u"0515-26-1234")}});
  AddPlainRow(IDTABLEGLBANKACCOUNTS, {{u"BankAccount", Variant::Str(u"0515-26-1234")},
                                      {u"BankCode", Variant::Str(u"0515")}});
  CustomerFields(u"P1", {{u"Name", Variant::Str(u"Greiðandi hf.")}});
  const auto day = [](int d) { return static_cast<int32_t>(PackDateRec(2024, 3, d)); };
  // An owner id on the customer replaces the company's 9, and the bank follows the owner: 0133 for
  // 7, 0515 for 8, otherwise the company's 0111. The due date stays 0 until its setting is 1; then
  // it comes from the claim row (day 25) or from the invoice (day 30). A claim row also replaces
  // the claim date and the amount. A payer who bears the full 1000 becomes the claimed party.
  const struct {
    const char* name;
    const char16_t *bankServiceId, *payer;
    int32_t condition, dueDateSetting;
    double payerShare;
    bool claimRow;
    const char16_t *owner, *bank, *party;
    int32_t claimDate;
    double amount;
    int32_t dateDue;
  } cases[] = {
      {"the company's owner and bank", u"", u"", 0, 0, 0, false, u"9", u"0111", u"C1", day(15),
       1000, 0},
      {"the customer's id, its bank by its account", u"8", u"", 1, 0, 0, false, u"8", u"0515",
       u"C1", day(15), 1000, 0},
      {"a known owner's own bank", u"7", u"", 0, 0, 0, false, u"7", u"0133", u"C1", day(15), 1000,
       0},
      {"a claim row, with its due date", u"", u"", 0, 1, 0, true, u"9", u"0111", u"C1", day(20),
       300, day(25)},
      {"the invoice's due date", u"", u"", 0, 1, 0, false, u"9", u"0111", u"C1", day(15), 1000,
       day(30)},
      {"the payer's name and number", u"", u"P1", 0, 0, 1000, false, u"9", u"0111", u"P1",
       day(15), 1000, 0},
  };
  auto claims = Open<TTableSOClaim>();
  auto claimHeads = Open<TTableARBankServiceHead>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All three fields are written in each pass, empty ones too, so an owner id or a payer from an
    // earlier case does not carry over.
    CustomerFields(u"C1", {{u"BSSID", Variant::Str(c.bankServiceId)},
                           {u"BSSCondition", Variant::Integer(c.condition)},
                           {u"PayerNumber", Variant::Str(c.payer)}});
    // The same setting number holds a text and a number side by side. Writing 0 or 1 here leaves
    // the owner's text "9" as it was, which the expected owners rely on.
    database->SetGeCtrlNumber(kClaimOwner, c.dueDateSetting);
    database->ClearStoreValue();
    Invoice(0, 1000, c.payerShare);
    SOHeadObject& head = *heads->Obj();
    head.CName()->SetAsString(u"Jón");
    head.InvoiceDate()->SetAsInteger(day(15));
    head.InvoiceDueDate()->SetAsInteger(day(30));
    claims->Insert();
    claims->Obj()->ClaimDate()->SetAsInteger(day(20));
    claims->Obj()->DateDue()->SetAsInteger(day(25));
    claims->Obj()->Amount()->SetAsFloat(300);
    claimHeads->Insert();
    heads->ForceCustomerObj = true;  // the customer row was read before its edit above
    heads->AssignTo(*claimHeads->Obj(), c.claimRow ? claims->Obj() : nullptr);
    const ARBankServiceHeadObject& claim = *claimHeads->Obj();
    EXPECT_EQ(claim.ClaimOwnerNewId()->GetAsString(), c.owner);
    EXPECT_EQ(claim.ClaimOwnerSSNumer()->GetAsString(), u"5501012340");
    EXPECT_EQ(claim.BankNumber()->GetAsString(), c.bank);
    EXPECT_EQ(Trim(claim.Customer()->GetAsString()), c.party);
    // Without a payer the name is the one entered on the invoice; with a payer it is read from the
    // payer's own customer row.
    EXPECT_EQ(claim.CName()->GetAsString(), *c.payer == 0 ? u"Jón" : u"Greiðandi hf.");
    EXPECT_EQ(claim.ClaimDate()->GetAsInteger(), c.claimDate);
    EXPECT_DOUBLE_EQ(claim.Amount()->GetAsFloat(), c.amount);
    EXPECT_EQ(claim.DateDue()->GetAsInteger(), c.dateDue);
    EXPECT_DOUBLE_EQ(claim.FinanceCharge()->GetAsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(claim.SecondFinanceCharge()->GetAsFloat(), 1);
    EXPECT_EQ(claim.SecondFinanceChargeDayCount()->GetAsInteger(), 14);
    EXPECT_EQ(claim.CreatedIn()->GetAsInteger(), 1);
    claimHeads->Cancel();
    claims->Cancel();
    heads->Cancel();
  }
}

// The customer names P9 as payer but no such row exists, and a payer share equal to the total
// makes the payer the claimed party. The claim has to stop with a message naming both numbers.
TEST_F(SoHeadReceivables, ABankClaimOfAPayerThatCannotBeReadNamesThePayerAndTheCustomer) {
  CustomerFields(u"C1", {{u"PayerNumber", Variant::Str(u"P9")}});
  Invoice(0, 1000, 1000);
  auto claimHeads = Open<TTableARBankServiceHead>();
  claimHeads->Insert();
  heads->ForceCustomerObj = true;
  const String text = RaisedMessage([&] { heads->AssignTo(*claimHeads->Obj(), nullptr); });
  EXPECT_NE(text.find(u"Mistókst að sækja greiðanda \"P9\" skuldunauts \"C1\""), String::npos)
      << ToUtf8(text);
  claimHeads->Cancel();
  heads->Cancel();
}

// A payment of the invoice by its payer: the payer's ledger code, the amount paid against the
// invoice and a text by what is left of it.
TEST_F(SoHeadReceivables, APaymentTransactionNamesThePayerTheAmountPaidAndWhatIsLeft) {
  // What is left decides the standard text: 1000 - 400 leaves 600 and reads as a part payment,
  // 1000 - 1000 leaves nothing and reads as paid. Types 1 and 3 have wordings of their own. A text
  // passed in is kept unchanged, and an empty reference stays empty.
  const struct {
    const char* name;
    int32_t type;
    double total, paid;
    const char16_t *text, *reference;
    const char16_t *shownText, *shownReference;
  } cases[] = {
      {"a part paid", 0, 1000, 400, u"", u"", u"Greitt inn á reikn. 7", u""},
      {"paid in full", 0, 1000, 1000, u"", u"", u"Greiddur reikningur 7", u""},
      {"a credit note paid back", 1, -1000, -1000, u"", u"", u"Endurgreiddur reikningur 7", u""},
      {"a part taken off a settlement", 3, 1000, 400, u"", u"", u"Frádregið af reikn. 7", u""},
      {"a text and reference given", 0, 1000, 400, u"Greitt", u"R1", u"Greitt", u"R1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Invoice(c.type, c.total, 0);
    trans->Insert();
    heads->AssignTo(*trans->Obj(), u"P1", c.paid, c.text, 5, c.reference);
    const ARTransObject& row = *trans->Obj();
    EXPECT_EQ(Trim(row.Customer()->GetAsString()), u"P1");
    EXPECT_EQ(row.SequenceNumber()->GetAsInteger(), 5);
    // A payment is booked with its sign reversed: 400 paid gives -400, and a credit note paid back
    // with -1000 gives 1000.
    EXPECT_DOUBLE_EQ(row.CurAmount()->GetAsFloat(), -c.paid);
    EXPECT_DOUBLE_EQ(row.InputAmount()->GetAsFloat(), -c.paid);
    EXPECT_EQ(row.Dim1()->GetAsString(), u"D1");
    EXPECT_EQ(row.Text()->GetAsString(), c.shownText);
    EXPECT_EQ(row.Reference()->GetAsString(), c.shownReference);
    trans->Cancel();
    heads->Cancel();
  }
  // A payer without a customer row has no ledger code to book on, so the call raises. The message
  // names the payer, P9, not the invoice's customer.
  Invoice(0, 1000, 0);
  trans->Insert();
  EXPECT_NE(RaisedMessage([&] { heads->AssignTo(*trans->Obj(), u"P9", 400, u"", 5, u""); })
                .find(u"Finn ekki bókunarflokk fyrir greiðanda skuldunautar P9"),
            String::npos);
  trans->Cancel();
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
