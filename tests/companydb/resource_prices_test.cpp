// The default prices of resource bookings over a group's price rows by price type, the hotel-stay
// fee, the price-list check, overlapping date ranges, availability and the exchange update of a
// booking's price rows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "companydb/trade/item_price_info.h"
#include "platform/dataset/dataset.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "support/field_values.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Used as a plain id by the groups and their rows; the fixture stores no owner row for it.
constexpr int32_t kOwner = 7;
// Hours become a fraction of a day, so May(3, 14) is 3 May at 14:00. Without hours the moment is
// midnight.
TDateTime May(int day, double hours = 0) { return EncodeDate(2026, 5, day) + hours / 24; }
TDateTime June(int day) { return EncodeDate(2026, 6, day); }

// Items R1 (10 000, at price level 2 12 000, cost 4 000) and R2 (13 000, cost 5 000); the room
// ROOM (10 000) with the fee item FEE (333). Groups of owner 7 by price type, each with its rows.
class ResourcePrices : public PlannedCompanyTest {
 protected:
  ResourcePrices()
      : PlannedCompanyTest({u"EMRGROUP", u"EMRESPRI", u"EMRESAVA", u"EMHRPRIC", u"EMRBPRIC",
                            u"INITEMS", u"INBARCOD", u"GEGROUPS", u"EMRBOPER", u"CURHEADS", u"CURLINES",
                            u"GECURHE", u"GECURLI", u"USERS"}) {
    // Amounts are held in ISK. The dollar rate, 125 to sell and valid from 2020, is there for the
    // one conversion below.
    database->SetGeCtrlString(kCompanyCurrencyCode, u"ISK");
    AddCurrency(u"ISK", 2);
    AddCurrency(u"USD", 2);
    AddRate(u"USD", PackDateRec(2020, 1, 1), {.sell = 125});
    Item(u"R1", 10000, 12000, 4000);
    Item(u"R2", 13000, 15000, 5000);
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"ROOM")}, {u"ItemClass", I(6)},
                         {u"UnitPrice1WithTax", Variant::Double(10000)},
                         {u"ExtraFeeItemCode", S(u"FEE")}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"FEE")}, {u"ItemClass", I(7)},
                         {u"UnitPrice1", Variant::Double(300)},
                         {u"UnitPrice1WithTax", Variant::Double(333)}});
    const int32_t days = Add(IDTABLEGEGROUPS, {{u"GroupType", I(25)}, {u"Group", S(u"DAGAR")}});
    // Two periods a day, 8 to 12 and 13 to 17, each worth half a day, so a full day adds up to 1.
    // They hang on the period group through its record id, while the resource group PER names it
    // by code.
    for (double start : {8, 13}) {
      Add(IDTABLEEMRESOURCEBOOKINGPERIODS,
          {{u"PeriodGroupID", I(days)}, {u"ValidDateFrom", Variant::Date(May(1))},
           {u"ValidDateTo", Variant::Date(June(30))},
           {u"TimeFrom", Variant::Date(start / 24)}, {u"TimeTo", Variant::Date((start + 4) / 24)},
           {u"PeriodRatio", Variant::Double(0.5)}});
    }
    // Price type 1 counts nights, 0 counts the booking once, 3 takes the share of a day and 2 uses
    // the periods above. NITE2 and BOOK have the same rows, so the difference between their
    // results comes from the type alone.
    Group(u"NITE1", 1);
    Price(u"NITE1", May(1), May(31), u"R1");
    Price(u"NITE1", June(1), June(30), u"R2");
    Group(u"NITE2", 1);
    Price(u"NITE2", May(1), May(4), u"R1");
    Price(u"NITE2", May(5), May(31), u"R2");
    Group(u"BOOK", 0);
    Price(u"BOOK", May(1), May(4), u"R1");
    Price(u"BOOK", May(5), May(31), u"R2");
    Group(u"FRAC", 3);
    Price(u"FRAC", May(1), May(31), u"R1");
    Group(u"PER", 2, u"DAGAR");
    Price(u"PER", May(1), May(31), u"R1");
    // Its price row names an item that is not stored, to show what a broken reference does to the
    // price.
    Group(u"MISS", 1);
    Price(u"MISS", May(1), May(31), u"NOPE");
    Group(u"HOTEL", 1);
    Price(u"HOTEL", EncodeDate(2017, 8, 1), EncodeDate(2017, 9, 30), u"ROOM");
  }
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  void Item(const char16_t* code, double price, double price2, double cost) {
    Add(IDTABLEINITEMS, {{u"ItemCode", S(code)}, {u"UnitPrice1WithTax", Variant::Double(price)},
                         {u"UnitPrice2WithTax", Variant::Double(price2)},
                         {u"CostPriceWTax", Variant::Double(cost)}});
  }
  // The count of 4 is what the availability test expects for a group without dated rows.
  void Group(const char16_t* group, int32_t priceType, const char16_t* periodGroup = u"") {
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(group)}, {u"OwnerRecordId", I(kOwner)},
                                 {u"Description", S(u"Flokkur")},
                                 {u"ResourcePriceType", I(priceType)},
                                 {u"ResourceBookingPeriod", S(periodGroup)}, {u"Count", I(4)}});
  }
  // Returns the record id, which the overlap test passes back to leave the row out of its own
  // comparison.
  int32_t Price(const char16_t* group, TDateTime from, TDateTime to, const char16_t* item) {
    return Add(IDTABLEEMRESOURCEPRICES,
               {{u"OwnerRecordId", I(kOwner)}, {u"GroupID", S(group)},
                {u"DateFrom", Variant::Date(from)}, {u"DateTo", Variant::Date(to)},
                {u"ItemCode", S(item)}});
  }
};

