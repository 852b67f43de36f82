/*
 * Turns a variant read from a date or time field into the text shown to the user. The two
 * functions at the end choose a helper by the variant's type and the packed flag, because the same
 * field may hand over a packed number, a date variant or a double carrying a time stamp's bytes.
 * Each helper first returns the empty text for zero, then applies the field's DisplayFormat, and
 * only without one falls back to a default form. Nothing is kept between calls.
 */
#include "db/field/display_date_texts.h"

#include <bit>
#include <cmath>

#include "db/field/field_codec.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

bool IsDateTimeVariant(const Variant& value) {
  return value.Type() == varDouble || value.Type() == varDate;
}

// Going through 64 bits lets a packed number with its top bit set survive however the variant
// holds it: -1 and 4294967295 both give 0xFFFFFFFF.
uint32_t PackedValue(const Variant& value) { return static_cast<uint32_t>(value.AsInt64()); }

// Truncation towards zero makes this work before day 0 too: -2.25 has a time part, -2.0 has none.
bool HasTimePart(double value) { return value != std::trunc(value); }

// A time stamp that no date variant gives back exactly is handed out as its 8 bytes in a double.
TTimeStamp StampOfDouble(double value) {
  // Has to split the halves as the time-stamp codec does when it loads its bytes: Time low, Date
  // high.
  const uint64_t raw = std::bit_cast<uint64_t>(value);
  return {static_cast<int32_t>(raw), static_cast<int32_t>(raw >> 32)};
}

String PackedDateText(const TvqField& field, uint32_t date) {
  if (date == 0) return String();
  if (!field.DisplayFormat.empty()) {
    return FormatDateTime(field.DisplayFormat, DateRecToDateTime(date));
  }
  return FromAnsi(DateRecToStr(date));
}

String DateTimeText(const TvqField& field, double value) {
  if (value == 0) return String();
  if (!field.DisplayFormat.empty()) return FormatDateTime(field.DisplayFormat, value);
  // A value on a whole day is shown as a date only: 45000.0 gives just the date, 45000.5 the date
  // and the time.
  if (!HasTimePart(value)) return FromAnsi(DateRecToStr(DateTimeToDateRec(value)));
  return FromAnsi(DateTimeToLocaleStr(false, value));
}

String PackedTimeText(const TvqField& field, uint32_t time) {
  if (time == 0) return String();
  if (!field.DisplayFormat.empty()) return FormatDateTime(field.DisplayFormat, TimeRecToTime(time));
  return FromAnsi(TimeRecText(time));
}

String DateVariantTimeText(const TvqField& field, double value) {
  if (value == 0) return String();
  if (!field.DisplayFormat.empty()) return FormatDateTime(field.DisplayFormat, value);
  // Below 1 the value lies within day 0 and is a plain time of day: 0.25 is shown as six o'clock
  // without a date, 1.25 with date and time.
  if (value < 1) return FromAnsi(TimeRecText(TimeToTimeRec(value)));
  return FromAnsi(DateTimeToLocaleStr(false, value));
}

// A time stamp's date variant names a date whatever its day, as the stamp's own text does.
String StampDateVariantText(const TvqField& field, double value) {
  if (value == 0) return String();
  if (!field.DisplayFormat.empty()) return FormatDateTime(field.DisplayFormat, value);
  return FromAnsi(DateTimeToLocaleStr(false, value));
}

String StampTimeText(const TvqField& field, double carrier) {
  const TTimeStamp stamp = StampOfDouble(carrier);
  // Tested on the two halves before the conversion, which raises for Date 0 and would turn an
  // empty stamp into an error.
  if (stamp.Time == 0 && stamp.Date == 0) return String();
  const double value = ValidTimeStampToDateTime(stamp);
  if (!field.DisplayFormat.empty()) return FormatDateTime(field.DisplayFormat, value);
  return FromAnsi(DateTimeToLocaleStr(false, value));
}

}  // namespace

String DisplayDateText(const TvqField& field, const Variant& value, bool packed) {
  if (value.IsEmptyOrNull()) return String();
  // The flag alone does not decide: a field with packed values may also give a date variant or a
  // double, and those must not be read as packed numbers.
  if (packed && !IsDateTimeVariant(value)) return PackedDateText(field, PackedValue(value));
  return DateTimeText(field, value.AsDouble());
}

String DisplayTimeText(const TvqField& field, const Variant& value, bool packed) {
  if (value.IsEmptyOrNull()) return String();
  if (packed && !IsDateTimeVariant(value)) return PackedTimeText(field, PackedValue(value));
  // Date variants must be caught before StampTimeText, which would take the bits of their day
  // count for a stamp's two halves. The flag then decides about day 0: 0.25 is a time alone when
  // packed, otherwise a date and time.
  if (value.Type() == varDate) {
    return packed ? DateVariantTimeText(field, value.AsDouble())
                  : StampDateVariantText(field, value.AsDouble());
  }
  return StampTimeText(field, value.AsDouble());
}

}  // namespace brennic
