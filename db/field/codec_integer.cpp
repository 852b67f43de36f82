// Integer codes: 1000 and 1029 (signed 32-bit, unsigned 8-bit when one byte), 1002 (signed
// 8-bit), 1003 (signed 16-bit, unsigned 8-bit when one byte), 1004 (signed 32-bit), 1005 (signed
// 64-bit), 1006 (unsigned 8-bit), 1007 (unsigned 16-bit), 1008 (unsigned 32-bit).
#include "db/enum_values.h"
#include "db/field/date_variants.h"
#include "db/field/field_codec.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// The data size matters for 1000, 1003 and 1029 alone; the other listed codes have a fixed width.
// A 1003 field of data size 1 is one byte wide, and with any other size it is two.
int Width(const TvqField& f) {
  const bool oneByte = f.GetDataSize() == 1;
  switch (f.InternalDataType()) {
    case 1002: case 1006: return 1;
    case 1003: return oneByte ? 1 : 2;
    case 1007: return 2;
    case 1005: return 8;
    case 1004: case 1008: return 4;
    default: return oneByte ? 1 : 4;  // 1000, 1029
  }
}

// Must stay in step with Width: the one-byte forms of 1000, 1003 and 1029 are unsigned, so the
// byte 0xFF reads as 255 there but as -1 under 1002.
bool IsSigned(const TvqField& f) {
  switch (f.InternalDataType()) {
    case 1006: case 1007: case 1008: return false;
    case 1002: case 1004: case 1005: return true;
    default: return f.GetDataSize() != 1;  // 1000, 1003, 1029
  }
}

// The two codes whose values can lie outside the signed 32-bit range; VariantToBuffer picks its
// conversion by this.
bool Wide(const TvqField& f) { return f.InternalDataType() == 1005 || f.InternalDataType() == 1008; }

class IntegerCodecImpl : public FieldCodec {
 public:
  static int64_t Load(const TvqField& f, const FieldBytes& bytes) {
    const int width = Width(f);
    const uint64_t raw = LoadUnsigned(bytes, width);
    // Unsigned values need no sign extension, and eight bytes already fill the result.
    if (!IsSigned(f) || width == 8) return static_cast<int64_t>(raw);
    // Moves the value's top bit to bit 63 and lets the arithmetic shift back copy it downwards.
    // For one byte the shift is 56, so 0xFE becomes -2; for two bytes it is 48.
    const int shift = 64 - 8 * width;
    return static_cast<int64_t>(raw << shift) >> shift;
  }
  // Signedness plays no part in writing, since two's complement has the same low bytes either way;
  // Load puts the sign back. The value is not checked against the field's range here.
  static void Store(const TvqField& f, FieldBytes& bytes, int64_t value) {
    StoreUnsigned(bytes, static_cast<uint64_t>(value), Width(f));
  }

  bool GetBoolean(const TvqField& f, const FieldBytes& b) const override { return Load(f, b) != 0; }
  int32_t GetInteger(const TvqField& f, const FieldBytes& b) const override {
    // Large values of 1008 turn negative here: 4294967295 comes back as -1. GetLargeInt gives them
    // whole.
    return static_cast<int32_t>(Load(f, b));
  }
  int64_t GetLargeInt(const TvqField& f, const FieldBytes& b) const override { return Load(f, b); }
  double GetFloat(const TvqField& f, const FieldBytes& b) const override {
    return static_cast<double>(Load(f, b));
  }
  String GetString(const TvqField& f, const FieldBytes& b) const override {
    return IntToStr(Load(f, b));
  }
  Variant GetVariant(const TvqField& f, const FieldBytes& b) const override {
    const int64_t n = Load(f, b);
    // Has to come before the switch: a one-byte 1000, 1003 or 1029 holds 0 to 255 and is given as
    // a byte, where the switch would pick a type by code alone. Code 1002 is left out because its
    // byte is signed, and -1 must not become 255.
    if (f.GetDataSize() == 1 && f.InternalDataType() != 1002) return Variant::Byte(n);
    switch (f.InternalDataType()) {
      case 1002: return Variant::ShortInt(static_cast<int8_t>(n));
      case 1003: return Variant::SmallInt(static_cast<int16_t>(n));
      case 1005: return Variant::Int64(n);
      case 1006: return Variant::Byte(static_cast<uint8_t>(n));
      case 1007: return Variant::Word(static_cast<uint16_t>(n));
      case 1008: return Variant::UInt32(static_cast<uint32_t>(n));
      default: return Variant::Integer(static_cast<int32_t>(n));
    }
  }
  uint32_t GetDate(const TvqField& f, const FieldBytes& b) const override {
    // Only 1000 and 1004 are read as packed dates here; the other codes get whatever the base
    // class does.
    if (f.InternalDataType() != 1000 && f.InternalDataType() != 1004) {
      return FieldCodec::GetDate(f, b);
    }
    // Read directly as unsigned, without the sign extension of Load, because a packed date is a
    // bit pattern and not a quantity.
    return static_cast<uint32_t>(LoadUnsigned(b, 4));
  }

  void SetBoolean(TvqField& f, FieldBytes& b, bool value) const override {
    Store(f, b, value ? 1 : 0);
  }
  void SetInteger(TvqField& f, FieldBytes& b, int32_t value) const override { Store(f, b, value); }
  void SetLargeInt(TvqField& f, FieldBytes& b, int64_t value) const override {
    Store(f, b, value);
  }
  void SetFloat(TvqField& f, FieldBytes& b, double value) const override {
    Store(f, b, TruncToInt64(value));
  }
  void SetString(TvqField& f, FieldBytes& b, const String& value) const override {
    // Text for 1029 names a choice and is not parsed as a number: its position in the field's own
    // list, or the enum value found under the combo key, is stored. This comes before the test for
    // empty text, so an empty text is looked up as well.
    if (f.InternalDataType() == 1029) {
      const int32_t number = f.IsComboStringlist() ? f.ComboStringList()->IndexOf(value)
                                                   : EnumValueOfText(f.ComboKey(), value, false);
      Store(f, b, number);
      return;
    }
    Store(f, b, value.empty() ? 0 : StrToInt(value));
  }
  void SetDate(TvqField& f, FieldBytes& b, uint32_t value) const override {
    if (f.InternalDataType() != 1000 && f.InternalDataType() != 1004) {
      FieldCodec::SetDate(f, b, value);
    }
    StoreUnsigned(b, value, 4);
  }
  // Null becomes 0, the same bytes as a written zero.
  bool SetNullVariant(TvqField& f, FieldBytes& b) const override {
    Store(f, b, 0);
    return true;
  }
  void SetDateVariant(TvqField& f, FieldBytes& b, double value) const override {
    Store(f, b, PackedNumberOfDateVariant(value));
  }
  void VariantToBuffer(const TvqField& f, FieldBytes& b, const Variant& value) const override {
    // The packed number is stored rather than the double's day count, so that date variants give
    // the same result here as through SetDateVariant.
    if (value.Type() == varDate) return Store(f, b, PackedNumberOfDateVariant(value.AsDouble()));
    // Codes 1005 and 1008 need the 64-bit conversion: 4294967295 is a valid 1008 value but does
    // not fit a signed 32-bit integer.
    Store(f, b, Wide(f) ? value.AsInt64() : value.AsInteger());
  }
};

}  // namespace

// Built on the first call and shared by all callers, which works because the codec has no data
// members; field and bytes come in with each call.
const FieldCodec& IntegerCodec() {
  static const IntegerCodecImpl codec;
  return codec;
}

}  // namespace brennic
