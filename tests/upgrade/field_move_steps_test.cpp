// The steps that move a retired field into its successor, the UBL file names and the AP line
// mappings, over a small sample company.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/ar/customer_table.h"
#include "tables/ar/delivery_tables.h"
#include "tables/fa/fixed_assets_table.h"
#include "tables/ge/car_system_items_tables.h"
#include "tables/ge/payment_batch_table.h"
#include "tables/or/bank_transfer_tables.h"
#include "tables/or/grant_payment_tables.h"
#include "tables/pr/bank_transfer_tables.h"
#include "tables/pr/deduction_table.h"
#include "tables/system/message_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

using Fields = std::vector<std::pair<String, String>>;

// One row to insert and what it must hold after the steps. The table is kept as a factory because
// the test opens it twice per case, once to store the row and once, through a fresh object, to
// read it back.
struct MoveCase {
  const char* name;
  TableClassFactory table;
  Fields stored;
  Fields expected;  // after the steps; fields not named here are not looked at
};

// The position in this array ties a case to its row: the test collects one id per entry in the
// same order, so ids[i] belongs to kMoves[i]. Several cases share a table, so a filled source and
// an empty one are tried side by side in one run. For the completed CAR entries the old number 31
// replaces the text R-89, while 0 counts as no number and R-88 stays.
const MoveCase kMoves[] = {
    {"an integer invoice number becomes its text",
     &NewTable<TTableGeCARSystemItemsOpen>,
     {{u"NOT_USED_SupplierInvoiceNumber", u"120045"}},
     {{u"SupplierInvoiceNumber", u"120045"}, {u"NOT_USED_SupplierInvoiceNumber", u"0"}}},
    {"a negative invoice number too",
     &NewTable<TTableGeCARSystemItemsProcessed>,
     {{u"NOT_USED_SupplierInvoiceNumber", u"-7"}},
     {{u"SupplierInvoiceNumber", u"-7"}, {u"NOT_USED_SupplierInvoiceNumber", u"0"}}},
    {"invoice number 0 leaves the text",
     &NewTable<TTableGeCARSystemItemsCompleted>,
     {{u"NOT_USED_SupplierInvoiceNumber", u"0"}, {u"SupplierInvoiceNumber", u"R-88"}},
     {{u"SupplierInvoiceNumber", u"R-88"}, {u"NOT_USED_SupplierInvoiceNumber", u"0"}}},
    {"a completed CAR entry moves",
     &NewTable<TTableGeCARSystemItemsCompleted>,
     {{u"NOT_USED_SupplierInvoiceNumber", u"31"}, {u"SupplierInvoiceNumber", u"R-89"}},
     {{u"SupplierInvoiceNumber", u"31"}, {u"NOT_USED_SupplierInvoiceNumber", u"0"}}},
    {"an asset's serial number moves",
     &NewTable<TTableFAAssets>,
     {{u"Number", u"A1"}, {u"NotUsed_SerialNumber", u"SN-4411"}},
     {{u"SerialNumber", u"SN-4411"}, {u"NotUsed_SerialNumber", u""}}},
    {"an asset without one keeps its new serial number",
     &NewTable<TTableFAAssets>,
     {{u"Number", u"A2"}, {u"SerialNumber", u"SN-2"}},
     {{u"SerialNumber", u"SN-2"}, {u"NotUsed_SerialNumber", u""}}},
    {"payment batch",
     &NewTable<TTableGePaymentBatch>,
     {{u"NotUsed_BatchNumber", u"B1"}},
     {{u"BatchNumber", u"B1"}, {u"NotUsed_BatchNumber", u""}}},
    {"payment batch without an old number",
     &NewTable<TTableGePaymentBatch>,
     {{u"BatchNumber", u"B9"}},
     {{u"BatchNumber", u"B9"}, {u"NotUsed_BatchNumber", u""}}},
    {"members' bank transfer",
     &NewTable<TTableORBankTransactionsRecords>,
     {{u"NotUsed_BatchNumber", u"B2"}},
     {{u"BatchNumber", u"B2"}, {u"NotUsed_BatchNumber", u""}}},
    {"grant payment head",
     &NewTable<TTableORGrantPaymentHead>,
     {{u"NotUsed_BatchNumber", u"B3"}},
     {{u"BatchNumber", u"B3"}, {u"NotUsed_BatchNumber", u""}}},
    {"posted grant payment head",
     &NewTable<TTableORGrantPostedPaymentHead>,
     {{u"NotUsed_BatchNumber", u"B4"}},
     {{u"BatchNumber", u"B4"}, {u"NotUsed_BatchNumber", u""}}},
    {"payroll deduction",
     &NewTable<TTablePrDeduction>,
     {{u"NotUsed_BatchNumber", u"B5"}},
     {{u"BatchNumber", u"B5"}, {u"NotUsed_BatchNumber", u""}}},
    {"payroll bank transfer",
     &NewTable<TTablePrBankTransactionsRecords>,
     {{u"NotUsed_BatchNumber", u"B6"}},
     {{u"BatchNumber", u"B6"}, {u"NotUsed_BatchNumber", u""}}},
    {"a customer's EAN number is copied and the cost type reset",
     &NewTable<TTableARCustomer>,
     {{u"Number", u"C1"},
      {u"Name", u"Jón"},
      {u"EANNumber", u"5690000000017"},
      {u"AccountingCost", u"old"},
      {u"AccountingCostType", u"1"}},
     {{u"AccountingCost", u"5690000000017"},
      {u"AccountingCostType", u"0"},
      {u"EANNumber", u"5690000000017"}}},
    {"a customer without one keeps cost and type",
     &NewTable<TTableARCustomer>,
     {{u"Number", u"C2"}, {u"AccountingCost", u"kept"}, {u"AccountingCostType", u"1"}},
     {{u"AccountingCost", u"kept"}, {u"AccountingCostType", u"1"}, {u"EANNumber", u""}}},
    {"an item receiver's EAN number is copied",
     &NewTable<TTableARItemReceiver>,
     {{u"Customer", u"C1"},
      {u"Number", u"1"},
      {u"EANNumber", u"5690000000024"},
      {u"AccountingCostType", u"1"}},
     {{u"AccountingCost", u"5690000000024"},
      {u"AccountingCostType", u"0"},
      {u"EANNumber", u"5690000000024"}}},
};