// Prices a stay by splitting its units over the price rows it crosses. The unit price is the
// average weighted by those shares, the total is the sum, and the entries tell how many units each
// row received.
TEST_F(ResourcePrices, DefaultPricesWeighEachCrossedPriceRowByItsShareOfTheUnits) {
  // NITE2 from 3 to 6 May: two nights of R1 and one of R2 make 2 × 10 000 + 13 000 = 33 000, or 11
  // 000 a night. BOOK counts each crossed row once, 23 000. FRAC takes 6 of 24 hours, 0.25 × 10
  // 000 = 2 500. PER passes four half-day periods in two days, so 2 units. MISS keeps its 3 nights
  // at a price of 0.
  struct Case {
    const char16_t* group;
    TDateTime from, to;
    TComboBox_PriceGroup level;
    bool fee;
    double unit, total, totalCost;
    std::vector<double> days;  // NumberOfDays of each entry
  } cases[] = {
      {u"NITE1", May(3), May(6), TComboBox_PriceGroup::_cbPrice1, false, 10000, 30000, 12000,
       {3}},
      {u"NITE1", May(3, 14), May(6, 10), TComboBox_PriceGroup::_cbPrice2, false, 12000, 36000,
       12000, {3}},
      {u"NITE2", May(3), May(6), TComboBox_PriceGroup::_cbPrice1, false,
       10000 * 2.0 / 3 + 13000 / 3.0, 33000, 13000, {2, 1}},
      {u"BOOK", May(3), May(6), TComboBox_PriceGroup::_cbPrice1, false, 23000, 23000, 9000,
       {1, 1}},
      {u"FRAC", May(3, 8), May(3, 14), TComboBox_PriceGroup::_cbPrice1, false, 10000, 2500, 1000,
       {0.25}},
      {u"PER", May(3, 8), May(4, 17), TComboBox_PriceGroup::_cbPrice1, false, 10000, 20000, 8000,
       {2}},
      {u"MISS", May(3), May(6), TComboBox_PriceGroup::_cbPrice1, false, 0, 0, 0, {3}},
      {u"HOTEL", EncodeDate(2017, 8, 29), EncodeDate(2017, 8, 31),
       TComboBox_PriceGroup::_cbPrice1, true, 10111, 20222, 0, {2}},
      {u"HOTEL", EncodeDate(2017, 9, 2), EncodeDate(2017, 9, 4), TComboBox_PriceGroup::_cbPrice1,
       true, 10333, 20666, 0, {2}},
      {u"HOTEL", EncodeDate(2017, 9, 2), EncodeDate(2017, 9, 4), TComboBox_PriceGroup::_cbPrice1,
       false, 10000, 20000, 0, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToUtf8(c.group) << " from " << c.from);
    // The fee flag adds the room's fee item to each night. In September 2017 that is the full 333,
    // giving 10 333; at the end of August it is 111, giving 10 111. With the flag off the price
    // stays at 10 000.
    std::unique_ptr<TItemPriceInfo> info = database->GetEMResourceBookingDefaultPrices(
        c.group, kOwner, c.from, c.to, 1, u"", c.level, c.fee);
    ASSERT_NE(info, nullptr);
    EXPECT_NEAR(info->UnitPriceWithTax, c.unit, 1e-6);
    EXPECT_NEAR(info->TotalAmountWithTax, c.total, 1e-6);
    // No currency is named in these cases, so the currency amounts must equal the amounts in the
    // company's own currency.
    EXPECT_NEAR(info->CurAmountWithTax, c.unit, 1e-6);
    EXPECT_NEAR(info->TotalCurAmountWithTax, c.total, 1e-6);
    EXPECT_NEAR(info->TotalCostPriceWithTax, c.totalCost, 1e-6);
    // Stops the case when the number of entries differs, because the loop below reads them by
    // position.
    ASSERT_EQ(info->ResourcePricesCount(), static_cast<int>(c.days.size()));
    for (size_t i = 0; i < c.days.size(); ++i) {
      EXPECT_NEAR(info->GetResourcePrice(static_cast<int>(i)).NumberOfDays, c.days[i], 1e-9);
      EXPECT_EQ(info->GetResourcePrice(static_cast<int>(i)).GroupID, String(c.group));
    }
  }
  // Without a currency price of the item, the price is converted at the selling rate.
  std::unique_ptr<TItemPriceInfo> dollars = database->GetEMResourceBookingDefaultPrices(
      u"HOTEL", kOwner, EncodeDate(2017, 9, 2), EncodeDate(2017, 9, 4), 1, u"USD",
      TComboBox_PriceGroup::_cbPrice1, true);
  // The company-currency price is still 10 333, fee included. The currency fields hold it divided
  // by 125, 82.664 a night, and twice that for the two nights.
  EXPECT_NEAR(dollars->UnitPriceWithTax, 10333, 1e-6);
  EXPECT_NEAR(dollars->CurAmountWithTax, 10333 / 125.0, 1e-6);
  EXPECT_NEAR(dollars->TotalCurAmountWithTax, 2 * 10333 / 125.0, 1e-6);
  // A group that does not exist gives no object at all, unlike MISS, whose group exists and yields
  // a price of 0. Callers have to test for null.
  EXPECT_EQ(database->GetEMResourceBookingDefaultPrices(u"NONE", kOwner, May(3), May(6), 1, u"",
                                                        TComboBox_PriceGroup::_cbPrice1, false),
            nullptr);
}

