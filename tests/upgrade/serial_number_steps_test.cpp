// The serial-number steps: transfer statuses from the invoices behind the links, invoices from
// the posted sales heads, and warranty ends copied to the transactions.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/bare_customer.h"
#include "tables/in/serial_number_tables.h"
#include "tables/in/stock_tables.h"
#include "tables/so/so_head_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// Packed dates as the date fields take and return them, rising with the calendar. A 0 in the cases
// below stands for no date.
constexpr uint32_t kMarch1 = PackDateRec(2020, 3, 1);
constexpr uint32_t kApril1 = PackDateRec(2020, 4, 1);
constexpr uint32_t kMay1 = PackDateRec(2020, 5, 1);

// Builds one company and gives the tests helpers to fill its tables and read back what a step
// left. The tables serials and links are single cursors shared by all the helpers, so every lookup
// picks its own index first and leaves the cursor on the row it found.
class SerialSteps : public ::testing::Test {
 protected:
  SerialSteps()
      : alfa(AlfaAt(415), {u"USERS", u"INSERIAL", u"INSERLTR", u"SOPHEAD", u"INTRANS", u"ARCUST",
                           u"GESPERSN", u"SOHMISC", u"GETASKS", u"INCPWH", u"INITEMS",
                           u"CURHEADS"}),
        serials(alfa.database.Factory<TTableInSerialNumber>()),
        links(alfa.database.Factory<TTableInSerialTransAction>()) {
    alfa.database.SetSystemCtrlIntNumber(0x7000, 505);  // the users are not this test's concern
    AddBareCustomer(alfa.database, u"C1");  // a head is stored only for a known customer
  }

  // Returns the head's record id, which links and transactions store, not its invoice number. By
  // the names the tests give them, type 0 is a debit, 1 a credit, 3 a reversal and 4 a reversed
  // credit.
  int32_t AddPostedHead(int32_t invoiceNumber, int32_t type, uint32_t date) {
    const auto heads = alfa.database.Factory<TTableSoPostedHead>();
    heads->Append();
    heads->vqFieldByName(u"Customer")->SetAsString(u"C1");
    heads->vqFieldByName(u"InvoiceNumber")->SetAsInteger(invoiceNumber);
    heads->vqFieldByName(u"TypeOfSalesOrder")->SetAsInteger(type);
    heads->vqFieldByName(u"InvoiceDate")->SetAsDate(date);
    heads->Post();
    return heads->RecordId()->GetAsInteger();
  }

  // Every serial gets the same item code, so the serial text alone must tell the rows of a test
  // apart. An invoice number and date of 0 make a serial that is not sold.
  void AddSerial(const String& serial, int32_t invoiceNumber, uint32_t dateOfSale,
                 uint32_t warrantyEnd = 0) {
    serials->Append();
    serials->vqFieldByName(u"ItemCode")->SetAsString(u"VARA");
    serials->vqFieldByName(u"SerialNumber")->SetAsString(serial);
    serials->vqFieldByName(u"InvoiceNumber")->SetAsInteger(invoiceNumber);
    serials->vqFieldByName(u"DateOfSale")->SetAsDate(dateOfSale);
    serials->vqFieldByName(u"WarrantyEnd")->SetAsDate(warrantyEnd);
    serials->Post();
  }

  // The table id and record id together name the target, and the helper does not look it up, so a
  // test can point a link at a row that does not exist. The order of the calls is the age of the
  // links, which matters to step 416.
  void AddLink(const String& serial, int32_t table, int32_t recordId, uint32_t warrantyEnd = 0,
               int32_t status = 0) {
    links->Append();
    links->vqFieldByName(u"ItemCode")->SetAsString(u"VARA");
    links->vqFieldByName(u"SerialNumber")->SetAsString(serial);
    links->vqFieldByName(u"LinkToTable")->SetAsInteger(table);
    links->vqFieldByName(u"LinkToRecordId")->SetAsInteger(recordId);
    links->vqFieldByName(u"WarrantyEnd")->SetAsDate(warrantyEnd);
    links->vqFieldByName(u"IntransStatus")->SetAsInteger(status);
    links->Post();
  }

  // Written as stored: the link's status is this test's concern, not the stock.
  int32_t AddTransaction(int32_t origin, int32_t headId) {
    const auto transactions = alfa.database.Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    transactions->Append();
    transactions->vqFieldByName(u"Origin")->SetAsInteger(origin);
    transactions->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    transactions->Post();
    return transactions->RecordId()->GetAsInteger();
  }

  // This key starts with the serial and then the item, the reverse of the one InvoiceOf uses. It
  // finds one link, so a serial checked here should have just one. A failed lookup is reported,
  // but the read after it still happens.
  int32_t StatusOf(const String& serial) {
    links->SetIndexNumber(2);
    EXPECT_TRUE(links->Findkey({Variant::Str(serial), Variant::Str(u"VARA")}));
    return links->vqFieldByName(u"IntransStatus")->GetAsInteger();
  }

