// Excise, alcohol, hotel-stay, deposit and recycling fees of items from the customs tariff, the
// customers a permit or a link exempts, and the fee transaction of a fabricated item.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/in_tables.h"
#include "companydb/trade/item_prices_fixture.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "tables/ar/customer_number_links_table.h"
#include "tables/ar/customer_table.h"

namespace brennic {
namespace {

// Both constants are control numbers that the tests switch with SetGeCtrlNumber: 0 turns a fee
// off, and for this one 1 and 2 differ in what a customer's permit does.
constexpr int32_t kExtraFee = 25736;
constexpr int32_t kAlcoholFee = 25737;
// The rates all differ, so a fee worked out from the wrong rate gives a wrong amount and cannot
// pass by chance.
constexpr double kExcise = 50, kAlcohol = 100, kPaper = 10, kPlastic = 20, kDeposit = 15;
// The first code begins with 3923, the prefix of the exemption link of C3. The two beer codes
// differ only in which alcohol rate they carry.
const String kPlastics = u"39230001", kBeer = u"22030001", kBeerVz = u"22030009";

// Sets up a small tariff, items that point into it and customers with permits. The fees come from
// joining these: an item's ImportCode leads to the rates, its ExtraFeeItemCode to the fee item.
class ItemFees : public test::ItemPricesTest {
 protected:
  ItemFees() {
    // Both fees start in use; tests that need another setting change it after their first checks.
    database->SetGeCtrlNumber(kExtraFee, 1);
    database->SetGeCtrlNumber(kAlcoholFee, 1);
    FeeCode(u"VG", 3, 1);
    FeeCode(u"AF", 4, 3);
    FeeCode(u"VZ", 4, 3);
    FeeCode(u"BV", 5, 0);
    FeeCode(u"BX", 5, 0);
    FeeCode(u"XX", 1, 1);  // no fee base
    CustomsCode(kPlastics, u"10", u"20");
    CustomsCode(kBeer, u"", u"");
    CustomsCode(kBeerVz, u"", u"");
    // A rate for a code without a fee base, large enough that any sum including it would stand
    // out.
    Rate(kPlastics, u"XX", 999);
    Rate(kPlastics, u"VG", kExcise);
    Rate(kPlastics, u"BV", kPaper);
    Rate(kPlastics, u"BX", kPlastic);
    // GC has a rate but no FeeCode row, and the deposit query still has to find it.
    Rate(kPlastics, u"GC", kDeposit);
    Rate(kBeer, u"AF", kAlcohol);
    Rate(kBeerVz, u"VZ", kAlcohol);
    // These three are fee items, told apart by item class, which the ordinary items below name as
    // their fee item. Asked for its own fee, FEE5 gives 0.
    Item(u"FEE5", 5, u"", u"");
    // The price is the hotel-stay fee itself: ROOM has no customs code and takes its fee from
    // here.
    Item(u"HOTEL", 7, u"", u"", 333.44);
    Item(u"ALC", 8, u"", u"");
    // The net weight of 2 makes the excise 2 * 50 = 100 per unit. PLAIN is the same item without a
    // fee item, which shows what that link alone changes.
    Item(u"EXC", 0, kPlastics, u"FEE5", 0, 2);
    Item(u"PLAIN", 0, kPlastics, u"", 0, 2);
    // 5 percent alcohol in 0.5 liters. With the same figures the AF rate is multiplied by 1.375
    // and the VZ rate by 5 * 0.5 = 2.5.
    Item(u"BEER", 0, kBeer, u"ALC", 0, 0, 5, 0.5);
    Item(u"BEERVZ", 0, kBeerVz, u"ALC", 0, 0, 5, 0.5);
    Item(u"ROOM", 0, u"", u"HOTEL");
    Item(u"BARE", 0, u"", u"");
    // C1 and C3 have permits whose last day is the invoice date, so that day must still count as
    // valid. The permit of C2 ended one day earlier. Only C3 also gets a link.
    InsertRow<TTableARCustomer>(*database, {{u"Number", Variant::Str(u"C1")},
                                            {u"ExtraFeeLicence", Variant::Str(u"P1")},
                                            {u"ExtraFeeValidTo", Variant::UInt32(kInvoiceDate)}});
    InsertRow<TTableARCustomer>(*database, {{u"Number", Variant::Str(u"C2")},
                                            {u"ExtraFeeLicence", Variant::Str(u"P2")},
                                            {u"ExtraFeeValidTo", Variant::UInt32(kInvoiceDate - 1)}});
    InsertRow<TTableARCustomer>(*database, {{u"Number", Variant::Str(u"C3")},
                                            {u"ExtraFeeLicence", Variant::Str(u"P3")},
                                            {u"ExtraFeeValidTo", Variant::UInt32(kInvoiceDate)}});
    Link(u"C3", u"3923");  // exempts every code that begins so
  }

