// The resource booking's prices from its price lines or its group's price list, prices set by
// hand and carried through the booking's currency, the post's price lines and postfix, a post
// that fails half-way, and the display values of a row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/booking_total_stand_ins.h"
#include "companydb/event_booking_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "support/raised_message.h"
#include "tables/em/booking_tables.h"
#include "tables/em/resource_group_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;
using test_support::I;
using test_support::S;

// Tests how a booked resource gets its prices and shows itself on screen. The fixture seeds items,
// a price list and two bookings, one in local money and one in dollars; Row stores a booking row,
// and At opens the booking table on it with the display fields active. A case then sets fields,
// reads what was recalculated, and after a post lets Lines or a table tell what was stored. The
// post rewrites price lines when the table was opened with writePrices. PriceMay gives a day of
// May 2026 with hours as a fraction, so 14 hours add 14/24.
TDateTime PriceMay(int day, double hours = 0) { return EncodeDate(2026, 5, day) + hours / 24; }

// Price lines whose writes fail while the switch is on.
bool failResourceBookingPriceLines = false;
// Stands in for the price line table during the failing post; it refuses before the base call, so
// no line is stored. The switch is global since the booking's post creates this table itself.
class PriceLinesFailingPost : public TTableEMResourceBookingPrices {
 protected:
  void InternalPost() override {
    if (failResourceBookingPriceLines) throw Exception(u"price line refused");
    TTableEMResourceBookingPrices::InternalPost();
  }
};