  // Number and date come back as a pair, so a step that cleared one and left the other would fail
  // the comparison.
  std::pair<int32_t, uint32_t> InvoiceOf(const String& serial) {
    serials->SetIndexNumber(1);
    EXPECT_TRUE(serials->Findkey({Variant::Str(u"VARA"), Variant::Str(serial)}));
    return {serials->vqFieldByName(u"InvoiceNumber")->GetAsInteger(),
            serials->vqFieldByName(u"DateOfSale")->GetAsDate()};
  }

  // Walks all links and keeps those of the serial, since one serial can have several. The result
  // follows the order of index 0, which the test expects to be the order the links were added in.
  std::vector<uint32_t> WarrantyEndsOf(const String& serial) {
    std::vector<uint32_t> ends;
    links->SetIndexNumber(0);
    for (links->First(); !links->Eof(); links->Next()) {
      if (links->vqFieldByName(u"SerialNumber")->GetAsString() != serial) continue;
      ends.push_back(links->vqFieldByName(u"WarrantyEnd")->GetAsDate());
    }
    return ends;
  }

  // Must stay the first member: the constructor makes both tables from its database, and as
  // members are destroyed in reverse order, the tables go before the database does.
  StepInstallation alfa;
  std::unique_ptr<TTableInSerialNumber> serials;
  std::unique_ptr<TTableInSerialTransAction> links;
};

// The invoice number decides whether a head counts. A debit of 300 replaces a serial's 100, but a
// debit of 100 leaves 300 alone. A credit or reversal clears the serial when its number is at or
// above the serial's: 150 clears 100 and 300 clears 300, while 150 leaves 300.
TEST_F(SerialSteps, TheSerialsTakeTheirInvoicesFromThePostedSalesHeads) {
  // The heads come first because the cases need their record ids. A link to IDTABLESOPOSTEDLINE
  // carries the id of the head here, despite the constant's name.
  const int32_t debit100 = AddPostedHead(100, 0, kMarch1);
  const int32_t debit300 = AddPostedHead(300, 0, kMay1);
  const int32_t credit150 = AddPostedHead(150, 1, kApril1);
  const int32_t reversal300 = AddPostedHead(300, 3, kMay1);
  const struct {
    const char16_t* serial;
    int32_t invoice;
    uint32_t date;
    std::vector<std::pair<int32_t, int32_t>> links;  // table, record id; oldest first
    int32_t expectedInvoice;
    uint32_t expectedDate;
  } cases[] = {
      {u"SOLD", 0, 0, {{IDTABLESOPOSTEDLINE, debit100}}, 100, kMarch1},
      {u"SOLD-LATER", 100, kMarch1, {{IDTABLESOPOSTEDLINE, debit300}}, 300, kMay1},
      {u"OLDER-SALE", 300, kMay1, {{IDTABLESOPOSTEDLINE, debit100}}, 300, kMay1},
      {u"RETURNED", 100, kMarch1, {{IDTABLESOPOSTEDLINE, credit150}}, 0, 0},
      {u"REVERSED-AT-INVOICE", 300, kMay1, {{IDTABLESOPOSTEDLINE, reversal300}}, 0, 0},
      {u"RETURN-BELOW", 300, kMay1, {{IDTABLESOPOSTEDLINE, credit150}}, 300, kMay1},
      // Newest first: the credit note clears the sale, then the older sale sets it again.
      {u"SOLD-THEN-RETURNED", 0, 0,
       {{IDTABLESOPOSTEDLINE, debit100}, {IDTABLESOPOSTEDLINE, credit150}}, 100, kMarch1},
      {u"OTHER-LINKS", 0, 0,
       {{IDTABLEINTRANSACTIONS, debit300}, {IDTABLESOPOSTEDLINE, 99999}}, 0, 0},
  };
  // All cases are stored before the single run, so the step also has to keep the links of
  // different serials apart.
  for (const auto& c : cases) {
    AddSerial(c.serial, c.invoice, c.date);
    for (const auto& [table, recordId] : c.links) AddLink(c.serial, table, recordId);
  }
  alfa.Run(416);
  for (const auto& c : cases) {
    EXPECT_EQ(InvoiceOf(c.serial), std::make_pair(c.expectedInvoice, c.expectedDate))
        << ToUtf8(c.serial);
  }
}

// Origins of inventory transactions: sales invoice, project invoice, inventory journal.
constexpr int32_t kSalesInvoice = 3;
constexpr int32_t kProjectInvoice = 11;
// With this origin the status becomes 0 even when HeadId names a numbered debit head.
constexpr int32_t kJournal = 5;

