// Date codes 1022 and 1046 (packed date), time code 1036 (packed time) and date-time code 1040
// (the platform's date-time as a double). The plain variant of each is a date variant of the
// value's date-time, so that a value copied by variant between any two of these codes and the
// time stamp keeps what both can hold.
#include <algorithm>
#include <cmath>

#include "db/field/date_variants.h"
#include "db/field/field_codec.h"
#include "foundation/date_parsing.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/date_time_text.h"

namespace brennic {
namespace {

uint32_t Load32(const FieldBytes& b) { return static_cast<uint32_t>(LoadUnsigned(b, 4)); }
void Store32(FieldBytes& b, uint32_t value) { StoreUnsigned(b, value, 4); }

// Packed dates and times share all but their date-time mapping and text.
class PackedCodec : public FieldCodec {
 public:
  virtual double ToDateTime(uint32_t n) const = 0;
  virtual uint32_t FromDateTime(double value) const = 0;

  bool GetBoolean(const TvqField&, const FieldBytes& b) const override { return Load32(b) != 0; }
  int32_t GetInteger(const TvqField&, const FieldBytes& b) const override {
    return static_cast<int32_t>(Load32(b));
  }
  int64_t GetLargeInt(const TvqField&, const FieldBytes& b) const override { return Load32(b); }
  double GetFloat(const TvqField&, const FieldBytes& b) const override {
    return ToDateTime(Load32(b));
  }
  double GetDateTime(const TvqField&, const FieldBytes& b) const override {
    return ToDateTime(Load32(b));
  }
  Variant GetVariant(const TvqField&, const FieldBytes& b) const override {
    return Variant::Integer(static_cast<int32_t>(Load32(b)));
  }
  void SetBoolean(TvqField&, FieldBytes& b, bool value) const override { Store32(b, value); }
  void SetInteger(TvqField&, FieldBytes& b, int32_t value) const override {
    Store32(b, static_cast<uint32_t>(value));
  }
  void SetLargeInt(TvqField&, FieldBytes& b, int64_t value) const override {
    Store32(b, static_cast<uint32_t>(value));
  }
  void SetFloat(TvqField&, FieldBytes& b, double value) const override {
    Store32(b, FromDateTime(value));
  }
  void SetDateTime(TvqField&, FieldBytes& b, double value) const override {
    Store32(b, FromDateTime(value));
  }
  bool SetNullVariant(TvqField&, FieldBytes& b) const override {
    Store32(b, 0);
    return true;
  }
};

class DateCodecImpl : public PackedCodec {
 public:
  double ToDateTime(uint32_t n) const override { return DateRecToDateTime(n); }
  uint32_t FromDateTime(double value) const override { return DateTimeToDateRec(value); }
  String GetString(const TvqField&, const FieldBytes& b) const override {
    const uint32_t n = Load32(b);
    return n == 0 ? String() : FromAnsi(DateRecToStr(n));
  }
  uint32_t GetDate(const TvqField&, const FieldBytes& b) const override { return Load32(b); }
  // A calendar date travels as a date variant, so that a date-and-time, time or time-stamp field
  // takes its date; a stored number that is no date travels as it is, so that a date field it is
  // copied into keeps it.
  Variant GetVariant(const TvqField&, const FieldBytes& b) const override {
    const uint32_t n = Load32(b);
    const double day = DateRecToDateTime(n);
    if ((day != 0 || n == 0) && DateTimeToDateRec(day) == n) return Variant::Date(day);
    return Variant::Integer(static_cast<int32_t>(n));
  }
  void SetDate(TvqField&, FieldBytes& b, uint32_t value) const override { Store32(b, value); }
  // A date code keeps no date of a time of day.
  void SetDateVariant(TvqField&, FieldBytes& b, double value) const override {
    Store32(b, DateRecOfDateVariant(value));
  }
  void SetString(TvqField&, FieldBytes& b, const String& value) const override {
    String compact;
    for (char16_t c : value) {
      if (c > u' ') compact += c;
    }
    Store32(b, compact.empty() || compact == u".." ? 0 : ParseDateInput(value));
  }
  void VariantToBuffer(const TvqField&, FieldBytes& b, const Variant& value) const override {
    Store32(b, DateRecOfVariant(value));
  }
};

class TimeCodecImpl : public PackedCodec {
 public:
  double ToDateTime(uint32_t n) const override { return TimeRecToTime(n); }
  uint32_t FromDateTime(double value) const override { return TimeToTimeRec(value); }
  String GetString(const TvqField&, const FieldBytes& b) const override {
    const uint32_t n = Load32(b);
    return n == 0 ? String() : FromAnsi(TimeRecText(n));
  }
  uint32_t GetTime(const TvqField&, const FieldBytes& b) const override { return Load32(b); }
  // A time of day travels as a date variant within day 0; a stored number that is no time as it
  // is.
  Variant GetVariant(const TvqField&, const FieldBytes& b) const override {
    const uint32_t n = Load32(b);
    const double time = TimeRecToTime(n);
    if ((time != 0 || n == 0) && TimeToTimeRec(time) == n) return Variant::Date(time);
    return Variant::Integer(static_cast<int32_t>(n));
  }
  void SetTime(TvqField&, FieldBytes& b, uint32_t value) const override { Store32(b, value); }
  void SetString(TvqField&, FieldBytes& b, const String& value) const override {
    Store32(b, ParseTimeInput(value));
  }
  // An integer variant as it is, a date variant by its time; any other leaves the bytes.
  void VariantToBuffer(const TvqField&, FieldBytes& b, const Variant& value) const override {
    if (value.IsInteger() || value.Type() == varInt64) {
      Store32(b, static_cast<uint32_t>(value.AsInteger()));
    } else if (value.Type() == varDate) {
      Store32(b, TimeToTimeRec(value.AsDouble()));
    }
  }
};

class DateTimeCodecImpl : public FieldCodec {
 public:
  bool GetBoolean(const TvqField&, const FieldBytes& b) const override {
    return LoadDouble(b) != 0;
  }
  int32_t GetInteger(const TvqField&, const FieldBytes& b) const override {
    return static_cast<int32_t>(TruncToInt64(LoadDouble(b)));
  }
  int64_t GetLargeInt(const TvqField&, const FieldBytes& b) const override {
    return TruncToInt64(LoadDouble(b));
  }
  double GetFloat(const TvqField&, const FieldBytes& b) const override { return LoadDouble(b); }
  double GetDateTime(const TvqField&, const FieldBytes& b) const override { return LoadDouble(b); }
  String GetString(const TvqField&, const FieldBytes& b) const override {
    const double n = LoadDouble(b);
    if (n == 0) return String();
    if (n != std::trunc(n)) return FromAnsi(DateTimeToLocaleStr(false, n));
    return FromAnsi(DateRecToStr(DateTimeToDateRec(n)));
  }
  Variant GetVariant(const TvqField&, const FieldBytes& b) const override {
    return Variant::Date(LoadDouble(b));
  }
  uint32_t GetDate(const TvqField&, const FieldBytes& b) const override {
    return DateTimeToDateRec(LoadDouble(b));
  }
  uint32_t GetTime(const TvqField&, const FieldBytes& b) const override {
    return TimeToTimeRec(LoadDouble(b));
  }
  TTimeStamp GetTimeStamp(const TvqField&, const FieldBytes& b) const override {
    return DateTimeToTimeStamp(LoadDouble(b));
  }
  void SetBoolean(TvqField&, FieldBytes& b, bool value) const override {
    StoreDouble(b, value ? Now() : 0);
  }
  void SetInteger(TvqField&, FieldBytes& b, int32_t value) const override { StoreDouble(b, value); }
  void SetLargeInt(TvqField&, FieldBytes& b, int64_t value) const override {
    StoreDouble(b, static_cast<double>(value));
  }
  void SetFloat(TvqField&, FieldBytes& b, double value) const override { StoreDouble(b, value); }
  void SetDateTime(TvqField&, FieldBytes& b, double value) const override {
    StoreDouble(b, value);
  }
  void SetString(TvqField&, FieldBytes& b, const String& value) const override {
    TDateTime utc = 0;
    if (value.empty()) return StoreDouble(b, 0);
    if (TryIso8601ToDateTime(value, utc)) return StoreDouble(b, utc);
    StoreDouble(b, StrToDateTime(value));
  }
  void SetDate(TvqField&, FieldBytes& b, uint32_t value) const override {
    StoreDouble(b, DateRecToDateTime(value));
  }
  void SetTime(TvqField&, FieldBytes& b, uint32_t value) const override {
    StoreDouble(b, TimeRecToTime(value));
  }
  void SetTimeStamp(TvqField&, FieldBytes& b, const TTimeStamp& value) const override {
    StoreDouble(b, TimeStampToDateTime(value));
  }
  bool SetNullVariant(TvqField&, FieldBytes& b) const override {
    StoreDouble(b, 0);
    return true;
  }
  void VariantToBuffer(const TvqField&, FieldBytes& b, const Variant& value) const override {
    StoreDouble(b, value.AsDouble());
  }
};

}  // namespace

uint32_t DateRecOfDateVariant(double value) {
  return std::fabs(value) < 1 ? 0 : DateTimeToDateRec(value);
}

uint32_t PackedNumberOfDateVariant(double value) {
  return std::fabs(value) < 1 ? TimeToTimeRec(value) : DateTimeToDateRec(value);
}

uint32_t DateRecOfVariant(const Variant& value) {
  if (value.Type() == varDate) return DateRecOfDateVariant(value.AsDouble());
  return static_cast<uint32_t>(value.AsInteger());
}

const FieldCodec& DateCodec() {
  static const DateCodecImpl codec;
  return codec;
}

const FieldCodec& TimeCodec() {
  static const TimeCodecImpl codec;
  return codec;
}

const FieldCodec& DateTimeCodec() {
  static const DateTimeCodecImpl codec;
  return codec;
}

}  // namespace brennic
