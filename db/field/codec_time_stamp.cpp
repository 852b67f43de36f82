// Time-stamp code 1026: 8 bytes, the signed 32-bit time of day in milliseconds and then the
// signed 32-bit day number (1 January of year 1 is day 1); both zero is empty. Zero written as a
// number stores Time 1, Date 1, so that the value is not empty.
#include <bit>
#include <cmath>

#include "db/field/field_codec.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/date_time_text.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// The low half is Time and the high half Date: 0x0000000200000001 is Time 1 on Date 2. Nothing is
// validated here.
TTimeStamp Load(const FieldBytes& b) {
  const uint64_t raw = LoadUnsigned(b, 8);
  return {static_cast<int32_t>(raw), static_cast<int32_t>(raw >> 32)};
}

void Store(FieldBytes& b, const TTimeStamp& s) {
  // Each half is made an unsigned 32-bit number before widening. A negative Time widened directly
  // would be sign-extended and set every bit of the Date half.
  StoreUnsigned(b, static_cast<uint32_t>(s.Time) | (static_cast<uint64_t>(static_cast<uint32_t>(s.Date)) << 32), 8);
}

// Both halves must be zero: Time 5 with Date 0 is not empty, though it is no valid stamp either.
bool IsEmpty(const TTimeStamp& s) { return s.Time == 0 && s.Date == 0; }

// Raises EConvertError for a stamp that is not valid. The empty stamp has Date 0 and would raise
// too, which is why the getters test IsEmpty first.
double ToDateTime(const TTimeStamp& s) { return ValidTimeStampToDateTime(s); }

// Not empty and also valid, so it converts to a date-time without raising.
constexpr TTimeStamp kZeroWritten{1, 1};

class TimeStampCodecImpl : public FieldCodec {
 public:
  bool GetBoolean(const TvqField&, const FieldBytes& b) const override { return !IsEmpty(Load(b)); }
  int32_t GetInteger(const TvqField&, const FieldBytes& b) const override {
    const TTimeStamp s = Load(b);
    // Gives the packed date alone; the time of day is lost.
    return IsEmpty(s) ? 0 : static_cast<int32_t>(DateTimeToDateRec(ToDateTime(s)));
  }
  int64_t GetLargeInt(const TvqField& f, const FieldBytes& b) const override {
    return GetInteger(f, b);
  }
  double GetFloat(const TvqField&, const FieldBytes& b) const override {
    const TTimeStamp s = Load(b);
    if (IsEmpty(s)) return 0;
    // Does not raise, unlike GetDateTime: a stamp that is not valid comes back as its raw 8 bytes
    // seen as a double.
    return IsValidTimeStamp(s) ? TimeStampToDateTime(s) : LoadDouble(b);
  }
  double GetDateTime(const TvqField&, const FieldBytes& b) const override {
    const TTimeStamp s = Load(b);
    return IsEmpty(s) ? 0 : ToDateTime(s);
  }
  String GetString(const TvqField&, const FieldBytes& b) const override {
    const TTimeStamp s = Load(b);
    return IsEmpty(s) ? String() : FromAnsi(DateTimeToLocaleStr(false, ToDateTime(s)));
  }
  // An empty stamp travels as the date variant 0 and a stamp of a date-time as a date variant of
  // it, as the other date and time codes give theirs; any other stamp as its 8 bytes unchanged in
  // a double.
  Variant GetVariant(const TvqField&, const FieldBytes& b) const override {
    const TTimeStamp s = Load(b);
    if (IsEmpty(s)) return Variant::Date(0);
    if (IsValidTimeStamp(s)) {
      const double value = TimeStampToDateTime(s);
      // The date variant is used only if converting it back gives the same Time and Date, so no
      // stamp changes on its way through a variant. A date-time of exactly 0 is left out as well,
      // because the date variant 0 already means empty.
      const TTimeStamp back = DateTimeToTimeStamp(value);
      if (value != 0 && back.Time == s.Time && back.Date == s.Date) return Variant::Date(value);
    }
    return Variant::Double(LoadDouble(b));
  }
  uint32_t GetDate(const TvqField&, const FieldBytes& b) const override {
    const TTimeStamp s = Load(b);
    return IsEmpty(s) ? 0 : DateTimeToDateRec(ToDateTime(s));
  }
  uint32_t GetTime(const TvqField&, const FieldBytes& b) const override {
    const TTimeStamp s = Load(b);
    return IsEmpty(s) ? 0 : TimeToTimeRec(ToDateTime(s));
  }
  TTimeStamp GetTimeStamp(const TvqField&, const FieldBytes& b) const override { return Load(b); }

