// Boolean codes: 8-bit 1023, 1027, 1028 (0 false, 1 true) and 32-bit 1034, 1035 (0 false, -1
// true). Every write stores exactly that form of true, so that keys, filter terms and record
// bytes agree; any non-zero value reads as true, since older records hold other forms.
#include "db/enum_values.h"
#include "db/field/field_codec.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {

String BooleanText(bool value) {
  String text;
  EnumValueText(kBooleanValueList, value ? 1 : 0, false, text, true);
  return text;
}

bool TryBooleanOfText(const String& text, bool& value) {
  if (text.empty()) {
    value = false;
    return true;
  }
  const char16_t first = text[0];
  if ((first >= u'1' && first <= u'9') || String(u"JTYjty").find(first) != String::npos) {
    value = true;
    return true;
  }
  if (String(u"0FNfn").find(first) != String::npos) {
    value = false;
    return true;
  }
  int64_t number = 0;
  if (!TryStrToInt64(text, number)) return false;
  value = number != 0;
  return true;
}

bool TryBooleanOfVariant(const Variant& value, bool& truth) {
  if (value.IsText()) return TryBooleanOfText(value.AsString(), truth);
  truth = value.AsBoolean();
  return true;
}

namespace {

bool BooleanOf(const Variant& value) {
  bool truth = false;
  if (!TryBooleanOfVariant(value, truth)) {
    throw EConvertError(u"'" + value.AsString() + u"' is not a valid boolean value");
  }
  return truth;
}

class BooleanCodecImpl : public FieldCodec {
 public:
  BooleanCodecImpl(int width, int64_t trueValue) : fWidth(width), fTrue(trueValue) {}

  bool Load(const FieldBytes& b) const { return LoadUnsigned(b, fWidth) != 0; }
  void Store(FieldBytes& b, bool value) const {
    StoreUnsigned(b, static_cast<uint64_t>(value ? fTrue : 0), fWidth);
  }

  bool GetBoolean(const TvqField&, const FieldBytes& b) const override { return Load(b); }
  int32_t GetInteger(const TvqField&, const FieldBytes& b) const override {
    return Load(b) ? static_cast<int32_t>(fTrue) : 0;
  }
  int64_t GetLargeInt(const TvqField&, const FieldBytes& b) const override {
    return Load(b) ? fTrue : 0;
  }
  double GetFloat(const TvqField&, const FieldBytes& b) const override {
    return Load(b) ? static_cast<double>(fTrue) : 0;
  }
  String GetString(const TvqField&, const FieldBytes& b) const override {
    return BooleanText(Load(b));
  }
  Variant GetVariant(const TvqField&, const FieldBytes& b) const override {
    return Variant::Boolean(Load(b));
  }
  void SetBoolean(TvqField&, FieldBytes& b, bool value) const override { Store(b, value); }
  void SetInteger(TvqField&, FieldBytes& b, int32_t value) const override { Store(b, value != 0); }
  void SetLargeInt(TvqField&, FieldBytes& b, int64_t value) const override {
    Store(b, value != 0);
  }
  void SetFloat(TvqField&, FieldBytes& b, double value) const override { Store(b, value != 0); }
  void SetDateVariant(TvqField&, FieldBytes& b, double value) const override {
    Store(b, value != 0);
  }
  void SetString(TvqField&, FieldBytes& b, const String& value) const override {
    Store(b, BooleanOf(Variant::Str(value)));
  }
  bool SetNullVariant(TvqField&, FieldBytes& b) const override {
    Store(b, false);
    return true;
  }
  void VariantToBuffer(const TvqField&, FieldBytes& b, const Variant& value) const override {
    Store(b, BooleanOf(value));
  }
  bool IsBooleanCode() const override { return true; }

 private:
  int fWidth;
  int64_t fTrue;
};

}  // namespace

const FieldCodec& Boolean8Codec() {
  static const BooleanCodecImpl codec(1, 1);
  return codec;
}

const FieldCodec& Boolean32Codec() {
  static const BooleanCodecImpl codec(4, -1);
  return codec;
}

}  // namespace brennic