  // Declares a fee code; the rates that use it are stored per customs code by Rate.
  void FeeCode(const String& code, int32_t gjaldstofn, int32_t paymentType) {
    AddCommonRow(IDTABLEADFLUTNINGSGJOLD, {{u"Code", Variant::Str(code)},
                                           {u"Gjaldstofn", Variant::Integer(gjaldstofn)},
                                           {u"PaymentType", Variant::Integer(paymentType)}});
  }
  void CustomsCode(const String& code, const String& paper, const String& plastic) {
    AddCommonRow(IDTABLECUSTCODES, {{u"CustNumber", Variant::Str(code)},
                                    {u"PPpercent", Variant::Str(paper)},
                                    {u"PLpercent", Variant::Str(plastic)}});
  }
  // Joins a customs code to a fee code with an amount. No check is made that the fee code was
  // declared.
  void Rate(const String& code, const String& feeCode, double amount) {
    AddCommonRow(IDTABLECUSTMISC, {{u"MiscType", Variant::Integer(2)},
                                   {u"CustNumber", Variant::Str(code)},
                                   {u"CustCode", Variant::Str(feeCode)},
                                   {u"RateAmount", Variant::Double(amount)}});
  }
  // The import code may be a prefix. The link table id is part of the key: the same customer and
  // code asked under 8511 are not found.
  void Link(const String& customer, const String& importCode) {
    AddRow(IDTABLEARCUSTOMNUMBERLINK, {{u"LinkTableId", Variant::Integer(8448)},
                                       {u"ARCustNumber", Variant::Str(customer)},
                                       {u"ImportCode", Variant::Str(importCode)}});
  }
  // The recycling fields are the same for every item, so ROOM has them too and its recycling
  // amounts of 0 do not come from a lack of weights.
  void Item(const String& code, int32_t itemClass, const String& importCode,
            const String& feeItem, double price = 0, double netWeight = 0,
            double alcoholPercent = 0, double liters = 0) {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"Description", Variant::Str(u"Item " + code)},
                            {u"ItemClass", Variant::Integer(itemClass)},
                            {u"ImportCode", Variant::Str(importCode)},
                            {u"ExtraFeeItemCode", Variant::Str(feeItem)},
                            {u"UnitPrice1", Variant::Double(price)},
                            {u"NetWeight", Variant::Double(netWeight)},
                            {u"AlcoholPercent", Variant::Double(alcoholPercent)},
                            {u"Liters", Variant::Double(liters)},
                            {u"CustomPPCode", Variant::Integer(1)},
                            {u"CustomPPWeight", Variant::Double(0.2)},
                            {u"CustomPLCode", Variant::Integer(2)}});
  }
  // Tariff rows belong to the COMMON company, unlike the items and transactions.
  int32_t AddCommonRow(int32_t tableId, test::FieldValues values) {
    return test::InsertRowInto(*database->Factory(tableId, u"COMMON"), values);
  }
  // Walks the whole transaction table of COMPANY and counts exact matches, so a fee row left
  // behind by a failed call would be seen.
  int32_t Transactions(const String& item) {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    int32_t count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(u"ItemCode")->GetAsString() == item) ++count;
    }
    return count;
  }

  static constexpr uint32_t kInvoiceDate = PackDateRec(2024, 2, 14);
};