TEST_F(ResourcePrices, DayRatiosAndTheFirstPriceItemFollowTheGroup) {
  // Starts at a value no ratio can have, so that the first check proves the call wrote its result.
  double units = -1;
  // From 3 May 14:00 to 6 May 10:00 is less than three full days, but nights are counted by date:
  // 3, 4 and 5 May.
  EXPECT_TRUE(database->GetEMResourceBookingDayRatio(May(3, 14), May(6, 10), u"NITE1", kOwner,
                                                     units));
  EXPECT_DOUBLE_EQ(units, 3);
  EXPECT_TRUE(database->GetEMResourceBookingDayRatio(May(3, 8), May(3, 14), u"FRAC", kOwner,
                                                     units));
  EXPECT_NEAR(units, 0.25, 1e-9);
  // Without a group there is no price type to count by. The call returns false and also sets the
  // units to 0, so the 0.25 of the call before does not linger.
  EXPECT_FALSE(database->GetEMResourceBookingDayRatio(May(3), May(6), u"", kOwner, units));
  EXPECT_EQ(units, 0);
  EXPECT_EQ(database->GetEMResourceBookingDefaultPriceItemCode(u"NITE2", kOwner, May(5), 0),
            u"R2");
  // The row's end date is stored as midnight, yet 9:00 on 31 May still finds R2: the last day
  // counts in full. On 1 June no row applies and no item is returned.
  EXPECT_EQ(database->GetEMResourceBookingDefaultPriceItemCode(u"NITE2", kOwner, May(31, 9), 0),
            u"R2");
  EXPECT_EQ(database->GetEMResourceBookingDefaultPriceItemCode(u"NITE2", kOwner, June(1), 0),
            u"");
}

