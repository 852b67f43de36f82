// The sales-head services over real files: heads in the open, distribution, posted and apart
// tables, a customer with a contact and an item receiver, payment modes, papers and the item's
// sales lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "companydb/answers.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "support/bare_customer.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

using enum TComboBox_SalesType;

// The constructor stores one set of customers, heads, a payment mode and a paper, and a single
// test runs a list of small calls against it. Helpers turn each answer into text, so that ids,
// switches, addresses and error messages are all compared in the same way. Status changes are read
// back from the files through Sent, not from the service that wrote them.
class SalesHeads : public PlannedTablesTest {
 protected:
  SalesHeads()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GEDEFREC", u"ARCUST", u"ARCONTCT",
                           u"ARITMRCV", u"SOHEAD", u"SOHEADDB", u"SOPHEAD", u"SOPHBQ", u"SOLINE",
                           u"SOPLINE", u"INITEMS", u"SORUPM", u"SOPAPERS", u"GESPERSN", u"SOHMISC", u"GETASKS",
                           u"USERS", u"INCPWH", u"ARPTERM", u"ARPMODE", u"ARDLVRER"}) {
    // The four customers combine address and invoice switch: C1 has both, C2 neither, C3 the
    // switch with text that is no address, and C4 an address without the switch.
    Customer(u"C1", u"c1@daemi.is", true);
    Customer(u"C2", u"", false);
    Customer(u"C3", u"ekki-netfang", true);
    Customer(u"C4", u"c4@daemi.is", false);
    // The contact takes invoices and the item receiver below takes quotations. With both given,
    // the sales type alone decides which address is used.
    AddClassRow(IDTABLEARCONTACTS, {{u"Customer", Variant::Str(u"C1")},
                                   {u"Number", Variant::Str(u"K1")},
                                   {u"Email", Variant::Str(u"k1@daemi.is")},
                                   {u"EMailInvoices", Variant::Boolean(true)}});
    AddClassRow(IDTABLEARITEMRECEIVER, {{u"Customer", Variant::Str(u"C1")},
                                        {u"Number", Variant::Str(u"V1")},
                                        {u"Email", Variant::Str(u"v1@daemi.is")},
                                        {u"EMailQuotes", Variant::Boolean(true)}});
    // The last two heads share sales type and number 7 but lie in different tables, so a test can
    // tell which table a service used. The distribution head likewise lies in a table of its own.
    open101 = Head(IDTABLESOHEAD, _cbSOSalesOrder, 101, u"C1");
    distribution = Head(IDTABLESOHEADDB, _cbSODistribution, 5, u"C1");
    posted = Head(IDTABLESOPOSTEDHEAD, _cbSOQuotation, 7, u"C1");
    apart = Head(IDTABLESOPOSTEDHEADBQ, _cbSOQuotation, 7, u"C1");
    // A head is stored only for a known customer: this one's is removed afterwards.
    const int32_t goneCustomer = AddBareCustomer(*database, u"GONE");
    gone = Head(IDTABLESOHEAD, _cbSOSalesOrder, 300, u"GONE");
    // The customer is found by record id in a table opened for this purpose, which leaves the
    // position of the database's shared customer table alone.
    auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    if (customers->Findkey({Variant::Integer(goneCustomer)})) customers->Delete();
    // The mode can be reached by its id, 98, or by the pair of payment type 2 and card issuer type
    // 16. It is stored inactive so that the inactive text can be tested.
    AddClassRow(IDTABLESORUPAYMENTMODE, {{u"PaymentTypeId", Variant::Integer(98)},
                                         {u"Description", Variant::Str(u"Kort")},
                                         {u"PaymentType", Variant::Integer(2)},
                                         {u"CardIssuerType", Variant::Integer(16)},
                                         {u"Active", Variant::Boolean(false)}});
    AddClassRow(IDTABLESOPAPERS, {{u"PaperType", Variant::Integer(9)},
                                  {u"Number", Variant::Str(u"G1")},
                                  {u"PaperBarcode", Variant::Str(u"569001")}});
  }
  void Customer(const char16_t* number, const char16_t* email, bool sendInvoices) {
    AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(number)},
                                    {u"Email", Variant::Str(email)},
                                    {u"SendInvoicesToEmail", Variant::Boolean(sendInvoices)}});
  }
  // Returns the record id, which is a different number from the invoice number passed in.
  int32_t Head(int32_t tableId, TComboBox_SalesType type, int32_t invoice, const char16_t* customer) {
    return AddClassRow(tableId, {{u"SalesType", Variant::Integer(static_cast<int32_t>(type))},
                                 {u"InvoiceNumber", Variant::Integer(invoice)},
                                 {u"Customer", Variant::Str(customer)}});
  }
  // The SentByEMail switch of the head, read from its file.
  String Sent(int32_t tableId, int32_t recordId) {
    // A separate table is opened so that the switch comes from the stored row. Index 0 is the one
    // searched by record id, and "none" keeps a missing head apart from a switch that is off.
    std::unique_ptr<TvqTable> heads = database->Factory(tableId, u"COMPANY");
    heads->SetIndexNumber(0);
    if (!heads->Findkey({Variant::Integer(recordId)})) return u"none";
    return Answer(heads->vqFieldByName(u"SentByEMail")->GetAsBoolean());
  }
  // The contact is tried first, then the item receiver, then the customer. The brackets make an
  // empty answer visible: "[?]" comes back for a missing customer or one without an address, "[]"
  // for text that is no address or a customer who takes no invoices by e-mail.
  String Email(int32_t salesType, const char16_t* customer, const char16_t* receiver,
               const char16_t* contact, bool oneInvoice) {
    return u"[" + database->SOHeadHasValidEmail(salesType, customer, receiver, contact, oneInvoice) + u"]";
  }
  // Active starts as true so that a missing mode, which does not touch it, shows as False/True,
  // while the inactive mode 98 shows as True/False.
  String ModeInfo(int32_t id) {
    bool exists = false;
    bool active = true;
    String text;
    database->GetSORUPaymentModeInfo(id, exists, active, text);
    return Answer(exists) + u"/" + Answer(active) + u"/" + text;
  }

  int32_t open101 = 0, distribution = 0, posted = 0, apart = 0, gone = 0;
};

