// The course catalogue and the event tables around bookings of the old sample company through the
// upgrade: every row reads back through its class as before, the course shows its five extra
// texts, and the booking-period cache counts the same days from the slot rows.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/course_tables.h"
#include "tables/em/hotel_room_tables.h"
#include "upgrade/rows_through_class.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Opens the same company twice, as it was before the upgrade and as it is after, and compares the
// rows class by class. The number beside each class is its expected row count, so a row added to
// the sample needs its count raised here. The checks that follow read calculated figures and texts
// from the upgraded company.
TEST(EventSchedulesSample, TheRowsReadBackThroughTheirClassesAsTheyWere) {
  const TestInstallation original =
      TestInstallation::CopyOfCompany(SharedUpgradedSample().before, u"FORN");
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase before, after;
  ConnectToCompany(before, original, u"FORN");
  ConnectToCompany(after, upgraded, u"FORN");
  ExpectSameRowsThroughClasses(
      before, after,
      {
          {u"_TTableEMCourses", 1},           {u"_TTableEMCourseMaterial", 1},
          {u"_TTableEMCourseSemester", 2},    {u"_TTableEMCourseStudents", 2},
          {u"_TTableEMBookingSchedule", 2},   {u"_TTableEMParticipantsSchedule", 2},
          {u"_TTableEMWaitingList", 3},       {u"_TTableEMReservation", 1},
          {u"_TTableEMResourceReservation", 2}, {u"_TTableEMResourceAvailability", 2},
          {u"_TTableEMResourcePrices", 2},    {u"_TTableEMResourceLink", 1},
          {u"_TTableEMResourceBookingPeriods", 3},
          {u"_TTableEMHotelroomOptionsSelection", 1}, {u"_TTableEMIncludedRoomOptions", 1},
          {u"_TTableEMRoomOptionsLinks", 1},  {u"_TTableEMHotelroomPrices", 2},
          {u"_TTableEMBookingSaleLines", 5},  {u"_TTableEMInvoices", 2},
          {u"_TTableEMHotelroomBookings", 2},
      });

  // The event's lines on the event invoices show the invoices' numbers and their totals.
  auto lines = after.Factory<TTableEMBookingSaleLines>();
  // The figures are switched on before the walk so that they are filled for each row it reaches.
  for (TvqField* figure : {lines->InvoiceNumber(), lines->NetAmountWithTax(), lines->Total()}) {
    figure->SetActive(true);
  }
  std::vector<String> invoiced;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    // Lines with a status below 3 are left out; two of the five sale lines remain.
    if (lines->Obj()->InvoiceStatus()->GetAsInteger() < 3) continue;
    invoiced.push_back(lines->InvoiceNumber()->GetAsString() + u" " +
                       lines->NetAmountWithTax()->GetAsString() + u" " +
                       lines->Total()->GetAsString());
  }
  // Each entry is invoice number, amount with tax and total: 2480 is 2000 with 24% tax added.
  EXPECT_EQ(invoiced, (std::vector<String>{u"9001 2480 2000", u"9002 2480 2000"}));

  // The room price item and the item with an attachment item read back as they were, and the
  // price periods show the room price with its class-7 fee.
  const auto items = [](TvqDefaultDatabase& company) {
    std::vector<String> rows;
    auto table = company.Factory(IDTABLEINITEMS, u"COMPANY");
    for (table->First(); !table->Eof(); table->Next()) {
      const String code = table->vqFieldByName(u"ItemCode")->GetAsString();
      if (code != u"GIST" && code != u"GISTGJ" && code != u"MORG" && code != u"MORGV") continue;
      String row;
      for (int i = 0; i < table->vqFieldCount(); ++i) {
        row += table->vqFields(i)->FieldName() + u"=" + table->vqFields(i)->GetAsString() + u";";
      }
      rows.push_back(row);
    }
    return rows;
  };
  // The count is checked first, since two empty lists would also be equal.
  EXPECT_EQ(items(after).size(), 4u);
  EXPECT_EQ(items(after), items(before));
  auto periods = after.Factory<TTableEMHotelroomPrices>();
  using Price = TTableEMHotelroomPrices;
  for (const Price::PriceField field :
       {Price::kUnitPrice1WithHotelStayFee, Price::kUnitPrice1WithTaxWithHotelStayFee}) {
    periods->Price(field)->SetActive(true);
  }
  std::vector<String> roomPrices;
  for (periods->First(); !periods->Eof(); periods->Next()) {
    roomPrices.push_back(periods->Price(Price::kUnitPrice1WithHotelStayFee)->GetAsString() + u" " +
                         periods->Price(Price::kUnitPrice1WithTaxWithHotelStayFee)->GetAsString());
  }
  // Both periods show the same pair, the price without tax and then with tax, each with the fee
  // included.
  EXPECT_EQ(roomPrices, (std::vector<String>{u"10300 11400", u"10300 11400"}));

  auto courses = after.Factory<TTableEMCourses>();
  // Text 0 has its own accessor, ExtraDesc; the others are reached by their index. The checks
  // below split the same way: "Lysing" for text 0, then "Texti 1", "Texti 2" and so on.
  for (size_t i = 0; i < TTableEMCourses::kExtraTextCount; ++i) {
    (i == 0 ? courses->ExtraDesc() : courses->ExtraText(i))->SetActive(true);
  }
  courses->SetIndexNumber(1);
  ASSERT_TRUE(courses->Findkey({Variant::Str(u"NAM1")}));
  EXPECT_EQ(courses->ExtraDesc()->GetAsString(), u"Lysing");
  for (size_t i = 1; i < TTableEMCourses::kExtraTextCount; ++i) {
    EXPECT_EQ(courses->ExtraText(i)->GetAsString(), u"Texti " + IntToStr(static_cast<int>(i)));
  }
}

// Asks both companies for the same periods and holds the upgraded answer against a fixed figure
// and against the old company's answer. The first two periods both last nine hours, yet count as 1
// and 0.8 days, so the result depends on where the hours fall in the day and not just on their
// length.
TEST(EventSchedulesSample, ThePeriodCacheCountsTheSameDaysAfterTheUpgrade) {
  const TestInstallation original =
      TestInstallation::CopyOfCompany(SharedUpgradedSample().before, u"FORN");
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase before, after;
  ConnectToCompany(before, original, u"FORN");
  ConnectToCompany(after, upgraded, u"FORN");
  // A date is a whole number of days and the time its fraction, so day + 8.0 / 24 is 08:00 on 1
  // March and day + 1 + 12.0 / 24 is noon on 2 March. The .0 matters: 8 / 24 in integers is 0.
  const TDateTime day = EncodeDate(2016, 3, 1);
  const struct {
    TDateTime from, to;
    double days;
  } cases[] = {
      {day + 8.0 / 24, day + 17.0 / 24, 1},
      {day + 13.0 / 24, day + 22.0 / 24, 0.8},
      {day + 8.0 / 24, day + 1 + 12.0 / 24, 1.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // No period counts as -1 days, so a call that leaves its result unset fails the comparisons
    // below.
    double counted = -1, countedBefore = -1;
    EXPECT_TRUE(after.GetResourceBookingCalculatedPeriod(u"DAGAR", c.from, c.to, counted));
    EXPECT_TRUE(before.GetResourceBookingCalculatedPeriod(u"DAGAR", c.from, c.to, countedBefore));
    // Fractions such as 0.8 have no exact binary form, hence the small tolerance.
    EXPECT_NEAR(counted, c.days, 1e-9);
    EXPECT_NEAR(counted, countedBefore, 1e-9);
  }
}

}  // namespace
}  // namespace brennic::test