// Items R1 (10 000 with tax, 8 000 without, 12 000 at the second level, cost 4 000 and 3 200)
// and R2 (13 000). Hotel H1 with the group G priced R1 from 1 to 4 May and R2 from 5 May on,
// and the group BARE without price rows. Booking B1 in the local currency (ISK) with its counter
// at 6, BU in dollars at 125.
class ResourceBookingPrices : public EventBookingTest {
 public:
  // G and BARE differ only in the price list: both have price type 1 and the same colour, but BARE
  // gets no rows there. Neither item has a dollar price, so a booking in dollars must convert.
  ResourceBookingPrices() {
    database->SetGeCtrlString(kCompanyCurrencyCode, u"ISK");
    AddCurrency(u"ISK", 2);
    AddCurrency(u"USD", 2);
    AddRate(u"USD", PackDateRec(2020, 1, 1), {.sell = 125});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"R1")},
                         {u"UnitPrice1", Variant::Double(8000)},
                         {u"UnitPrice1WithTax", Variant::Double(10000)},
                         {u"UnitPrice2WithTax", Variant::Double(12000)},
                         {u"CostPrice", Variant::Double(3200)},
                         {u"CostPriceWTax", Variant::Double(4000)}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"R2")}, {u"UnitPrice1WithTax", Variant::Double(13000)}});
    h1 = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H1")}, {u"OwnerType", I(1)}});
    for (const char16_t* group : {u"G", u"BARE"}) {
      Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(group)},
                                   {u"OwnerRecordId", I(h1)},
                                   {u"ResourcePriceType", I(1)},
                                   {u"Color", I(0x112233)}});
    }
    // The two periods meet without overlap, 1 to 4 May and 5 to 31 May, so a booking that runs
    // from the 4th into the 5th takes one line from each.
    for (const auto& [from, to, item] : {std::tuple{PriceMay(1), PriceMay(4), u"R1"},
                                         std::tuple{PriceMay(5), PriceMay(31), u"R2"}}) {
      Add(IDTABLEEMRESOURCEPRICES, {{u"OwnerRecordId", I(h1)},
                                    {u"GroupID", S(u"G")},
                                    {u"DateFrom", Variant::Date(from)},
                                    {u"DateTo", Variant::Date(to)},
                                    {u"ItemCode", S(item)}});
    }
    b1 = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")},
                                {u"BookingType", I(2)},
                                {u"Name", S(u"Fundur")},
                                {u"CurrencyCode", S(u"ISK")},
                                {u"Exchange", Variant::Double(1)},
                                {u"ReservedResources", I(10)}});
    // The counter belongs to B1 by record id; at 6, the next postfix drawn is 007.
    Add(IDTABLEEMBOOKINGCONTROL,
        {{u"EventBookingRecordId", I(b1)}, {u"CurrentResourceBookingNumber", I(6)}});
    Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"BU")},
                           {u"BookingType", I(2)},
                           {u"CurrencyCode", S(u"USD")},
                           {u"Exchange", Variant::Double(125)}});
  }
  // A group booking of 2 of group from 1 May 14:00 to 3 May 12:00.
  int32_t Row(const char16_t* booking = u"B1", const char16_t* group = u"G") {
    return Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(booking)},
                                          {u"BookingNumberPostfix", S(u"001")},
                                          {u"GroupId", S(group)},
                                          {u"ResourceOwnerRecId", I(h1)},
                                          {u"DateFrom", Variant::Date(PriceMay(1, 14))},
                                          {u"DateTo", Variant::Date(PriceMay(3, 12))},
                                          {u"NumberOfResourcesReserved", I(2)},
                                          {u"ResourceLinkMasterRecId", I(-1)}});
  }
  // The line gets neither item nor dates. Lines therefore shows it with an empty item and
  // 30.00-30.00, as day zero of TDateTime is 30 December 1899 at midnight.
  void PriceLine(int32_t row, double withTax, double curWithTax) {
    Add(IDTABLEEMRESOURCEBOOKINGPRICES, {{u"ResourceBookingRecID", I(row)},
                                         {u"PriceWithTax", Variant::Double(withTax)},
                                         {u"CurAmountWithTax", Variant::Double(curWithTax)}});
  }
  // Booking type and the switch for rewriting price lines are set before the table gets its
  // database and opens, so it is built by hand and not by the factory.
  std::unique_ptr<TTableEMResourceBooking> Table(BT type = BT::_cbEMEtEvent,
                                                 bool writePrices = false) {
    auto table = std::make_unique<TTableEMResourceBooking>();
    table->BookingType = type;
    table->UpdateResourceBookingPricesTable = writePrices;
    table->SetDatabase(database.get());
    table->Open();
    // As a screen shows them.
    for (const char16_t* shown : {u"UnitPriceWithTax", u"CostPriceWithTax", u"CurAmountWithTax",
                                  u"TotalAmountWithTax", u"ExtraDesc", u"LabelColorEx", u"Caption",
                                  u"ResourceBookingNumber", u"TimeFrom", u"TimeTo", u"EventName"}) {
      // Calculated fields must be active to be worked out, so those the tests read are switched on
      // here, before any row is found.
      table->vqFieldByName(shown, true)->SetActive(true);
    }
    return table;
  }
  std::unique_ptr<TTableEMResourceBooking> At(int32_t row, BT type = BT::_cbEMEtEvent,
                                              bool writePrices = false) {
    auto table = Table(type, writePrices);
    EXPECT_TRUE(table->GotoRecord(row));
    return table;
  }
  static double Value(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field, true)->GetAsFloat();
  }
  static String Text(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field, true)->GetAsString();
  }
  static void Set(TvqTable& table, const char16_t* field, const Variant& value) {
    table.vqFieldByName(field, true)->SetAsVariant(value);
  }
  // The row's price lines as "item from-to with-tax/without-tax cur-with-tax", dates as d.hh.
  std::vector<String> Lines(int32_t row) {
    std::unique_ptr<TvqTable> lines = database->Factory(IDTABLEEMRESOURCEBOOKINGPRICES, u"COMPANY");
    // Index 1 begins with the booking row's id, so a range from the id to itself holds just this
    // row's lines.
    lines->SetIndexNumber(1);
    lines->SetRange({I(row)}, {I(row)});
    std::vector<String> result;
    const auto day = [&](const char16_t* field) {
      return FormatDateTime(u"d.hh", lines->vqFieldByName(field)->GetAsDateTime());
    };
    for (lines->First(); !lines->Eof(); lines->Next()) {
      result.push_back(Text(*lines, u"ItemCode") + u" " + day(u"DateFrom") + u"-" + day(u"DateTo") +
                       u" " + Text(*lines, u"PriceWithTax") + u"/" +
                       Text(*lines, u"PriceWithoutTax") + u" " + Text(*lines, u"CurAmountWithTax"));
    }
    return result;
  }
  int32_t Reserved(const char16_t* booking) {
    std::unique_ptr<TvqTable> table = database->Factory(IDTABLEEMBOOKING, u"COMPANY");
    table->SetIndexNumber(1);
    EXPECT_TRUE(table->Findkey({S(booking)}));
    return table->vqFieldByName(u"ReservedResources")->GetAsInteger();
  }

  int32_t h1 = 0, b1 = 0;
};