TEST_F(SalesHeads, TheServicesAnswerAsTheirRulesSay) {
  // The cases run in this order against the same files, so a case that writes is seen by those
  // after it. Where an id is expected, the known id is subtracted: a hit gives 0 whatever id the
  // row received, and a miss gives a negative number. In the first case 0 is the plain answer for
  // a head that is not found, even with 101 next to it.
  const std::vector<Case> cases = {
      {"no head 100 beside 101", [this] { return IntToStr(database->SOHeadRecordId(_cbSOSalesOrder, 100, false)); }, u"0"},
      {"the open head 101", [this] { return IntToStr(database->SOHeadRecordId(_cbSOSalesOrder, 101, false) - open101); }, u"0"},
      {"an open distribution head is in its own table",
       [this] { return IntToStr(database->SOHeadRecordId(_cbSODistribution, 5, false) - distribution); }, u"0"},
      {"a posted quotation is looked up in the heads kept apart",
       [this] { return IntToStr(database->SOHeadRecordId(_cbSOQuotation, 7, true) - apart); }, u"0"},
      {"... but its e-mail status is written in the posted heads", [this] {
         // The lookup in the case above finds quotation 7 in the heads kept apart, but the status
         // goes to the posted heads. Reading both tables shows True for one and False for the
         // other.
         database->UpdateSOHeadEmailStatus(_cbSOQuotation, 7, true, true);
         return Sent(IDTABLESOPOSTEDHEAD, posted) + u" " + Sent(IDTABLESOPOSTEDHEADBQ, apart);
       }, u"True False"},
      {"a head whose customer is gone keeps its status", [this] {
         // Head 300 is there, but its customer was deleted in the constructor; the update then
         // writes nothing and raises nothing.
         database->UpdateSOHeadEmailStatus(_cbSOSalesOrder, 300, false, true);
         return Sent(IDTABLESOHEAD, gone);
       }, u"False"},
      {"by record id, of the right sales type only", [this] {
         // The record id fits but the sales type does not, so the first call must leave the switch
         // off. The second call, with the right type, shows that the id itself was good.
         database->UpdateSOHeadEmailStatusFromRecordID(_cbSOQuotation, open101, false, true);
         const String wrongType = Sent(IDTABLESOHEAD, open101);
         database->UpdateSOHeadEmailStatusFromRecordID(_cbSOSalesOrder, open101, false, true);
         return wrongType + u" " + Sent(IDTABLESOHEAD, open101);
       }, u"False True"},
      {"the posted head by record id and its invoice number", [this] {
         // An id that no posted head has gives invoice number 0, not an error.
         return Answer(database->SOPostedHeadExists(posted, false)) + u" " +
                IntToStr(database->SOGetInvoiceNumber(posted)) + u" " +
                IntToStr(database->SOGetInvoiceNumber(apart + 1000));
       }, u"True 7 0"},
      {"a missing posted head",
       [this] { return RaisedMessage([this] { database->SOPostedHeadExists(999, true); }); },
       u"Uppfærður söluhaus \"999\" er ekki til."},
      {"modified date of a missing head", [this] { return FloatToStr(database->SOHeadModifiedDate(999, false)); }, u"0"},
      {"an invoice goes to the contact that takes invoices",
       [this] { return Email(0, u"C1", u"V1", u"K1", false); }, u"[k1@daemi.is]"},
      {"a quotation passes over that contact to the item receiver",
       [this] { return Email(2, u"C1", u"V1", u"K1", false); }, u"[v1@daemi.is]"},
      {"a sales order passes over both to the customer",
       [this] { return Email(1, u"C1", u"V1", u"K1", false); }, u"[c1@daemi.is]"},
      {"one invoice, customer without an address", [this] { return Email(0, u"C2", u"", u"", true); }, u"[?]"},
      {"one invoice, an address that is none", [this] { return Email(0, u"C3", u"", u"", true); }, u"[]"},
      {"one invoice, a missing customer", [this] { return Email(0, u"NONE", u"", u"", true); }, u"[?]"},
      {"no invoices by e-mail", [this] { return Email(0, u"C4", u"", u"", false); }, u"[]"},
      {"the raw record is read through the heads' own fields", [this] {
         // The service takes the bytes of a head record, not a table. The head is found by record
         // id first, because GetCurrentRecord copies the row the table stands on, and the buffer
         // is sized from the table's own fixed record size. Head 101 names no contact or receiver,
         // so the customer's address is the answer.
         std::unique_ptr<TTableSoHead> heads = Open<TTableSoHead>();
         heads->SetIndexNumber(0);
         heads->Findkey({Variant::Integer(open101)});
         TvqDefaultDatabase::SOHeadRec record(heads->RecFixedSize());
         heads->GetCurrentRecord(record.data());
         return u"[" + database->SOHeadHasValidEmail(record, true) + u"]";
       }, u"[c1@daemi.is]"},
      {"a missing mode by id",
       [this] { return RaisedMessage([this] { database->SORUPaymentModeExists(99, true); }); },
       u"Greiðslutegund \"99\" er ekki til."},
      {"an inactive mode shows the inactive text", [this] { return ModeInfo(98); },
       u"True/False/Greiðslutegund \"98\" óvirk"},
      {"a missing mode leaves active as it came", [this] { return ModeInfo(97); },
       u"False/True/Greiðslutegund \"97\" er ekki til."},
      {"the mode by type and its getters", [this] {
         // Type 2 with issuer 16 leads to id 98, and id 98 leads back to type 2. The unknown id 5
         // gives 0.
         return Answer(database->SORUPaymentModeExists(2, 16, false)) + u" " +
                IntToStr(database->SORUPaymentTypeId(2, 16)) + u" " +
                IntToStr(database->SORUPaymentType(98)) + u" " + IntToStr(database->SORUPaymentType(5));
       }, u"True 98 2 0"},
      {"a missing gift certificate by bar code",
       [this] { return RaisedMessage([this] { database->SOPaperBarcodeExists(9, u"111", true); }); },
       u"Gjafabréf með strikamerkið 111 er ekki til"},
      {"a missing credit note by number",
       [this] { return RaisedMessage([this] { database->SOPaperExists(8, u"G1", true); }); },
       u"Innleggsnóta \"G1\" er ekki til."},
      {"a paper by record id",
       [this] { return RaisedMessage([this] { database->SOPaperExists(77, true); }); },
       u"Innleggsnóta/gjafabréf með auðkennið 77 er ekki til"},
      {"the gift certificate found", [this] {
         // The same paper is found by its number and by its bar code, both under paper type 9. The
         // two answers are joined without a space.
         return Answer(database->SOPaperExists(9, u"G1", false)) +
                Answer(database->SOPaperBarcodeExists(9, u"569001", false));
       }, u"TrueTrue"},
  };
  // The call is made here, not when the list is built, and a failure shows the case's description.
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

// Item I1 has two open lines and one posted line, and I2 has one open line that must not change.
// The tests update I1 and read the files back, which shows which lines were written, in what
// order, and what stays when the work is interrupted.
class ItemSalesLines : public PlannedTablesTest {
 protected:
  ItemSalesLines()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GEDEFREC", u"SOLINE", u"SOPLINE",
                           // what the item class reads on open, insert and post
                           u"INITEMS", u"USERS", u"CURHEADS", u"INSLCODE", u"INPLCODE",
                           u"CURLINES", u"GETAXCOD", u"INITMWH", u"INWHOUSE", u"INCPWH",
                           u"INBARCOD"}) {
    Line(IDTABLESOLINE, u"I1", u"vorur");
    Line(IDTABLESOLINE, u"I1", u"gamalt");
    Line(IDTABLESOPOSTEDLINE, u"I1", u"gamalt");
    Line(IDTABLESOLINE, u"I2", u"gamalt");
    AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")}});
  }
  // The line is posted through a table opened for this call, so nothing stays open between the
  // rows and they are stored in the order of the calls.
  void Line(int32_t tableId, const char16_t* item, const char16_t* group) {
    std::unique_ptr<TvqTable> lines = database->Factory(tableId, u"COMPANY");
    lines->Append();
    lines->vqFieldByName(u"ItemCode")->SetAsString(item);
    lines->vqFieldByName(u"ItemGroup")->SetAsString(group);
    lines->Post();
  }
  // Lists the groups of all items, not just I1, so that a change to another item's line shows up
  // in the comparison.
  String Groups(int32_t tableId) {
    std::unique_ptr<TvqTable> lines = database->Factory(tableId, u"COMPANY");
    String groups;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      groups += lines->vqFieldByName(u"ItemGroup")->GetAsString() + u";";
    }
    return groups;
  }
};