// The check wants every day of the asked range covered by some price row. It returns false for a
// hole and raises for a row whose dates are reversed.
TEST_F(ResourcePrices, ThePriceListCheckFindsMissingDaysAndRefusesAReversedRow) {
  // Nothing covers 11 June. The text lists the ranges that do exist, one to a line, not the day
  // that is missing.
  Group(u"GAP", 1);
  Price(u"GAP", June(1), June(10), u"R1");
  Price(u"GAP", June(12), June(30), u"R1");
  // The second row starts the day after the first one ends. That counts as unbroken because both
  // end dates cover their whole day.
  Group(u"FULL", 1);
  Price(u"FULL", June(1), June(10), u"R1");
  Price(u"FULL", June(11), June(30), u"R1");
  String text;
  EXPECT_FALSE(database->IsResourceGroupPriceSetupOK(u"GAP", kOwner, June(1), June(30), text));
  EXPECT_EQ(text, DateToStr(June(1)) + u" - " + DateToStr(June(10)) + u"\n" +
                      DateToStr(June(12)) + u" - " + DateToStr(June(30)));
  EXPECT_TRUE(database->IsResourceGroupPriceSetupOK(u"FULL", kOwner, June(1), June(30), text));
  // The rows must reach both ends of the range: asking from 31 May fails at the front, asking to 5
  // July at the back.
  EXPECT_FALSE(database->IsResourceGroupPriceSetupOK(u"FULL", kOwner, May(31), June(30), text));
  EXPECT_FALSE(database->IsResourceGroupPriceSetupOK(u"FULL", kOwner, June(1), EncodeDate(2026, 7, 5), text));

  // From 20 June to 5 June. Such a row is reported by an exception that names the group, its
  // description and the two dates, instead of being treated as a gap.
  Group(u"BACK", 1);
  Price(u"BACK", June(20), June(5), u"R1");
  const String message = RaisedMessage(
      [&] { database->IsResourceGroupPriceSetupOK(u"BACK", kOwner, June(1), June(30), text); });
  EXPECT_NE(message.find(u"BACK - Flokkur er ekki rétt.\nDagsetning frá er á eftir dagsetningu "
                         u"til (" + DateToStr(June(20)) + u" - " + DateToStr(June(5)) + u")"),
            String::npos)
      << ToUtf8(message);
}

// Stores 1 to 10 June in three tables and puts the same ranges to each one's overlap check.
TEST_F(ResourcePrices, RangesThatOnlyTouchDoNotOverlap) {
  Group(u"OVER", 1);
  const int32_t first = Price(u"OVER", June(1), June(10), u"R1");
  Add(IDTABLEEMRESOURCEAVAILABILITY, {{u"OwnerRecordId", I(kOwner)}, {u"GroupId", S(u"OVER")},
                                      {u"DateFrom", Variant::Date(June(1))},
                                      {u"DateTo", Variant::Date(June(10))}});
  // Hotel-room prices are not tied to an owner and a group but to a room-options row, here id 3,
  // which is why their check takes that id alone.
  Add(IDTABLEEMHOTELROOMPRICES, {{u"HotelroomOptionsSelectionRecId", I(3)},
                                 {u"FromDate", Variant::Date(June(1))},
                                 {u"ToDate", Variant::Date(June(10))}});
  // A range that starts on 10 June or ends on 1 June only touches the stored one. One day further
  // in, from 9 June or to 2 June, it overlaps, as do a range around the stored one and a range
  // inside it.
  struct Case {
    TDateTime from, to;
    bool overlaps;
  } cases[] = {
      {June(10), June(20), false}, {June(9), June(20), true}, {May(20), June(1), false},
      {May(20), June(2), true},    {May(20), June(30), true}, {June(3), June(4), true},
  };
  for (const Case& c : cases) {
    // The 0 stands for no row to leave out, as when a new row is checked.
    EXPECT_EQ(database->EMResourcePricesDatesIntersect(kOwner, u"OVER", 0, c.from, c.to),
              c.overlaps)
        << c.from;
    EXPECT_EQ(database->EMResourceAvailabilityDatesIntersect(kOwner, u"OVER", 0, c.from, c.to),
              c.overlaps)
        << c.from;
    EXPECT_EQ(database->EMHotelRoomPricesDatesIntersect(3, 0, c.from, c.to), c.overlaps)
        << c.from;
  }
  // 3 to 4 June overlapped in the cases above. Naming the stored row's own id leaves nothing to
  // collide with, so a row can be edited within its own dates.
  EXPECT_FALSE(database->EMResourcePricesDatesIntersect(kOwner, u"OVER", first, June(3), June(4)));
}