  void SetBoolean(TvqField&, FieldBytes& b, bool value) const override {
    // True only has to differ from the empty stamp, since GetBoolean tests nothing else.
    Store(b, value ? TTimeStamp{1, 0} : TTimeStamp{0, 0});
  }
  void SetInteger(TvqField&, FieldBytes& b, int32_t value) const override {
    Store(b, value == 0 ? kZeroWritten
                        : DateTimeToTimeStamp(DateRecToDateTime(static_cast<uint32_t>(value))));
  }
  // The number is the stamp's raw 8 bytes, whereas SetInteger takes a packed date:
  // 0x0000000200000001 stores Time 1, Date 2.
  void SetLargeInt(TvqField&, FieldBytes& b, int64_t value) const override {
    if (value == 0) return Store(b, kZeroWritten);
    StoreUnsigned(b, static_cast<uint64_t>(value), 8);
  }
  void SetFloat(TvqField&, FieldBytes& b, double value) const override {
    // The tolerance is in days: 0.000001 is 86.4 milliseconds, so anything closer to 0 counts as
    // zero. SetDateTime tests for exactly 0.
    Store(b, std::fabs(value) < 0.000001 ? kZeroWritten : DateTimeToTimeStamp(value));
  }
  void SetDateTime(TvqField&, FieldBytes& b, double value) const override {
    Store(b, value == 0 ? kZeroWritten : DateTimeToTimeStamp(value));
  }
  void SetString(TvqField&, FieldBytes& b, const String& value) const override {
    // Empty text stores the empty stamp, unlike a zero written as a number.
    if (value.empty()) return Store(b, {0, 0});
    TDateTime utc = 0;
    // ISO 8601 is tried first; only a text that does not match goes to StrToDateTime.
    Store(b, DateTimeToTimeStamp(TryIso8601ToDateTime(value, utc) ? utc : StrToDateTime(value)));
  }
  void SetDate(TvqField&, FieldBytes& b, uint32_t value) const override {
    Store(b, DateTimeToTimeStamp(DateRecToDateTime(value)));
  }
  void SetTime(TvqField&, FieldBytes& b, uint32_t value) const override {
    Store(b, DateTimeToTimeStamp(TimeRecToTime(value)));
  }
  void SetTimeStamp(TvqField&, FieldBytes& b, const TTimeStamp& value) const override {
    Store(b, value);
  }
  // Null takes the path of a written zero, so it is stored as Time 1, Date 1 and does not read as
  // empty.
  bool SetNullVariant(TvqField& f, FieldBytes& b) const override {
    SetInteger(f, b, 0);
    return true;
  }
  void VariantToBuffer(const TvqField&, FieldBytes& b, const Variant& value) const override {
    // The reverse of GetVariant: a double carries the 8 bytes unchanged and a date variant is
    // converted. A variant of any other type leaves the buffer as it was.
    if (value.Type() == varDouble) {
      StoreDouble(b, value.AsDouble());
    } else if (value.Type() == varDate) {
      // The date variant 0 holds no date: the empty stamp.
      Store(b, value.AsDouble() == 0 ? TTimeStamp{0, 0} : DateTimeToTimeStamp(value.AsDouble()));
    }
  }
};

}  // namespace

// Time runs from 0 to 86399999, the last millisecond of a day; 86400000 would belong to the next
// day. Date starts at 1, so the empty stamp is not valid.
bool IsValidTimeStamp(const TTimeStamp& s) {
  return s.Time >= 0 && s.Time < 86400000 && s.Date > 0;
}

double ValidTimeStampToDateTime(const TTimeStamp& s) {
  if (!IsValidTimeStamp(s)) {
    // The message shows Date, a point and Time: Date 0 with Time 5 is reported as '0.5'.
    throw EConvertError(u"'" + FromAnsi(std::to_string(s.Date) + "." + std::to_string(s.Time)) +
                        u"' is not a valid timestamp");
  }
  return TimeStampToDateTime(s);
}

const FieldCodec& TimeStampCodec() {
  static const TimeStampCodecImpl codec;
  return codec;
}

}  // namespace brennic