// Behind a sales or project invoice, types 1 and 3 turn status 1 into 2, type 4 turns 2 into 1,
// and type 0 leaves 1 as it is. Where no numbered invoice is found, any status becomes 0, even the
// odd value 3.
TEST_F(SerialSteps, TransferStatusesFollowTheInvoiceBehindTheLink) {
  const int32_t debit = AddPostedHead(100, 0, kMarch1);
  const int32_t credit = AddPostedHead(101, 1, kMarch1);
  const int32_t reversal = AddPostedHead(102, 3, kMarch1);
  const int32_t reversedCredit = AddPostedHead(103, 4, kMarch1);
  // The head exists, but invoice number 0 counts as no invoice, so its link ends at 0 just like
  // one whose head is missing.
  const int32_t unnumbered = AddPostedHead(0, 1, kMarch1);
  const struct {
    const char16_t* serial;
    int32_t table;
    int32_t recordId;
    int32_t status;
    int32_t expected;
  } cases[] = {
      {u"REVERSED-CREDIT-IN", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, reversedCredit),
       2, 1},
      {u"REVERSAL-OUT", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, reversal), 1, 2},
      {u"DEBIT-OUT", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, debit), 1, 1},
      {u"PROJECT-CREDIT-OUT", IDTABLEINTRANSACTIONS, AddTransaction(kProjectInvoice, credit), 1, 2},
      // Neither in nor out: only a status of 1 or 2 is turned, so these keep theirs.
      {u"DEBIT-NONE", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, debit), 0, 0},
      {u"CREDIT-NONE", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, credit), 0, 0},
      {u"CREDIT-ODD", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, credit), 3, 3},
      // Stock movements that no numbered invoice made carry none.
      {u"JOURNAL-IN", IDTABLEINTRANSACTIONS, AddTransaction(kJournal, debit), 2, 0},
      {u"HEAD-MISSING", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, 99999), 1, 0},
      {u"NO-NUMBER", IDTABLEINTRANSACTIONS, AddTransaction(kSalesInvoice, unnumbered), 1, 0},
      {u"TRANSACTION-MISSING", IDTABLEINTRANSACTIONS, 99999, 2, 0},
      {u"JOURNAL-NONE", IDTABLEINTRANSACTIONS, AddTransaction(kJournal, debit), 0, 0},
      {u"JOURNAL-ODD", IDTABLEINTRANSACTIONS, AddTransaction(kJournal, debit), 3, 0},
      // Links to anything else carry none.
      {u"POSTED-LINE", IDTABLESOPOSTEDLINE, debit, 2, 0},
      {u"OPEN-LINE", IDTABLESOLINE, 1, 1, 0},
      {u"OPEN-LINE-NONE", IDTABLESOLINE, 1, 0, 0},
  };
  // The 0 is the warranty end, passed only to reach the status parameter behind it.
  for (const auto& c : cases) AddLink(c.serial, c.table, c.recordId, 0, c.status);
  // The company was built at 415, so this relies on Run taking the step by its number even when
  // the company is past it.
  alfa.Run(344);
  for (const auto& c : cases) EXPECT_EQ(StatusOf(c.serial), c.expected) << ToUtf8(c.serial);
}

// No step runs here: the test never sets the two underscore fields, so their values have to come
// from the head that the link's table and record id point to.
TEST_F(SerialSteps, APostedLineLinkShowsItsInvoice) {
  AddLink(u"SOLD", IDTABLESOPOSTEDLINE, AddPostedHead(100, 2, kMarch1));
  links->SetIndexNumber(0);
  // First has to land on the link just added, so no other link may sort before it.
  links->First();
  EXPECT_EQ(links->vqFieldByName(u"_InvoiceNumber", true)->GetAsInteger(), 100);
  EXPECT_EQ(links->vqFieldByName(u"_InvoiceNumberType", true)->GetAsInteger(), 2);
}

// Only an empty end is filled: the links added with 0 take 1 May from the serial, whichever table
// they point to, and the one with 1 April keeps it. A serial without an end has nothing to give,
// so its link stays at 0.
TEST_F(SerialSteps, LinksWithoutAWarrantyEndTakeTheSerials) {
  AddSerial(u"WITH-END", 0, 0, kMay1);
  AddSerial(u"WITHOUT-END", 0, 0, 0);
  AddLink(u"WITH-END", IDTABLEINTRANSACTIONS, 1);
  AddLink(u"WITH-END", IDTABLESOPOSTEDLINE, 2, kApril1);
  AddLink(u"WITH-END", IDTABLESOPOSTEDLINE, 3);
  AddLink(u"WITHOUT-END", IDTABLEINTRANSACTIONS, 4);
  alfa.Run(435);
  EXPECT_EQ(WarrantyEndsOf(u"WITH-END"), (std::vector<uint32_t>{kMay1, kApril1, kMay1}));
  EXPECT_EQ(WarrantyEndsOf(u"WITHOUT-END"), (std::vector<uint32_t>{0}));
}

}  // namespace
}  // namespace brennic::test