TEST_F(ItemFees, FeesPerUnitFollowTheTariffAndTheCustomer) {
  TvqDefaultDatabase& db = *database;
  const int32_t date = static_cast<int32_t>(kInvoiceDate);
  // Rounded as the company's own setting says, so the expected fee stays right whatever number of
  // decimals that is.
  const double hotel = RoundToDecimals(static_cast<int16_t>(db.CompanyDecimals()), 333.44);
  struct Case {
    const char* what;
    double actual, expected;
  };
  // The fees are worked out while this array is filled, before the first check and with both
  // control numbers at 1. The setting must therefore not change until after the loop. The
  // hotel-stay fee starts on 1 January 2012, and a date of 0 counts as in force.
  const Case cases[] = {
      {"a fee item has no fee", db.InExtraFeeAmount(u"FEE5", u"", 0), 0},
      {"excise per kilogram", db.InExtraFeeAmount(u"EXC", u"", date), kExcise * 2},
      {"hotel stay without a date", db.InExtraFeeAmount(u"ROOM", u"", 0), hotel},
      {"hotel stay in 2011", db.InExtraFeeAmount(u"ROOM", u"", PackDateRec(2011, 12, 31)), 0},
      {"hotel stay in 2012", db.InExtraFeeAmount(u"ROOM", u"", PackDateRec(2012, 1, 1)), hotel},
      {"alcohol", db.InExtraFeeAmount(u"BEER", u"", date), 1.375 * kAlcohol},
      {"a valid permit, no link", db.InExtraFeeAmount(u"EXC", u"C1", date), kExcise * 2},
      {"a valid permit and a link", db.InExtraFeeAmount(u"EXC", u"C3", date), 0},
      {"a permit ended the day before", db.InExtraFeeAmount(u"EXC", u"C2", date), kExcise * 2},
      {"alcohol tax", db.INAlcoholTaxAmount(u"BEER"), 1.375 * kAlcohol},
      {"alcohol tax VZ", db.INAlcoholTaxAmount(u"BEERVZ"), 2.5 * kAlcohol},
      {"no alcohol tax", db.INAlcoholTaxAmount(u"EXC"), 0},
      {"deposit", db.INDepositTaxAmount(u"EXC"), kDeposit},
      {"no deposit", db.INDepositTaxAmount(u"BEER"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  // With the setting at 1 above, the permit of C1 was not enough without a link and the fee was
  // 100. At 2 the permit alone exempts, while a sale without a customer still pays.
  db.SetGeCtrlNumber(kExtraFee, 2);  // fees in use, but the permit holds
  EXPECT_EQ(db.InExtraFeeAmount(u"EXC", u"C1", date), 0);
  EXPECT_EQ(db.InExtraFeeAmount(u"EXC", u"", date), kExcise * 2);
  db.SetGeCtrlNumber(kExtraFee, 0);
  EXPECT_EQ(db.InExtraFeeAmount(u"EXC", u"", date), 0);
  EXPECT_FALSE(db.ItemCodeHasExtraFee(u"EXC"));
}

// A customer's exemption link is held with the number right-justified, as the customers hold
// theirs: written with the number given either way, it is found with the number given either way.
TEST_F(ItemFees, AnExemptionLinkIsFoundWithTheCustomerGivenPaddedOrNot) {
  TvqDefaultDatabase& db = *database;
  std::unique_ptr<TTableARCustomNumberLink> links = db.Factory<TTableARCustomNumberLink>();
  struct Written {
    const char16_t* given;
    const char16_t* stored;
  };
  // The second number is padded to eleven characters, one short of the full width, so text that
  // already has blanks must still be justified to twelve.
  for (const Written& w :
       {Written{u"C7", u"          C7"}, Written{u"         C8", u"          C8"}}) {
    links->Append();
    links->vqFieldByName(u"LinkTableId")->SetAsInteger(8448);
    links->vqFieldByName(u"ARCustNumber")->SetAsString(w.given);
    links->vqFieldByName(u"ImportCode")->SetAsString(u"2208");
    links->Post();
    // Read back after Post, so this checks the stored form and not the text that was assigned.
    EXPECT_EQ(links->vqFieldByName(u"ARCustNumber")->GetAsString(), w.stored);
  }
  // Each customer is looked up bare, partly padded and fully padded. The import code 22089999 is
  // found through the stored prefix 2208.
  for (const char16_t* given : {u"C7", u" C7", u"          C7", u"C8", u"   C8", u"          C8"}) {
    SCOPED_TRACE(ToUtf8(String(given)));
    EXPECT_TRUE(db.ARCustomNumberLinkExists(8448, given, u"22089999"));
  }
  // The customer number must match as a whole, unlike the import code: "C" is the start of both
  // stored numbers and finds neither.
  EXPECT_FALSE(db.ARCustomNumberLinkExists(8448, u"C", u"22089999"));
}

TEST_F(ItemFees, ExemptionsAndFeeQuestions) {
  TvqDefaultDatabase& db = *database;
  EXPECT_TRUE(db.ARCustomNumberLinkExists(8448, u"C3", u"39239999"));
  EXPECT_FALSE(db.ARCustomNumberLinkExists(8448, u"C1", u"39239999"));
  EXPECT_FALSE(db.ARCustomNumberLinkExists(8511, u"C3", u"39239999"));
  // A fee is due when the item has an import code and no link exempts the customer. C1 has no
  // link, the blank code fails the first condition, and C3 is exempt through 3923.
  EXPECT_TRUE(db.CreateExtraFeeForInItemCode(8448, u"C1", kPlastics, u"FEE5"));
  EXPECT_FALSE(db.CreateExtraFeeForInItemCode(8448, u"C1", u" ", u"FEE5"));
  EXPECT_FALSE(db.CreateExtraFeeForInItemCode(8448, u"C3", kPlastics, u"FEE5"));
  // An unknown customer has no permit and pays. This query goes by the permit alone: C1 is exempt
  // on its last valid day although no link exists.
  EXPECT_TRUE(db.ExtraFeeForCustomer(u"NONE", 0));
  EXPECT_FALSE(db.ExtraFeeForCustomer(u"C1", static_cast<int32_t>(kInvoiceDate)));
  EXPECT_TRUE(db.ExtraFeeForCustomer(u"C2", static_cast<int32_t>(kInvoiceDate)));
  EXPECT_TRUE(db.ItemCodeHasExtraFee(u"EXC"));
  EXPECT_FALSE(db.ItemCodeHasExtraFee(u"PLAIN"));
  EXPECT_TRUE(db.HasInExtraFee(u"EXC", u"VG"));
  // AF answers True although the customs code of EXC has no rate for it; XX has a rate but no fee
  // base and answers False.
  EXPECT_TRUE(db.HasInExtraFee(u"EXC", u"AF"));
  EXPECT_FALSE(db.HasInExtraFee(u"EXC", u"XX"));
  EXPECT_FALSE(db.HasInExtraFee(u"PLAIN", u"VG"));
  // The text starts with a line break, and its total is the excise of 50 for 2 kilograms.
  EXPECT_EQ(db.InExtraFeeDetailInfo(u"EXC"), u"\nSamtals vörugjald: 100");
  // Without a fee item the tariff fee applies while alcohol fees are in use.
  EXPECT_EQ(db.InExtraFeeAmount(u"PLAIN", u"", 0), kExcise * 2);
  // The extra-fee setting is still 1 here, so the fee of PLAIN disappears through the alcohol
  // setting alone.
  db.SetGeCtrlNumber(kAlcoholFee, 0);
  EXPECT_EQ(db.InExtraFeeDetailInfo(u"PLAIN"), u"");
  EXPECT_EQ(db.InExtraFeeAmount(u"PLAIN", u"", 0), 0);
}

TEST_F(ItemFees, RecyclingFeesOfPaperAndPlastic) {
  TvqDefaultDatabase& db = *database;
  // Start values no result can equal, so an out parameter that was never written would fail the
  // checks.
  double paper = -1, plastic = -1, weight = -1;
  // The first quantity goes with paper and the second with plastic: 10 * 0.2 * 10 = 20 and 20 *
  // 0.2 * 3 = 12. Since 0.2 has no exact binary form, the comparison allows for rounding.
  db.InExtraRecyclingAmount(u"EXC", 10, 3, paper, plastic);
  EXPECT_DOUBLE_EQ(paper, kPaper * 0.2 * 10);
  EXPECT_DOUBLE_EQ(plastic, kPlastic * 0.2 * 3);
  db.InExtraRecyclingPaperAmount(u"EXC", 10, 3, paper, weight);
  EXPECT_DOUBLE_EQ(paper, kPaper * 0.2 * 10);
  EXPECT_DOUBLE_EQ(weight, 0.2 * 10);
  db.InExtraRecyclingPlasticAmount(u"EXC", 10, 3, plastic, weight);
  EXPECT_DOUBLE_EQ(plastic, kPlastic * 0.2 * 3);
  EXPECT_DOUBLE_EQ(weight, 0.2 * 3);
  // The variables still hold 20 and 12 from the calls above, so the zeros must really be written.
  db.InExtraRecyclingAmount(u"ROOM", 10, 3, paper, plastic);  // no customs code
  EXPECT_EQ(paper, 0);
  EXPECT_EQ(plastic, 0);
}

TEST_F(ItemFees, AFabricatedItemCarriesItsFeeTransaction) {
  TvqDefaultDatabase& db = *database;
  // Adds the transaction of the fabricated item and returns its record id, from which the fee
  // transaction is made.
  auto source = [&](const String& item, double quantity) {
    return AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(item)},
                                          {u"Warehouse", Variant::Str(u"W1")},
                                          {u"JournalDate", Variant::UInt32(kInvoiceDate)},
                                          {u"Quantity", Variant::Double(quantity)}});
  };
  const int32_t exc = source(u"EXC", 4);
  // The return value is the fee per unit, 100, while the amounts written to the row cover the
  // whole quantity of 4.
  EXPECT_EQ(db.CreateExtraFeeBOMFabricateItemsInTrans(exc, 7, u"FEE5"), kExcise * 2);
  std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
  // The fee row was added after its source, so it is the last one.
  rows->Last();
  EXPECT_EQ(rows->vqFieldByName(u"ItemCode")->GetAsString(), u"FEE5");
  EXPECT_EQ(rows->vqFieldByName(u"Text")->GetAsString(), u"Item FEE5");
  // The sequence number passed in is raised by 1000000: 7 becomes 1000007.
  EXPECT_EQ(rows->vqFieldByName(u"SequenceNumber")->GetAsInteger(), 1000007);
  // 4 units at 100 give a cost of 400, and the sales amount is the same figure negated.
  EXPECT_EQ(rows->vqFieldByName(u"CostAmount")->GetAsFloat(), 4 * kExcise * 2);
  EXPECT_EQ(rows->vqFieldByName(u"SalesAmount")->GetAsFloat(), -4 * kExcise * 2);
  EXPECT_EQ(rows->vqFieldByName(u"Warehouse")->GetAsString(), u"W1");
  EXPECT_EQ(rows->vqFieldByName(u"TypeOfInTransaction")->GetAsInteger(), 5);

  // Three ways to get no fee: an item without tariff or fee item, a quantity of 0, and an empty
  // fee item code. Each returns 0 without an error, and the count after them shows that no row was
  // added.
  EXPECT_EQ(db.CreateExtraFeeBOMFabricateItemsInTrans(source(u"BARE", 4), 8, u"FEE5"), 0);
  EXPECT_EQ(db.CreateExtraFeeBOMFabricateItemsInTrans(source(u"EXC", 0), 9, u"FEE5"), 0);
  EXPECT_EQ(db.CreateExtraFeeBOMFabricateItemsInTrans(exc, 9, u""), 0);
  EXPECT_EQ(Transactions(u"FEE5"), 1);

  // A fee item that is named but not in the item table is an error, not a zero fee. ADD_FAILURE
  // makes the test fail if nothing is thrown.
  try {
    db.CreateExtraFeeBOMFabricateItemsInTrans(exc, 10, u"NOFEE");
    ADD_FAILURE() << "no error";
  } catch (const EvqDatabaseError& error) {
    EXPECT_EQ(error.ErrorNumber(), 10033);
    EXPECT_NE(error.Message().find(u"Vörunúmer \"NOFEE\" fyrir vörugjald finnst ekki í birgðaskrá"),
              String::npos);
    // ASSERT_NE ends the test here on null, since the next line reads through the pointer.
    ASSERT_NE(error.Field(), nullptr);
    EXPECT_EQ(error.Field()->ErrorFieldName(), u"ExtraFeeItemCode");
  }
  // The handler makes setting this field throw, which stands for a failure in the middle of
  // writing the row. It works only because the fee code writes through the same table object that
  // IntransTable returns.
  TvqField* type = tables::IntransTable(db).vqFieldByName(u"TypeOfInTransaction");
  type->OnValidate = [](TField&) { throw Exception(u"disk full"); };
  try {
    db.CreateExtraFeeBOMFabricateItemsInTrans(exc, 11, u"FEE5");
    ADD_FAILURE() << "no error";
  } catch (const EvqDatabaseError& error) {
    EXPECT_EQ(error.ErrorNumber(), 10033);
    const String& message = error.Message();
    // The error must carry both its own text, with the item code, and the message of the exception
    // that caused it.
    EXPECT_NE(message.find(u"Mistókst að skrá vörunúmer \"FEE5\" fyrir vörugjald\n"), String::npos);
    EXPECT_NE(message.find(u"disk full"), String::npos);
  }
  // Taken off again so that later writes through this table do not throw. The count is still 1, so
  // neither failed call left a fee row behind.
  type->OnValidate = nullptr;
  EXPECT_EQ(Transactions(u"FEE5"), 1);
}

}  // namespace
}  // namespace brennic
