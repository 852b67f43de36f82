// Character codes 1016 and 1042: one character in one byte, 0 = empty.
#include "db/field/field_codec.h"

namespace brennic {
namespace {

class CharacterCodecImpl : public FieldCodec {
 public:
  bool GetBoolean(const TvqField&, const FieldBytes& b) const override {
    switch (b.empty() ? 0 : b[0]) {
      case 0: case 'N': case 'n': case 'F': case 'f': case '0': return false;
      default: return true;
    }
  }
  String GetString(const TvqField&, const FieldBytes& b) const override {
    return String(1, AnsiCharToWide(b.empty() ? 0 : b[0]));
  }
  Variant GetVariant(const TvqField& f, const FieldBytes& b) const override {
    return Variant::Str(GetString(f, b));
  }
  void SetBoolean(TvqField&, FieldBytes& b, bool value) const override {
    StoreUnsigned(b, value ? 'T' : 0, 1);
  }
  // Only characters below 128 keep their meaning: the byte is the first of the UTF-8 form.
  void SetString(TvqField&, FieldBytes& b, const String& value) const override {
    StoreUnsigned(b, value.empty() ? 0 : static_cast<uint8_t>(ToUtf8(value)[0]), 1);
  }
  bool TransfersBuffer() const override { return false; }
};

}  // namespace

const FieldCodec& CharacterCodec() {
  static const CharacterCodecImpl codec;
  return codec;
}

}  // namespace brennic
