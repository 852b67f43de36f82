// The resources booked for a booking's period, per resource group, as the schedule shows them.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/em/booking_schedule_tables.h"

namespace brennic {
namespace {

// Index 4 of the groups begins with two integers, of the resource bookings with a date-time, a
// booking number and an integer.
constexpr int32_t kCourseInfoGroupIndex = 4;
constexpr int32_t kCourseInfoBookingIndex = 4;
constexpr int32_t kCourseInfoResourceOwner = 0;

}  // namespace

String TTableEMBookingSchedule::BookedResourcesText(const String& bookingNumber, double dateFrom,
                                                    double dateTo) {
  TvqDefaultDatabase& company = ThreadDatabase();
  TvqTable& groups = tables::EMResourceGroupTable(company);
  TvqTable& bookings = tables::EMResourceBookingTable(company);
  // The shared tables are given back without range or filter on every way out.
  RestoreOnExit giveBack([&] {
    groups.CancelRange();
    bookings.CancelRange();
    bookings.ClearFilter();
  });
  groups.SetIndexNumber(kCourseInfoGroupIndex);
  groups.SetRange({Variant::Integer(0), Variant::Integer(0)},
                  {Variant::Integer(0), Variant::Integer(0)});
  String text;
  for (groups.First(); !groups.Eof(); groups.Next()) {
    bookings.SetIndexNumber(kCourseInfoBookingIndex);
    bookings.ClearFilter();
    bookings.SetRange({Variant::Date(dateFrom), Variant::Str(bookingNumber), Variant::Integer(0)},
                      {Variant::Date(dateTo), Variant::Str(bookingNumber), Variant::Integer(0)});
    bookings.Filter(bookings.vqFieldByName(u"GroupId"),
                    groups.vqFieldByName(u"GroupId")->GetAsVariant(), Eq, false);
    bookings.SetFiltered(true);
    bookings.First();
    if (bookings.Eof()) continue;
    text += groups.vqFieldByName(u"Description")->GetAsString() + u":\n";
    for (; !bookings.Eof(); bookings.Next()) {
      const String resource = bookings.vqFieldByName(u"ResourceCode")->GetAsString();
      if (!company.EMResourceExists(resource, kCourseInfoResourceOwner, false)) continue;
      text += tables::EMResourceTable(company).vqFieldByName(u"Description")->GetAsString() + u"\n";
    }
    text += u"\n";
  }
  return text;
}

}  // namespace brennic
