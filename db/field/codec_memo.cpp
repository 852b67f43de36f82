// Memo code 1021: the first MemoSize bytes of the field are the text; MemoSize is held by the
// table (or the field without a table).
#include <algorithm>

#include "db/field/field_codec.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// The length of the text is not in the bytes: SetString records it as MemoSize and GetString
// relies on it, so text and size have to change together.
class MemoCodecImpl : public FieldCodec {
 public:
  int32_t GetInteger(const TvqField& f, const FieldBytes& b) const override {
    const uint16_t size = f.MemoSize();
    // Memos outside 1 to 254 bytes are not parsed and count as 0: a size of 254 is still
    // converted, 255 is not.
    if (size == 0 || size > 254) return 0;
    return StrToInt(GetString(f, b));
  }
  int64_t GetLargeInt(const TvqField& f, const FieldBytes& b) const override {
    return GetInteger(f, b);
  }
  String GetString(const TvqField& f, const FieldBytes& b) const override {
    // The recorded size may exceed the buffer: with MemoSize 500 and 300 bytes, 300 are read.
    const size_t size = std::min<size_t>(f.MemoSize(), b.size());
    return FromAnsi(std::string_view(reinterpret_cast<const char*>(b.data()), size));
  }
  Variant GetVariant(const TvqField& f, const FieldBytes& b) const override {
    return Variant::Str(GetString(f, b));
  }
  void SetInteger(TvqField& f, FieldBytes& b, int32_t value) const override {
    SetString(f, b, IntToStr(value));
  }
  void SetLargeInt(TvqField& f, FieldBytes& b, int64_t value) const override {
    SetString(f, b, IntToStr(value));
  }
  void SetString(TvqField& f, FieldBytes& b, const String& value) const override {
    const AnsiStr text = ToAnsi(value);
    const size_t size = std::min(text.size(), b.size());
    // MemoSize has 16 bits, so the size is capped before the cast; 65536 would otherwise wrap to
    // 0.
    f.SetMemoSize(static_cast<uint16_t>(std::min<size_t>(size, 65535)));
    // Clears the whole field first, so that no tail of a longer earlier text stays behind the new
    // one.
    std::fill(b.begin(), b.end(), uint8_t{0});
    std::copy_n(text.begin(), size, b.begin());
  }
  // Null is the empty text: MemoSize 0 and all bytes zero.
  bool SetNullVariant(TvqField& f, FieldBytes& b) const override {
    SetString(f, b, String());
    return true;
  }
  void VariantToBuffer(const TvqField&, FieldBytes& b, const Variant&) const override {
    std::fill(b.begin(), b.end(), uint8_t{0});
  }
};

}  // namespace

const FieldCodec& MemoCodec() {
  static const MemoCodecImpl codec;
  return codec;
}

}  // namespace brennic
