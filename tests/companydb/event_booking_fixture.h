// Company ALFA with every table an event booking reads or takes along: its control row,
// participants, prices, resource bookings, sale lines, months, hotel-room usage, schedule, memos,
// activity and file links, waiting list, resources and job requests, and the registers its checks
// and figures and its participants' person look-ups look up. The clock stands on 15 January 2026,
// 10:00 (UTC).
#pragma once

#include <cstdint>
#include <memory>

#include "companydb/planned_company_fixture.h"
#include "db/table_ids.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "tables/em/booking_table.h"

namespace brennic::test {

class EventBookingTest : public PlannedCompanyTest {
 public:
  EventBookingTest()
      : PlannedCompanyTest(
            {u"EMBOOK",   u"EMBCTRL",  u"EMPART",   u"EMPRICE",  u"GEACTLOG", u"EMRBOOK",
             u"EMBSOL",   u"EMBOOKMO", u"EMROOMUS", u"EMBSCH",   u"GEMEMO",   u"GEACTLNK",
             u"GEFILELI", u"EMWAITLS", u"EMRES",    u"GEREQUES", u"ARCUST",   u"EMBOTYPE",
             u"EMCOURSE", u"CRCAMPGN", u"INITEMS",  u"GEGROUPS", u"GESPERSN", u"CURHEADS",
             u"EMLOCAT",  u"GENUMBER", u"GLBNKACC", u"ARTRANS",  u"SOHEAD",   u"SOPHEAD",
             u"EMRGROUP", u"EMRGOWN",  u"USERS",    u"GEEVLOG",  u"EMRESPRI", u"PJTRANS",
             u"EMHRBOOK", u"SOHMISC",  u"GETASKS",  u"ARCBAL",   u"CURLINES", u"INBARCOD",
             u"EMRBPRIC", u"GEFILEDA", u"GEMD5HAS", u"PJPJLINE", u"PJJOB",    u"PJJBAL",
             u"PJTAXCOD", u"INTRANS",  u"INCPWH",   u"PJJLINE",  u"PJPHASES", u"PJJOBPHA",
             u"GEDEFREC", u"GEEMPL",   u"NATION",   u"GEMEMOHE", u"GEMEMOLI", u"GELINKS",
             u"EMHROPSE", u"EMPRICES",
             // the person look-ups of the participants
             u"ARGROUPS", u"POSTCODE", u"CRPROSP", u"GEPERSON", u"GEPERLNK", u"ORMEMFEE",
             u"ARCONTCT", u"CRATLNK", u"GEPROFID", u"ARINCODE", u"ORMEMSHP", u"ORGRLINK",
             u"ORGRHEAD", u"DOSUPPRT", u"CRATTRHE", u"CRATTRLI", u"APVEND", u"GEMISC", u"COUNTRY", u"ARWORKPL"}) {}

  using PlannedCompanyTest::database;

  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A booking table of the type, open on the company.
  std::unique_ptr<TTableEMBooking> Bookings(
      TComboBox_EMBookingTypes type = TComboBox_EMBookingTypes::_cbEMEtUndefined) {
    auto table = std::make_unique<TTableEMBooking>();
    table->BookingType = type;
    table->SetDatabase(database.get());
    table->Open();
    return table;
  }
  // Positions bookings on the row with the number; false when there is none.
  static bool Find(TTableEMBooking& bookings, const char16_t* number) {
    bookings.SetIndexNumber(1);
    return bookings.Findkey({test_support::S(number)});
  }

  test_support::PinnedClock clock{EncodeDate(2026, 1, 15) + 10.0 / 24};
};

}  // namespace brennic::test
