// Floating codes: 1010 (single precision, 4 bytes) and 1011 (double precision, 8 bytes).
#include <bit>

#include "db/field/date_variants.h"
#include "db/field/field_codec.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Holds no state: each getter goes through Load and each setter through Store, so the choice
// between 4 and 8 bytes is made in those two methods.
class FloatCodecImpl : public FieldCodec {
 public:
  static bool IsSingle(const TvqField& f) { return f.InternalDataType() == 1010; }
  // Code 1010 takes its four bytes as an unsigned number, reads the same bits as a float and
  // widens that to double without loss: bits 0x3FC00000 give 1.5. Any other code is read as a
  // double.
  static double Load(const TvqField& f, const FieldBytes& b) {
    if (IsSingle(f)) return std::bit_cast<float>(static_cast<uint32_t>(LoadUnsigned(b, 4)));
    return LoadDouble(b);
  }
  // For 1010 the value is rounded to the nearest float, so 0.1 reads back as about 0.100000001,
  // while 1011 gives back 0.1 itself.
  static void Store(const TvqField& f, FieldBytes& b, double value) {
    if (IsSingle(f)) {
      StoreUnsigned(b, std::bit_cast<uint32_t>(static_cast<float>(value)), 4);
    } else {
      StoreDouble(b, value);
    }
  }

  bool GetBoolean(const TvqField& f, const FieldBytes& b) const override { return Load(f, b) != 0; }
  int32_t GetInteger(const TvqField& f, const FieldBytes& b) const override {
    // The cast keeps the low 32 bits and does not clamp: a 64-bit result of 4294967297 comes out
    // as 1.
    return static_cast<int32_t>(TruncToInt64(Load(f, b)));
  }
  int64_t GetLargeInt(const TvqField& f, const FieldBytes& b) const override {
    return TruncToInt64(Load(f, b));
  }
  double GetFloat(const TvqField& f, const FieldBytes& b) const override { return Load(f, b); }
  String GetString(const TvqField& f, const FieldBytes& b) const override {
    const String text = FloatToStr(Load(f, b));
    // Leading spaces are dropped. A text of nothing but spaces has no start, and substr would
    // throw on npos, hence the test below.
    const size_t start = text.find_first_not_of(u' ');
    return start == String::npos ? String() : text.substr(start);
  }
  Variant GetVariant(const TvqField& f, const FieldBytes& b) const override {
    return Variant::Double(Load(f, b));
  }

  void SetBoolean(TvqField& f, FieldBytes& b, bool value) const override {
    Store(f, b, value ? 1 : 0);
  }
  void SetInteger(TvqField& f, FieldBytes& b, int32_t value) const override { Store(f, b, value); }
  void SetLargeInt(TvqField& f, FieldBytes& b, int64_t value) const override {
    // Above 2^53 a double cannot hold every whole number: 9007199254740993 is stored as
    // 9007199254740992.
    Store(f, b, static_cast<double>(value));
  }
  void SetFloat(TvqField& f, FieldBytes& b, double value) const override { Store(f, b, value); }
  void SetString(TvqField& f, FieldBytes& b, const String& value) const override {
    Store(f, b, value.empty() ? 0 : StrToFloat(Trim(value)));
  }
  // Null is stored as 0 and so cannot be told from a written zero afterwards.
  bool SetNullVariant(TvqField& f, FieldBytes& b) const override {
    Store(f, b, 0);
    return true;
  }
  void SetDateVariant(TvqField& f, FieldBytes& b, double value) const override {
    Store(f, b, PackedNumberOfDateVariant(value));
  }
  void VariantToBuffer(const TvqField& f, FieldBytes& b, const Variant& value) const override {
    // A date variant is stored as its packed number, as in SetDateVariant, and not as the day
    // count its double holds.
    if (value.Type() == varDate) return Store(f, b, PackedNumberOfDateVariant(value.AsDouble()));
    Store(f, b, value.AsDouble());
  }
};

}  // namespace

const FieldCodec& FloatCodec() {
  static const FloatCodecImpl codec;
  return codec;
}

}  // namespace brennic