// GEDEFREC: a new payment batch starts from the company's default record; GEMEMO: each asset
// shows its memo.
const std::vector<String> kMoveTables = {u"GECAR001", u"GECAR002", u"GECAR003", u"FAASSETS",
                                         u"GEPAYBAT", u"ORBATRAN", u"ORGRPAHE", u"ORGRPPAH",
                                         u"PRDEDUCT", u"PRBATRAN", u"ARCUST",   u"ARITMRCV",
                                         u"GEDEFREC", u"CURHEADS", u"GENUMBER", u"GEMEMO"};

// The id is read from the table's current record, so this works only while AddRow leaves the table
// on the row it has just added. The id finds that row again after the steps, whatever other rows
// the table holds.
int32_t AddRowGivingId(StepInstallation& alfa, TvqTable& table, const Fields& fields) {
  alfa.AddRow(table, fields);
  return table.vqFieldByName(u"RecordId")->GetAsInteger();
}

// Integer fields are compared as text too, which lets one expected list mix both kinds: a cleared
// invoice number reads "0", a cleared text field "".
String Text(TvqTable& table, const String& field) {
  return table.vqFieldByName(field)->GetAsString();
}

TEST(FieldMoveSteps, ValuesMoveIntoTheirSuccessorsAndEmptySourcesAreLeft) {
  // The company stands one version below the first step to run, 284.
  StepInstallation alfa(AlfaAt(283), kMoveTables);
  std::vector<int32_t> ids;
  for (const MoveCase& c : kMoves) {
    const std::unique_ptr<TvqTable> table = alfa.database.Factory(c.table);
    ids.push_back(AddRowGivingId(alfa, *table, c.stored));
  }
  // The steps run only after every row is stored, in ascending order and over the same company.
  // Each case therefore goes through all four, and its expected values must hold after the last
  // one, not just after the step that moves its field.
  for (int32_t version : {284, 305, 306, 315}) alfa.Run(version);
  for (size_t i = 0; i < std::size(kMoves); ++i) {
    const MoveCase& c = kMoves[i];
    const std::unique_ptr<TvqTable> table = alfa.database.Factory(c.table);
    // Findkey searches by the selected index, so index 0 has to be chosen before a lookup by
    // record id.
    table->SetIndexNumber(0);
    // An assertion that stops the test, since without a found row the comparisons below would read
    // some other record.
    ASSERT_TRUE(table->Findkey({Variant::Integer(ids[i])})) << c.name;
    for (const auto& [field, value] : c.expected) {
      EXPECT_EQ(Text(*table, field), value) << c.name << ": " << ToUtf8(field);
    }
  }
}