// The cases run in order on one database, and each adds its own row so that price lines do not
// mix. The counter of B1 is left alone by all but the postfix case, which counts on finding it at
// 6.
TEST_F(ResourceBookingPrices, PricesAndTheirLines) {
  const struct {
    const char* name;
    std::function<void(ResourceBookingPrices&)> check;
  } cases[] = {
      {"price lines show their average until the price level changes; then the price list, "
       "unless a price was set by hand",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         t.PriceLine(row, 100, 1);
         t.PriceLine(row, 200, 2);
         auto table = t.At(row);
         // Lines win over the price list: (100 + 200) / 2 = 150 and (1 + 2) / 2 = 1.5, although
         // the list has 10000 for R1.
         EXPECT_EQ(Value(*table, u"UnitPriceWithTax"), 150);
         EXPECT_EQ(Value(*table, u"CurAmountWithTax"), 1.5);
         table->Edit();
         // PriceGroup counts from 0, so 1 picks the second price, 12000, and the lines no longer
         // count.
         Set(*table, u"PriceGroup", I(1));
         EXPECT_EQ(Value(*table, u"UnitPriceWithTax"), 12000) << "the second level of R1";
         Set(*table, u"UnitPriceWithTax", Variant::Double(5000));
         // Back at the first level the list would give 10000, yet the price set by hand stays.
         Set(*table, u"PriceGroup", I(0));
         EXPECT_EQ(Value(*table, u"UnitPriceWithTax"), 5000);
         table->Cancel();
       }},
      {"a unit price set by hand goes into the currency amount and back",
       [](ResourceBookingPrices& t) {
         auto table = t.At(t.Row(u"BU"));
         table->Edit();
         Set(*table, u"UnitPriceWithTax", Variant::Double(12500));
         // 12500 / 125 = 100 dollars. The unit price is read again afterwards to see that the way
         // through the currency did not alter it; the other way, 200 * 125 = 25000.
         EXPECT_EQ(Value(*table, u"CurAmountWithTax"), 100);
         EXPECT_EQ(Value(*table, u"UnitPriceWithTax"), 12500);
         Set(*table, u"CurAmountWithTax", Variant::Double(200));
         EXPECT_EQ(Value(*table, u"UnitPriceWithTax"), 25000);
         table->Cancel();
       }},
      {"without lines the price list prices the row; a hotel row gets none",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         EXPECT_EQ(Value(*t.At(row), u"UnitPriceWithTax"), 10000);
         EXPECT_EQ(Value(*t.At(row), u"CostPriceWithTax"), 4000);
         EXPECT_EQ(Value(*t.At(row, BT::_cbEMEtHotelBooking), u"UnitPriceWithTax"), 0);
       }},
      {"a post that does not rewrite the lines leaves them",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         t.PriceLine(row, 100, 1);
         auto table = t.At(row);
         table->Edit();
         // The count goes from 2 to 3, but the table was opened without writePrices, so the line
         // of 100 stays as it was.
         Set(*table, u"NumberOfResourcesReserved", I(3));
         table->Post();
         EXPECT_EQ(t.Lines(row), std::vector<String>{u" 30.00-30.00 100/0 1"});
       }},
      {"the written lines keep within the row's period, one per crossed price",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         auto table = t.At(row, BT::_cbEMEtEvent, true);
         table->Edit();
         // 3 May 14:00 to 6 May 12:00 crosses both periods. Each line is cut to the overlap: R1
         // from the row's start to the 4th, R2 from the 5th to the row's end.
         Set(*table, u"DateFrom", Variant::Date(PriceMay(3, 14)));
         Set(*table, u"DateTo", Variant::Date(PriceMay(6, 12)));
         table->Post();
         EXPECT_EQ(t.Lines(row), (std::vector<String>{u"R1 3.14-4.00 10000/8000 10000",
                                                      u"R2 5.00-6.12 13000/0 13000"}));
       }},
      {"a dollar booking converts the local price of an item without a dollar price",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row(u"BU");
         auto table = t.At(row, BT::_cbEMEtEvent, true);
         table->Edit();
         // A post without a change is enough to write the lines. R1 keeps its local 10000/8000,
         // and 10000 / 125 gives the 80 in dollars.
         table->Post();
         EXPECT_EQ(t.Lines(row), std::vector<String>{u"R1 1.14-3.12 10000/8000 80"});
       }},
      {"a price list without prices gives one zero line and marks the prices manual",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row(u"B1", u"BARE");
         auto table = t.At(row, BT::_cbEMEtEvent, true);
         table->Edit();
         table->Post();
         // One line covers the whole period of the row, with no item and prices of 0; the mark is
         // then read from a fresh table, as stored.
         EXPECT_EQ(t.Lines(row), std::vector<String>{u" 1.14-3.12 0/0 0"});
         EXPECT_TRUE(t.At(row)->Obj()->PriceManuallyChanged()->GetAsBoolean());
       }},
      {"the postfix is drawn when the row is inserted, not again when it is edited",
       [](ResourceBookingPrices& t) {
         auto table = t.Table();
         table->IncBookingNumberPostfix = true;
         table->BookingNumber = u"B1";
         table->Insert();
         table->Obj()->BookingNumber()->SetAsString(u"B1");
         table->Obj()->GroupId()->SetAsString(u"G");
         table->Obj()->ResourceOwnerRecId()->SetAsInteger(t.h1);
         table->Post();
         // Two further posts would bring the postfix to 009 if edits drew one as well; it stays
         // 007.
         for (int edit = 0; edit < 2; ++edit) {
           table->Edit();
           Set(*table, u"NumberOfResourcesReserved", I(edit + 1));
           table->Post();
         }
         EXPECT_EQ(table->Obj()->BookingNumberPostfix()->GetAsString(), u"007");
         // With false the call looks at the next number without taking it: it answers 8 here, and
         // the post below still draws 008.
         EXPECT_EQ(t.database->GetNextEMResourceBookingNumber(u"B1", false), 8);
         table->Edit();
         table->Obj()->BookingNumberPostfix()->SetAsString(u"");
         table->Post();
         EXPECT_EQ(table->Obj()->BookingNumberPostfix()->GetAsString(), u"008")
             << "an empty postfix is drawn";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(*this);
  }
}

