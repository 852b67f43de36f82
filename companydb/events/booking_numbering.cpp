// The numbers of bookings, resource bookings and reservations, and the booking control row.
#include <array>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/events/booking_control_row.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using events::ControlRowKey;

// Issues numbers from two kinds of counters: company-wide series in the general numbers table for
// bookings and reservations, and a counter in each booking's control row for its resource
// bookings. A fixed table maps a booking type to its series, and the number text is the prefix of
// the type's code followed by the value. A number can be handed back with the value that was
// issued, and the counter goes down only if it still stands there. The control row also carries
// the flag that a refresh of the booking is pending.
struct TBookingNumberSeries {
  int32_t bookingType;  // PERSISTENT: TComboBox_EMBookingTypes
  // The id draws the next number, while the key below reads or lowers the counter, so both must
  // name the same series.
  int32_t seriesId;
  const char16_t* seriesKey;
};

// The company number series of each booking type; 0, 2 and 5 share one. A type above 5 has none.
constexpr std::array<TBookingNumberSeries, 6> kBookingNumberSeries{{
    {0, 73, u"EM-EventBookingNumber"},
    {1, 64, u"EM-GeneralBookingNumber"},
    {2, 73, u"EM-EventBookingNumber"},
    {3, 57, u"EM-HotelBookingNumber"},
    {4, 72, u"EM-ConferenceBookingNumber"},
    {5, 73, u"EM-EventBookingNumber"},
}};
constexpr int32_t kReservationSeries = 74;

std::optional<TBookingNumberSeries> SeriesOf(int32_t bookingType) {
  for (const TBookingNumberSeries& series : kBookingNumberSeries) {
    if (series.bookingType == bookingType) return series;
  }
  return std::nullopt;
}

// Lowers the counter by one under its row's waiting lock, only while it still holds givenBack:
// a number issued by another process since then stays issued.
void GiveBackLocked(TvqTable& table, const SettingKey& key, const char16_t* counterField,
                    int32_t givenBack) {
  if (!FindSettingRow(table, key)) return;
  EditLockedRow(table, key, [&](TvqTable& t) {
    TvqField& counter = SettingField(t, counterField);
    const int32_t current = counter.GetAsInteger();
    // Giving back 120 turns a counter of 120 into 119, but a counter already at 121 stays, since
    // lowering it would issue 121 twice. The test against 0 keeps a givenBack of 0 from making the
    // counter -1.
    if (current != givenBack || current <= 0) return false;
    counter.SetAsInteger(current - 1);
    return true;
  });
}

}  // namespace

String TvqDefaultDatabase::GetNextEMBookingNumber(TComboBox_EMBookingTypes bookingType,
                                                  bool incBookingNumber) {
  // The check also leaves the booking type table on the row it found, and Code is read from that
  // row next; nothing may move the table in between.
  EMBookingTypeExists(bookingType, true);
  return GetNextEMBookingNumber(lookups::FieldText(tables::EMBookingTypeTable(*this), u"Code"),
                                incBookingNumber);
}

String TvqDefaultDatabase::GetNextEMBookingNumber(const String& bookingTypeCode,
                                                  bool incBookingNumber) {
  EMBookingTypeExists(bookingTypeCode, true);
  TvqTable& types = tables::EMBookingTypeTable(*this);
  const String prefix = lookups::FieldText(types, u"BookingNumberPrefix");
  const std::optional<TBookingNumberSeries> series =
      SeriesOf(lookups::FieldInteger(types, u"BookingType"));
  // A type without a series keeps 0 here, so its number is the prefix followed by 0.
  int32_t value = 0;
  if (series) {
    // Only the first branch uses up a number; the second reads the counter as it stands, so a
    // counter at 120 gives 120 and not 121.
    value = incBookingNumber ? GetNextGeNumbers(series->seriesId)
                             : GetGeNumbersEx(series->seriesKey);
  }
  return Format(u"%s%d", {prefix, value});
}

int32_t TvqDefaultDatabase::GetCurrentEMBookingNumberTail(TComboBox_EMBookingTypes bookingType) {
  const std::optional<TBookingNumberSeries> series = SeriesOf(static_cast<int32_t>(bookingType));
  return series ? GetGeNumbersEx(series->seriesKey) : 0;
}

