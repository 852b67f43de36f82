// The small item services over real files: batches with automatic numbers, bar codes, the last
// vendor with its price and discount, variation values in use, locations and job prices.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/answers.h"
#include "companydb/default_database.h"
#include "companydb/trade/stock_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// These tests seed a company's stock tables and ask the database's small item services about them,
// comparing the answers as text or plain values. The fixture's rows are the shared starting point:
// item I1 has batches 11 and 12 and three receipts, while NEVER has none. The first test is a
// table of lambdas run from top to bottom, and later cases build on counters and batches left by
// earlier ones, so their order matters. The second test adds its own rows as it goes and checks
// answers before and after them.
constexpr int32_t kAutomaticBatches = 24595, kAutomaticBatchNumber = 24596;
constexpr int32_t kExpiry = static_cast<int32_t>(PackDateRec(2025, 1, 1));

class ItemServices : public StockTablesTest {
 protected:
  ItemServices() {
    Item(u"I1", kStockItemClass);
    Batch(u"I1", u"11", PackDateRec(2025, 1, 1));
    Batch(u"I1", u"12", PackDateRec(2025, 1, 1));
    Item(u"NEVER", kStockItemClass);
    // Each call dates its receipt one later than the call before, so these three stand in order
    // from oldest to newest. Vendor 42 is the oldest and still the expected last vendor, because
    // the two newer receipts are passed over.
    Receipt(u"I1", u"42", 0, 5);
    Receipt(u"I1", u"77", 3, 2);   // newer, but no receipt code
    Receipt(u"I1", u"88", 0, -1);  // newer still, but out of stock
    // The receipts carry no price, so the expected 9.5 and 12 can come only from this row. Its
    // vendor is padded to 12 characters, the form in which the last vendor is also answered.
    AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(u"I1")},
                                 {u"Vendor", Variant::Str(u"          42")},
                                 {u"LastPurchasePrice", Variant::Double(9.5)},
                                 {u"LastPurchaseDiscount", Variant::Double(12)}});
  }
  void Receipt(const String& item, const String& vendor, int32_t code, double quantity) {
    // The counter is raised before use, so the first receipt is dated kExpiry + 1 and the third
    // kExpiry + 3.
    AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(item)},
                                   {u"Vendor", Variant::Str(vendor)},
                                   {u"JournalDate", Variant::Integer(kExpiry + static_cast<int32_t>(++fDay))},
                                   {u"TransactionCode", Variant::Integer(code)},
                                   {u"Quantity", Variant::Double(quantity)}});
  }
  // Puts two facts in one string: the number the service answered, in brackets, and "made" if a
  // batch with that number now exists. This tells a number merely reported, "[14]", from one
  // really created, "[13]made".
  String Create(const String& number, bool inInvoice = false, int32_t expiry = kExpiry) {
    const String made = database->CreateBatch(u"I1", number, expiry, inInvoice);
    return u"[" + made + u"]" + (database->INBatchNumberExists(u"I1", made) ? u"made" : u"");
  }
  uint32_t fDay = 0;
};