TEST_F(ItemSalesLines, OnlyLinesOfAnotherGroupAreWrittenAndReported) {
  int reported = 0;
  // Of I1's three lines, "vorur" equals the new group when case is ignored and is left as it is.
  // The open and the posted "gamalt" lines are written, and the callback runs once for each, which
  // makes 2.
  database->UpdateItemGroupOnSalesLines(u"I1", u"VORUR", [&](void*) { ++reported; });
  EXPECT_EQ(reported, 2);  // the line of "vorur" differs only in letter case
  EXPECT_EQ(Groups(IDTABLESOLINE), u"vorur;VORUR;gamalt;");
  EXPECT_EQ(Groups(IDTABLESOPOSTEDLINE), u"VORUR;");
}

TEST_F(ItemSalesLines, AnErrorAfterTheFirstLineKeepsThatLineWritten) {
  // No transaction: each line stands by itself once posted.
  EXPECT_THROW(database->UpdateItemGroupOnSalesLines(
                   u"I1", u"NYTT", [](void*) { throw std::runtime_error("stopped"); }),
               std::runtime_error);
  // The callback throws after the first line has been posted. That line keeps NYTT, the second
  // open line is not reached, and the posted file is untouched because the open lines are handled
  // first.
  EXPECT_EQ(Groups(IDTABLESOLINE), u"NYTT;gamalt;gamalt;");
  EXPECT_EQ(Groups(IDTABLESOPOSTEDLINE), u"gamalt;");
  EXPECT_FALSE(database->TransactionActive());
}

TEST_F(ItemSalesLines, TheNegativeInventorySwitchIsWrittenOnTheItemOnly) {
  database->UpdateItemNegativeInventory(u"I1", true);
  // An unknown item code is passed over without an error.
  database->UpdateItemNegativeInventory(u"NONE", true);
  TvqTable& items = tables::InItemsTable(*database);
  // The item is searched by its code, which is index 1, so that index is set before Findkey.
  items.SetIndexNumber(1);
  ASSERT_TRUE(items.Findkey({Variant::Str(u"I1")}));
  EXPECT_TRUE(items.vqFieldByName(u"NegativeInventory")->GetAsBoolean());
  EXPECT_FALSE(database->TransactionActive());
}

}  // namespace
}  // namespace brennic::test