// Types 0, 2 and 5 lower the same row, so a number given back for type 2 can be drawn again by the
// next booking of any of the three.
void TvqDefaultDatabase::DecNextEMBookingNumber(TComboBox_EMBookingTypes bookingType,
                                                int32_t givenBack) {
  const std::optional<TBookingNumberSeries> series = SeriesOf(static_cast<int32_t>(bookingType));
  if (!series) return;
  GiveBackLocked(tables::GeNumbersTable(*this), {{u"Key", series->seriesKey}}, u"Number",
                 givenBack);
}

String TvqDefaultDatabase::GetNextEMReservationNumber() {
  return Format(u"%s%d", {String(), GetNextGeNumbers(kReservationSeries)});
}

int32_t TvqDefaultDatabase::GetNextEMResourceBookingNumber(int32_t bookingRecID,
                                                           bool incBookingNumber) {
  TvqTable& control = tables::EMBookingControlTable(*this);
  const SettingKey key = ControlRowKey(bookingRecID);
  // Two processes may make the row at once: the loser of the insert goes on with the winner's.
  const TKeyRow row = FindOrInsertKeyRow(control, key, [](TvqTable& t) {
    // A new row starts at 0, so the booking's first resource booking gets number 1, and a result
    // of 0 means that no row could be had.
    SettingField(t, u"Count").SetAsInteger(0);
    SettingField(t, u"CurrentResourceBookingNumber").SetAsInteger(0);
  });
  if (row == TKeyRow::kMissing) return 0;
  int32_t result = 0;
  EditLockedRow(control, key, [&](TvqTable& t) {
    TvqField& current = SettingField(t, u"CurrentResourceBookingNumber");
    result = current.GetAsInteger() + 1;
    // A preview returns the number without storing it, so a second preview gives the same one.
    // Here it is the counter plus one, unlike the booking number preview.
    if (!incBookingNumber) return false;
    current.SetAsInteger(result);
    return true;
  });
  return result;
}

int32_t TvqDefaultDatabase::GetNextEMResourceBookingNumber(const String& bookingNumber,
                                                           bool incBookingNumber) {
  const int32_t bookingRecID = GetEMBookingID(bookingNumber);
  if (bookingRecID == -1) return 0;
  return GetNextEMResourceBookingNumber(bookingRecID, incBookingNumber);
}

void TvqDefaultDatabase::DecNextEMResourceBookingNumber(int32_t bookingRecID, int32_t givenBack) {
  GiveBackLocked(tables::EMBookingControlTable(*this), ControlRowKey(bookingRecID),
                 u"CurrentResourceBookingNumber", givenBack);
}

void TvqDefaultDatabase::DecNextEMResourceBookingNumber(const String& bookingNumber,
                                                        int32_t givenBack) {
  const int32_t bookingRecID = GetEMBookingID(bookingNumber);
  if (bookingRecID != -1) DecNextEMResourceBookingNumber(bookingRecID, givenBack);
}

void TvqDefaultDatabase::SetRefreshBookingPending(int32_t bookingRecID,
                                                  bool refreshBookingPending) {
  TvqTable& control = tables::EMBookingControlTable(*this);
  // A booking without a control row does not get one here, and its flag reads as false; the row is
  // made when a resource booking number is first asked for.
  if (!FindSettingRow(control, ControlRowKey(bookingRecID))) return;
  TvqField& pending = SettingField(control, u"RefreshBookingPending");
  if (pending.GetAsBoolean() == refreshBookingPending) return;
  try {
    control.Edit();
    pending.SetAsBoolean(refreshBookingPending);
    control.Post();
  } catch (...) {
    CancelQuietly(control);
    throw;
  }
}

bool TvqDefaultDatabase::IsRefreshBookingPending(int32_t bookingRecID) {
  TvqTable& control = tables::EMBookingControlTable(*this);
  if (!FindSettingRow(control, ControlRowKey(bookingRecID))) return false;
  return SettingField(control, u"RefreshBookingPending").GetAsBoolean();
}

}  // namespace brennic