// Three of the tables hold one row each and the others none, so the expected count is a single 3
// for the whole step, not one call per table.
TEST(FieldMoveSteps, PaymentBatchProgressCountsAllSixTablesAndShowsTheOldNumbers) {
  StepInstallation alfa(AlfaAt(305), kMoveTables);
  alfa.AddRow(*alfa.database.Factory<TTableGePaymentBatch>(), {{u"NotUsed_BatchNumber", u"B1"}});
  // This row has only the new number. It still counts and still gives a message, but an empty one,
  // as the text shown is the old number: B8 appears nowhere in the expected list.
  alfa.AddRow(*alfa.database.Factory<TTablePrDeduction>(), {{u"BatchNumber", u"B8"}});
  alfa.AddRow(*alfa.database.Factory<TTablePrBankTransactionsRecords>(),
              {{u"NotUsed_BatchNumber", u"B6"}});
  std::vector<int32_t> counts;
  std::vector<std::pair<String, int32_t>> messages;
  TUpgradeHandlers handlers;
  // The handlers capture the vectors by reference, so both must outlive the call to Run.
  handlers.OnProgressCount = [&](int32_t count) { counts.push_back(count); };
  handlers.OnMessage = [&](const String& text, const String&, const String&, int32_t kind) {
    messages.emplace_back(text, kind);
  };
  alfa.Run(306, handlers);
  EXPECT_EQ(counts, std::vector<int32_t>{3});
  // The order is checked as well: the heading with kind -1 first, then one message of kind -2 per
  // row, with payment batches before deductions and deductions before payroll transfers.
  EXPECT_EQ(messages, (std::vector<std::pair<String, int32_t>>{
                          {u"Uppfæri bunkanúmer á greiðslubunkum", -1},
                          {u"B1", -2},
                          {u"", -2},
                          {u"B6", -2}}));
}

TEST(FieldMoveSteps, AFailureHalfwayRollsBackWhatWasMoved) {
  // The completed CAR entries have no file: the step fails after moving the open ones.
  StepInstallation alfa(AlfaAt(283),
                        {u"GECAR001", u"GECAR002", u"CURHEADS", u"GENUMBER", u"GEDEFREC"});
  const auto open = alfa.database.Factory<TTableGeCARSystemItemsOpen>();
  alfa.AddRow(*open, {{u"NOT_USED_SupplierInvoiceNumber", u"5"}});
  EXPECT_ANY_THROW(alfa.Run(284));
  open->SetIndexNumber(0);
  open->First();
  // Both fields are checked because the move changes both: had it been kept, they would read "0"
  // and "5".
  EXPECT_EQ(Text(*open, u"NOT_USED_SupplierInvoiceNumber"), u"5");
  EXPECT_EQ(Text(*open, u"SupplierInvoiceNumber"), u"");
}

// A path that ends in a backslash has nothing after it and becomes empty, while a name without a
// backslash stays whole.
TEST(UblFileNameStep, OnlyTheFileNameAfterTheLastBackslashStays) {
  const struct {
    String stored, expected;
  } cases[] = {
      {u"C:\\Gögn\\UBL\\reikningur.xml", u"reikningur.xml"},
      {u"\\\\server\\share\\pontun.xml", u"pontun.xml"},
      {u"kredit.xml", u"kredit.xml"},
      {u"C:\\UBL\\", u""},
      {u"", u""},
  };
  StepInstallation alfa(AlfaAt(293), {u"UBLHEADS"});
  const auto heads = alfa.database.Factory<TTableUBLHeads>();
  std::vector<int32_t> ids;
  int code = 0;
  // The rows get the id codes 1 to 5, and ids follows the order of cases for the lookup below.
  for (const auto& c : cases) {
    ids.push_back(AddRowGivingId(
        alfa, *heads, {{u"IdCode", IntToStr(++code)}, {u"XMLFileName", c.stored}}));
  }
  alfa.Run(294);
  heads->SetIndexNumber(0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(heads->Findkey({Variant::Integer(ids[i])}));
    EXPECT_EQ(Text(*heads, u"XMLFileName"), cases[i].expected) << ToUtf8(cases[i].stored);
  }
}

TEST(LineMappingStep, EveryMappingGoesToPayablesAndThePaymentsEndpointIsWritten) {
  StepInstallation alfa(AlfaAt(336), {u"APILMAP"});
  const auto mappings = alfa.database.Factory<TTableAPInvoiceLineMapping>();
  // The last row already has the destination the step sets, so the test also covers a row that
  // needs no change.
  for (const char16_t* destination : {u"0", u"2", u"1"}) {
    alfa.AddRow(*mappings, {{u"VendorNumber", u"V1"}, {u"DestinationType", destination}});
  }
  alfa.Run(337);
  int rows = 0;
  for (mappings->First(); !mappings->Eof(); mappings->Next(), ++rows) {
    EXPECT_EQ(mappings->vqFieldByName(u"DestinationType")->GetAsInteger(), 1);
  }
  // Without this count the loop above would pass over an empty table.
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(alfa.database.GetGeCtrlString(24849),
            u"https://banks.sample.invalid/Payments/20051201/"
            u"IcelandicOnlineBankingPaymentsService.asmx");
}

// This shows a rollback only as long as the step writes the endpoint before it needs the mapping
// table.
TEST(LineMappingStep, AFailureAfterTheEndpointRollsTheEndpointBack) {
  StepInstallation alfa(AlfaAt(336));  // no mapping file
  EXPECT_ANY_THROW(alfa.Run(337));
  // Existence is asked for, not the text, because an endpoint left behind as an empty string would
  // also be a change.
  EXPECT_FALSE(alfa.database.GetGeCtrlStringExists(24849));
}

}  // namespace
}  // namespace brennic::test