// The lambdas run in the loop at the end, not while the table is built. Moving a case changes the
// state it meets: automatic numbers must still be off for the first one, and INV must have been
// made before its second creation can be refused.
TEST_F(ItemServices, TheServicesAnswerAsTheirRulesSay) {
  const std::vector<Case> cases = {
      {"automatic numbers off: no number, nothing made", [this] { return Create(u""); }, u"[]"},
      {"no expiry date: nothing made", [this] { return Create(u"B7", false, 0); }, u"[]"},
      {"automatic numbers pass over the item's batches", [this] {
         // With the counter at 10, the next numbers 11 and 12 belong to batches of I1, so 13 is
         // the first free one. The counter therefore holds the last number used, not the next to
         // use.
         database->SetGeCtrlNumber(kAutomaticBatches, 1);
         database->SetGeCtrlNumber(kAutomaticBatchNumber, 10);
         return Create(u"");
       }, u"[13]made"},
      {"the marker returns the next free number and makes nothing", [this] {
         // The special number asks for the next free one without creating a batch. After 13 that
         // is 14, and the stored counter moves to 14 too, so the number is used up even though no
         // batch was made.
         const String made = Create(u"_JUST_RETURN_NEXT_BATCH_");
         database->ClearStoreValue();  // the counter as stored
         return made + u"," + IntToStr(database->GetGeCtrlNumber(kAutomaticBatchNumber));
       }, u"[14],14"},
      {"a batch of an invoice", [this] {
         Create(u"INV", true);
         std::unique_ptr<TvqTable> batches = database->Factory(IDTABLEINBATCHNUMBERS, u"COMPANY");
         // The index must be chosen before the search, since the key values are given in its
         // order: item, then batch number.
         batches->SetIndexNumber(1);
         batches->Findkey({Variant::Str(u"I1"), Variant::Str(u"INV")});
         // The batch made for an invoice gets an Icelandic description meaning "created at sale",
         // and its last sales date equals the date passed in, hence the difference of 0.
         return batches->vqFieldByName(u"Description")->GetAsString() + u"|" +
                IntToStr(batches->vqFieldByName(u"LastSalesDate")->GetAsInteger() - kExpiry);
       }, u"Stofnuð við sölu.|0"},
      {"a batch that exists already is refused", [this] {
         // Creating INV a second time must raise an error. The test looks only at whether
         // something was raised, not at the wording.
         return String(RaisedMessage([&] { Create(u"INV"); }) == kNothingRaised ? u"taken" : u"refused");
       }, u"refused"},
      {"the vendor of the newest receipt, right-aligned", [this] {
         return u"[" + database->GetLastVendorPurchasedBy(u"I1") + u"]";
       }, u"[          42]"},
      {"its price and discount", [this] {
         // FloatToStr writes a decimal comma here, so "9,5,12,obj" reads as price 9.5, discount 12
         // and an object found.
         return FloatToStr(database->LastVendorsPurchasePrice(u"I1")) + u"," +
                FloatToStr(database->LastVendorsDiscount(u"I1")) + u"," +
                (database->GetLastVendorObj(u"I1") != nullptr ? u"obj" : u"nil");
       }, u"9,5,12,obj"},
      {"an item never received", [this] {
         // Without receipts the answers are an empty vendor, a price of 0, a discount of 0 and a
         // null object, and nothing is raised.
         return u"[" + database->GetLastVendorPurchasedBy(u"NEVER") + u"]" +
                FloatToStr(database->LastVendorsPurchasePrice(u"NEVER")) +
                FloatToStr(database->LastVendorsDiscount(u"NEVER")) +
                (database->GetLastVendorObj(u"NEVER") != nullptr ? u"obj" : u"nil");
       }, u"[]00nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToUtf8(c.run()), ToUtf8(c.expected));
  }
}

// The checks run in sequence against rows added in between, so an answer may depend on which rows
// exist at that point.
TEST_F(ItemServices, BarCodesVariationsLocationsAndJobPrices) {
  database->CreateBarCode(u"I1", u"569000", 0);
  EXPECT_TRUE(database->BarCodeExists(u"569000", false));
  const int32_t head = AddRow(IDTABLEINVARIATIONHEAD, {{u"Code", Variant::Str(u"LITUR")}});
  AddRow(IDTABLEINVARIATIONHEAD, {{u"Code", Variant::Str(u"TOMUR")}});
  // HeadCode holds the value of the line, RAUTT, and HeadId ties it to LITUR. A variation code
  // counts as used when a value on one of its lines occurs in an item transaction.
  AddRow(IDTABLEINVARIATIONLINE, {{u"HeadId", Variant::Integer(head)},
                                  {u"SequenceNumber", Variant::Integer(1)},
                                  {u"HeadCode", Variant::Str(u"RAUTT")}});
  EXPECT_FALSE(database->INVariationCodeHasTransAction(u"LITUR"));
  // The two values sit in different columns, so the text lookup has to search both SubGroup1 and
  // SubGroup2. LITUR becomes used through RAUTT in the second column; BLATT is on no head's line.
  AddRow(IDTABLEINVARIATIONITEMTRANS, {{u"SubGroup1", Variant::Str(u"BLATT")},
                                       {u"SubGroup2", Variant::Str(u"RAUTT")}});
  EXPECT_TRUE(database->INVariationTextHasTransAction(u"BLATT"));
  EXPECT_TRUE(database->INVariationTextHasTransAction(u"RAUTT"));
  EXPECT_FALSE(database->INVariationTextHasTransAction(u""));
  EXPECT_TRUE(database->INVariationCodeHasTransAction(u"LITUR"));
  EXPECT_FALSE(database->INVariationCodeHasTransAction(u"TOMUR"));  // a head without lines
  EXPECT_FALSE(database->INVariationCodeHasTransAction(u"ENGINN"));
  AddRow(IDTABLEWHLOCATION, {{u"Code", Variant::Str(u"H1")}});
  AddRow(IDTABLEWHITEMLOCATION, {{u"Code", Variant::Str(u"H1")}, {u"ItemCode", Variant::Str(u"I1")}});
  EXPECT_TRUE(database->LocationExists(u"H1"));
  EXPECT_TRUE(database->LocationExists(u"h1"));  // from the current row, Icelandic comparison
  EXPECT_FALSE(database->LocationExists(u"H2"));
  EXPECT_TRUE(database->LocationExistsForItemCode(u"H1", u"I1"));
  EXPECT_FALSE(database->LocationExistsForItemCode(u"H1", u"I2"));
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"PR")}, {u"UnitPrice1", Variant::Double(10)},
                          {u"UnitPrice2", Variant::Double(20)}, {u"UnitPrice3", Variant::Double(30)}});
  // Written through their classes, which store the numbers as the lookups search them.
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"C3")}, {u"PriceGroup", Variant::Integer(2)}});
  AddClassRow(IDTABLEPJJOB, {{u"Number", Variant::Str(u"J3")}, {u"CustomerToBill", Variant::Str(u"C3")}});
  EXPECT_EQ(database->GetItemPriceForJob(u"J3", u"NOSUCH"), 0);
  // A job that is not found falls back to the first price, 10, whereas an unknown item above gives
  // 0.
  EXPECT_EQ(database->GetItemPriceForJob(u"J9", u"PR"), 10);
  // J3 bills customer C3, whose price group is 2. Groups count from 0, so group 2 picks
  // UnitPrice3, which is 30.
  EXPECT_EQ(database->GetItemPriceForJob(u"J3", u"PR"), 30);
}

}  // namespace
}  // namespace brennic::test
