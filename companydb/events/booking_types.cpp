// The booking types by their type value, a booking's type and colour, and the company switches
// that turn the kinds of booking on.
#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/events/range_walk.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers of the booking switches (1 = on).
constexpr int32_t kUseHotelBookings = 24930;       // "EM-USEHOTELBOOKINGS"
constexpr int32_t kUseCourseBookings = 24931;      // "EM-USECOURSEBOOKINGS"
constexpr int32_t kUseUndefinedBookings = 24934;   // "EM-USEUNDEFINEDBOOKINGS"
constexpr int32_t kUseConferenceBookings = 24940;  // "EM-USECONFERENCEBOOKINGS"
// Index of the booking type table whose key begins with the type value; several codes may share
// one type.
constexpr int32_t kBookingTypeIndex = 3;

// Visits the codes of the type in index order until visit answers false.
void ForEachCodeOfType(TvqTable& types, TComboBox_EMBookingTypes bookingType,
                       const std::function<bool()>& visit) {
  const lookups::Key key{Variant::Integer(static_cast<int32_t>(bookingType))};
  events::WalkRange(types, kBookingTypeIndex, key, key, visit);
}

}  // namespace

// Answers a code only when the type has exactly one, so that no choice is made between several.
String TvqDefaultDatabase::GetDefaultEMBookingTypeCode(TComboBox_EMBookingTypes bookingType) {
  TvqTable& types = tables::EMBookingTypeTable(*this);
  String code;
  int32_t count = 0;
  ForEachCodeOfType(types, bookingType, [&] {
    code = lookups::FieldText(types, u"Code");
    // The second code settles the question, so the walk stops there. With codes A and B the count
    // ends at 2 and the result is empty; with A alone it is 1 and A is returned.
    return ++count < 2;
  });
  return count == 1 ? code : String();
}

int32_t TvqDefaultDatabase::GetEMBookingTypeCount(TComboBox_EMBookingTypes bookingType) {
  int32_t count = 0;
  ForEachCodeOfType(tables::EMBookingTypeTable(*this), bookingType, [&] {
    ++count;
    return true;
  });
  return count;
}

// Unlike the default code above, this takes the row the existence check lands on, even when the
// type has several codes.
String TvqDefaultDatabase::GetEMBookingTypeCode(TComboBox_EMBookingTypes bookingType) {
  if (!EMBookingTypeExists(bookingType, false)) return String();
  return lookups::FieldText(tables::EMBookingTypeTable(*this), u"Code");
}

// A missing type gives 0, whereas EMBookingColor gives -1 for a missing booking.
int32_t TvqDefaultDatabase::GetEMBookingTypeColor(TComboBox_EMBookingTypes bookingType) {
  if (!EMBookingTypeExists(bookingType, false)) return 0;
  return lookups::FieldInteger(tables::EMBookingTypeTable(*this), u"LabelColor");
}

// Looks in EMBookingTable2, which leaves the position of EMBookingTable alone, and answers 0 for a
// missing booking.
int32_t TvqDefaultDatabase::GetEMBookingType(const String& bookingNumber) {
  TvqTable& bookings = tables::EMBookingTable2(*this);
  if (!lookups::FindExact(bookings, 1, {Variant::Str(bookingNumber)})) return 0;
  return lookups::FieldInteger(bookings, u"BookingType");
}

// The raising counterpart of GetEMBookingType: it moves EMBookingTable to the booking and raises
// when there is none.
int32_t TvqDefaultDatabase::EMBookingType(const String& bookingNumber) {
  EMBookingExists(bookingNumber, true);
  return lookups::FieldInteger(tables::EMBookingTable(*this), u"BookingType");
}

int32_t TvqDefaultDatabase::EMBookingColor(const String& number) {
  if (!EMBookingExists(number, false)) return -1;
  return lookups::FieldInteger(tables::EMBookingTable(*this), u"LabelColor");
}

// Only the value 1 means on; any other control number counts as off. The same holds for the three
// switches below.
bool TvqDefaultDatabase::UseHotelBookings() { return GetGeCtrlNumber(kUseHotelBookings) == 1; }
bool TvqDefaultDatabase::UseCourseBookings() { return GetGeCtrlNumber(kUseCourseBookings) == 1; }
// Event bookings are governed by the switch for undefined bookings.
bool TvqDefaultDatabase::UseEventBookings() {
  return GetGeCtrlNumber(kUseUndefinedBookings) == 1;
}
bool TvqDefaultDatabase::UseConferenceBookings() {
  return GetGeCtrlNumber(kUseConferenceBookings) == 1;
}

}  // namespace brennic