// The changes act as the fields are set; no post is made. The row runs from 1 May 14:00 to 3 May
// 12:00. An end of 28 April 9:00 lies on an earlier day, so its day becomes 1 May and 9:00 stays;
// an end of 1 May 9:00 is on the start's day already and becomes 14:00.
TEST_F(ResourceBookingPrices, AChangedGroupOrPeriodKeepsTheRowInOrder) {
  const struct {
    const char* name;
    std::function<void(TTableEMResourceBooking&)> change;
    const char16_t* field;
    double expected;
  } cases[] = {
      {"a row without colour takes its new group's",
       [](TTableEMResourceBooking& row) { Set(row, u"GroupId", S(u"BARE")); }, u"LabelColor",
       0x112233},
      {"a row with a colour keeps it",
       [](TTableEMResourceBooking& row) {
         // Set before the group, so the group's colour meets a row that already has one.
         Set(row, u"LabelColor", I(5));
         Set(row, u"GroupId", S(u"BARE"));
       },
       u"LabelColor", 5},
      {"an end on a day before the start moves to the start's day at its own time",
       [](TTableEMResourceBooking& row) { Set(row, u"DateTo", Variant::Date(PriceMay(1, 9) - 3)); },
       u"DateTo", PriceMay(1, 9)},
      {"an end before the start on the same day becomes the start",
       [](TTableEMResourceBooking& row) { Set(row, u"DateTo", Variant::Date(PriceMay(1, 9))); },
       u"DateTo", PriceMay(1, 14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = At(Row());
    table->Edit();
    c.change(*table);
    TvqField* field = table->vqFieldByName(c.field, true);
    // The colour is stored as its text in this company's dictionary.
    const double value = String(c.field) == u"LabelColor" ? StrToIntDef(field->GetAsString(), -1)
                                                          : field->GetAsDateTime();
    EXPECT_NEAR(value, c.expected, 1e-9);
    table->Cancel();
  }
}

// The row, its remark, its price lines and the booking's reserved count are each read again after
// the failure. All four must be as before, so what the post had done by then has to be undone
// together.
TEST_F(ResourceBookingPrices, APostFailingAtThePriceLinesLeavesEverything) {
  RegisterStandInClass<PriceLinesFailingPost>(u"_TTableEMResourceBookingPrices",
                                              IDTABLEEMRESOURCEBOOKINGPRICES);
  struct Restore {
    ~Restore() {
      failResourceBookingPriceLines = false;
      RegisterTableClasses();
    }
  } restore;
  const int32_t row = Row();
  PriceLine(row, 100, 1);
  const int32_t reservedBefore = Reserved(u"B1");
  {
    auto table = At(row, BT::_cbEMEtEvent, true);
    table->Edit();
    Set(*table, u"NumberOfResourcesReserved", I(5));
    Set(*table, u"ExtraDesc", S(u"Athugasemd"));
    failResourceBookingPriceLines = true;
    EXPECT_NE(RaisedMessage([&] { table->Post(); }).find(u"price line refused"), String::npos);
    failResourceBookingPriceLines = false;
    table->Cancel();
  }
  auto again = At(row);
  EXPECT_EQ(again->Obj()->NumberOfResourcesReserved()->GetAsInteger(), 2);
  // A finished post would have left the R1 line of the price list here instead of the old one.
  EXPECT_EQ(Lines(row), std::vector<String>{u" 30.00-30.00 100/0 1"});
  EXPECT_EQ(Text(*again, u"ExtraDesc"), u"");
  EXPECT_EQ(Reserved(u"B1"), reservedBefore);
}

// Each byte c becomes c - c / 255 * 80, rounded: 87.84 gives 88, which is 0x58, and 0 stays 0. The
// bytes do not affect one another, so grey stays grey.
TEST(ResourceBookingColours, TheDarkenedColourOfEachByte) {
  EXPECT_EQ(DarkenedLabelColor(0x808080), 0x585858);  // 128 - 128/255*80 = 87.84
  EXPECT_EQ(DarkenedLabelColor(0xFFFFFF), 0xAFAFAF);  // 255 - 80
  EXPECT_EQ(DarkenedLabelColor(0x0000FF), 0x0000AF) << "red stays in the low byte";
}

TEST_F(ResourceBookingPrices, DisplayValues) {
  const struct {
    const char* name;
    std::function<void(ResourceBookingPrices&)> check;
  } cases[] = {
      {"a booking colour of 0 shows grey, the group's colour when asked",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         EXPECT_EQ(Value(*t.At(row), u"LabelColorEx"), 0x808080);
         auto table = t.Table();
         // Asked for before the row is found, so that the row's colour is worked out with the
         // setting on.
         table->DisplayResourceGroupColor = true;
         ASSERT_TRUE(table->GotoRecord(row));
         EXPECT_EQ(Value(*table, u"LabelColorEx"), 0x112233);
       }},
      {"the row number joins booking and postfix, or is the booking's alone",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         auto table = t.At(row);
         EXPECT_EQ(Text(*table, u"ResourceBookingNumber"), u"B1/001");
         EXPECT_EQ(Text(*table, u"Caption"), u"(2) Fundur - B1/001");
         table->Edit();
         // IncBookingNumberPostfix is off here, so the post leaves the emptied postfix empty and
         // draws none.
         table->Obj()->BookingNumberPostfix()->SetAsString(u"");
         table->Post();
         EXPECT_EQ(Text(*table, u"ResourceBookingNumber"), u"B1");
       }},
      {"a job request without job or request keeps the first caption",
       [](ResourceBookingPrices& t) {
         EXPECT_EQ(Text(*t.At(t.Row(), BT::_cbEMEtJobRequest), u"Caption"), u"(2) Fundur - B1/001");
       }},
      {"a time of day shows, a whole day shows none",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         auto table = t.At(row);
         EXPECT_EQ(Text(*table, u"TimeFrom"), u"14:00");
         table->Edit();
         // PriceMay(1) has no hours, so it stands for the whole day; DateTo still has its 12:00.
         table->Obj()->DateFrom()->SetAsDateTime(PriceMay(1));
         table->Post();
         EXPECT_EQ(Text(*table, u"TimeFrom"), u"");
         EXPECT_EQ(Text(*table, u"TimeTo"), u"12:00");
       }},
      {"a hotel row with fewer linked than reserved shows the unallocated and darkens",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         auto table = t.Table(BT::_cbEMEtHotelBooking);
         table->ShowAllocatedResources = true;
         // No link count is set yet, so 0 of 2 are linked: the caption says so and the grey
         // 0x808080 darkens to 0x585858. With 2 of 2 both go back to the plain form.
         ASSERT_TRUE(table->GotoRecord(row));
         EXPECT_EQ(Text(*table, u"Caption"), u"Óúthlutað - Bókun: Fundur - B1 - Fjöldi: 2");
         EXPECT_EQ(Value(*table, u"LabelColorEx"), 0x585858);
         table->Edit();
         table->Obj()->ResourceLinkCount()->SetAsInteger(2);
         table->Post();
         EXPECT_EQ(Text(*table, u"Caption"), u"Fundur - B1");
         EXPECT_EQ(Value(*table, u"LabelColorEx"), 0x808080);
       }},
      // Last: its request names the booking's job from here on.
      {"a request's status gives the colour its status group names, else the fixed one",
       [](ResourceBookingPrices& t) {
         const int32_t row = t.Row();
         // The status is matched to the group's code as text: status 2 finds group 2 and its
         // colour 77, while status 3 has no group and gets the fixed colour.
         t.Add(IDTABLEGEGROUPS, {{u"GroupType", I(66)}, {u"Group", S(u"2")}, {u"Color", I(77)}});
         const int32_t request =
             t.Add(IDTABLEGEREQUEST,
                   {{u"RequestType", I(1)}, {u"RequestId", S(u"B1")}, {u"Status", I(2)}});
         // Opens the table anew on each call, so no colour from the earlier status can remain.
         const auto colour = [&] {
           auto table = t.Table();
           table->DisplayGeRequestColor = true;
           EXPECT_TRUE(table->GotoRecord(row));
           return table->vqFieldByName(u"LabelColorEx", true)->GetAsInteger();
         };
         EXPECT_EQ(colour(), 77);
         std::unique_ptr<TvqTable> requests = t.database->Factory(IDTABLEGEREQUEST, u"COMPANY");
         ASSERT_TRUE(requests->Findkey({I(request)}));
         requests->Edit();
         Set(*requests, u"Status", I(3));
         requests->Post();
         EXPECT_EQ(colour(), 0x00FF00) << "lime";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(*this);
  }
}

}  // namespace
}  // namespace brennic::test