// A plain group answers with its count, 4. One with dated availability answers from its rows, and
// its count of 9 must never show up.
TEST_F(ResourcePrices, AvailabilityIsTheGroupCountOrTheDatedRowOfNoResource) {
  Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"DATED")}, {u"OwnerRecordId", I(kOwner)},
                               {u"DatePeriodAvailability", Variant::Boolean(true)},
                               {u"Count", I(9)}});
  // Each row covers ten days, from the given day to nine days later: 1 to 10 June and 11 to 20
  // June.
  const auto row = [&](const char16_t* resource, int day, int availability) {
    Add(IDTABLEEMRESOURCEAVAILABILITY,
        {{u"OwnerRecordId", I(kOwner)}, {u"GroupId", S(u"DATED")}, {u"ResourceCode", S(resource)},
         {u"DateFrom", Variant::Date(June(day))}, {u"DateTo", Variant::Date(June(day + 9))},
         {u"Availability", I(availability)}});
  };
  // Room 101's own row comes first and covers 3 June too. The expected 5 shows that rows naming a
  // resource are passed over.
  row(u"101", 1, 1);
  row(u"", 1, 5);
  row(u"", 11, 6);
  EXPECT_EQ(database->GetEMResourceAvailability(u"NITE1", kOwner, June(3)), 4);
  EXPECT_EQ(database->GetEMResourceAvailability(u"DATED", kOwner, June(3)), 5);
  EXPECT_EQ(database->GetEMResourceAvailability(u"DATED", kOwner, June(12)), 6);
  // No dated row reaches 25 June, so the answer is 0 and does not fall back on the group's count.
  // An unknown group gives 0 as well.
  EXPECT_EQ(database->GetEMResourceAvailability(u"DATED", kOwner, June(25)), 0);
  EXPECT_EQ(database->GetEMResourceAvailability(u"NONE", kOwner, June(3)), 0);
}

// Gives booking B1 three price rows and B2 one with the same currency and rate. The B2 row is
// there to show that an update goes by booking number and not by currency.
class BookingPriceExchange : public ResourcePrices {
 protected:
  BookingPriceExchange() {
    for (int i = 0; i < 3; ++i) {
      Add(IDTABLEEMRESOURCEBOOKINGPRICES,
          {{u"BookingNumber", S(u"B1")}, {u"ResourceBookingRecID", I(40 + i)},
           {u"CurrencyCode", S(u"USD")}, {u"Exchange", Variant::Double(120)}});
    }
    Add(IDTABLEEMRESOURCEBOOKINGPRICES, {{u"BookingNumber", S(u"B2")},
                                         {u"CurrencyCode", S(u"USD")},
                                         {u"Exchange", Variant::Double(120)}});
  }
  // Booking number, currency code and exchange of every price row in record order.
  std::vector<String> Rows() {
    // Reads through a table of its own, so the result does not depend on where the table used for
    // the update stands.
    std::unique_ptr<TvqTable> rows =
        database->Factory(IDTABLEEMRESOURCEBOOKINGPRICES, u"COMPANY");
    rows->Open();
    std::vector<String> result;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      result.push_back(rows->vqFieldByName(u"BookingNumber")->GetAsString() + u" " +
                       rows->vqFieldByName(u"CurrencyCode")->GetAsString() + u" " +
                       rows->vqFieldByName(u"Exchange")->GetAsString());
    }
    return result;
  }
};

// First makes the update fail halfway and expects the rows unchanged, then runs it twice without
// trouble.
TEST_F(BookingPriceExchange, EveryPriceRowOfTheBookingTakesTheNewRateOrNoneDoes) {
  const std::vector<String> before = Rows();
  // The hook has to sit on the very table object the update posts through, which is why it is
  // taken from the database and not created here.
  TvqTable& prices = tables::EMResourceBookingPricesTable(*database);
  int posts = 0;
  prices.BeforePost = [&](DataSetCore&) {
    // Fails on the second row, when the first has already been posted with the new rate. Failing
    // on the first would not show that earlier rows are rolled back.
    if (++posts == 2) throw Exception(u"injected");
  };
  EXPECT_THROW(database->UpdateEMResourceBookingPricesExchange(u"B1", u"EUR", 140, u"USD", 120),
               Exception);
  // Removed before the updates that must succeed. The hook holds a reference to the local counter
  // and must not outlive this test.
  prices.BeforePost = nullptr;
  EXPECT_EQ(Rows(), before);

  // This call changes the rate from 120 to 130 and leaves the currency alone, as the next one
  // names USD and 130 as the old values. After both, the three B1 rows stand at EUR 140 and B2
  // still at USD 120.
  database->UpdateEMResourceBookingPricesExchange(u"B1", u"", 130, u"USD", 120);
  database->UpdateEMResourceBookingPricesExchange(u"B1", u"EUR", 140, u"USD", 130);
  EXPECT_EQ(Rows(), (std::vector<String>{u"B1 EUR 140", u"B1 EUR 140", u"B1 EUR 140",
                                         u"B2 USD 120"}));
  // The booking rows of B1 were numbered 40 to 42, so 41 has a price row and 44 has none.
  EXPECT_TRUE(database->HasEMResourceBookingPrices(41));
  EXPECT_FALSE(database->HasEMResourceBookingPrices(44));
}

}  // namespace
}  // namespace brennic::test
