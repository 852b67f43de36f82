// Text codes: length-prefixed short texts (1017, 1020, 1024) and zero-terminated texts (1018,
// 1025, 1030 to 1033, 1037 to 1039, 1041, 1043 to 1045, 1047 to 1051). The bytes are the
// system's 8-bit code page.
#include <algorithm>

#include "db/field/field_codec.h"
#include "db/field/text_justify.h"
#include "foundation/icelandic_collation.h"
#include "platform/date_time_text.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// One byte of the data size goes to the length byte or the closing zero, so size 20 leaves 19 for
// text. Size 0 would give -1, which as a size_t would be a huge number, hence the floor at 0.
size_t TextRoom(const TvqField& f) { return static_cast<size_t>(std::max(f.GetDataSize() - 1, 0)); }

// What both text forms share: every view but the bytes goes through the text.
class TextCodecBase : public FieldCodec {
 public:
  int32_t GetInteger(const TvqField& f, const FieldBytes& b) const override {
    return StrToInt(GetString(f, b));
  }
  int64_t GetLargeInt(const TvqField& f, const FieldBytes& b) const override {
    return StrToInt(GetString(f, b));
  }
  double GetFloat(const TvqField& f, const FieldBytes& b) const override {
    return StrToFloat(GetString(f, b));
  }
  double GetDateTime(const TvqField& f, const FieldBytes& b) const override {
    return StrToDate(GetString(f, b));
  }
  Variant GetVariant(const TvqField& f, const FieldBytes& b) const override {
    return Variant::Str(GetString(f, b));
  }
  // Both derived codecs read "F" back as false and "T" as true, so these letters have to agree
  // with their GetBoolean.
  void SetBoolean(TvqField& f, FieldBytes& b, bool value) const override {
    SetString(f, b, value ? u"T" : u"F");
  }
  void SetInteger(TvqField& f, FieldBytes& b, int32_t value) const override {
    SetString(f, b, IntToStr(value));
  }
  void SetLargeInt(TvqField& f, FieldBytes& b, int64_t value) const override {
    SetString(f, b, IntToStr(value));
  }
  void SetFloat(TvqField& f, FieldBytes& b, double value) const override {
    // The cut is made on the number's text before SetString sees it: with room for 4 characters,
    // "123.456" goes on as "123.". Digits are lost without an error.
    SetString(f, b, FloatToStr(value).substr(0, TextRoom(f)));
  }
  void SetDateTime(TvqField& f, FieldBytes& b, double value) const override {
    SetString(f, b, DateToStr(value).substr(0, TextRoom(f)));
  }
  bool SetNullVariant(TvqField& f, FieldBytes& b) const override {
    SetString(f, b, String());
    return true;
  }
  void VariantToBuffer(const TvqField& f, FieldBytes& b, const Variant& value) const override {
    // The field is const here, so SetString cannot be called; the text goes straight to the
    // derived codec's Store, which cuts it to the field.
    Store(f, b, ToAnsi(value.AsString()));
  }

 protected:
  // The text in the stored form, cut to the field.
  virtual void Store(const TvqField& f, FieldBytes& b, const AnsiStr& text) const = 0;
};

class ShortTextCodecImpl : public TextCodecBase {
 public:
  // Compares the whole text, so "N" is false but "No" is true. The zero-terminated codec decides
  // by the first character instead.
  bool GetBoolean(const TvqField& f, const FieldBytes& b) const override {
    const String text = GetString(f, b);
    return !(text.empty() || text == u"N" || text == u"n" || text == u"0" || text == u"F" ||
             text == u"f");
  }
  String GetString(const TvqField& f, const FieldBytes& b) const override {
    if (b.empty()) return String();
    // The length byte is not relied on alone: it is bounded by the field's room and by the bytes
    // after it. A length byte of 200 in a field of data size 21 reads at most 20. The test for an
    // empty buffer above keeps b[0] and the subtraction valid.
    const size_t length = std::min<size_t>({b[0], TextRoom(f), b.size() - 1});
    return FromAnsi(std::string_view(reinterpret_cast<const char*>(b.data()) + 1, length));
  }
  void SetString(TvqField& f, FieldBytes& b, const String& value) const override {
    Store(f, b, ToAnsi(WrittenTextForm(f, value)));
  }

 private:
  void Store(const TvqField& f, FieldBytes& b, const AnsiStr& text) const override {
    // Zeroing the rest makes equal texts equal byte for byte, whatever the field held before.
    std::fill(b.begin(), b.end(), uint8_t{0});
    if (b.empty()) return;
    // kShortStringMax caps the length because it is kept in a single byte. The buffer is known not
    // to be empty here, so size minus 1 cannot wrap.
    const size_t length = std::min({text.size(), TextRoom(f), kShortStringMax, b.size() - 1});
    b[0] = static_cast<uint8_t>(length);
    std::copy_n(text.begin(), length, b.begin() + 1);
  }
};

class ZeroTerminatedCodecImpl : public TextCodecBase {
 public:
  // Only the first character counts, and it is compared by sort weight, so whatever weighs the
  // same as N, F or 0 is false too. "No" and "0.5" are therefore false here, though the short text
  // codec takes both as true.
  bool GetBoolean(const TvqField& f, const FieldBytes& b) const override {
    const String text = GetString(f, b);
    if (text.empty()) return false;
    const uint16_t weight = IcelandicSortWeightW(text[0]);
    return weight != IcelandicSortWeightW(u'N') && weight != IcelandicSortWeightW(u'F') &&
           weight != IcelandicSortWeightW(u'0');
  }
  int32_t GetInteger(const TvqField& f, const FieldBytes& b) const override {
    int32_t value = 0;
    // In a colour combo field a text that is no number gives 16777215 instead of reaching
    // StrToInt. The parsed value serves only as a test; the line below converts the text again.
    if (f.FieldOptions == foColorCombox && !TryStrToInt(GetString(f, b), value)) return 16777215;
    return TextCodecBase::GetInteger(f, b);
  }
  int64_t GetLargeInt(const TvqField& f, const FieldBytes& b) const override {
    return TextCodecBase::GetInteger(f, b);
  }
  String GetString(const TvqField&, const FieldBytes& b) const override {
    // Without a zero byte the text runs to the end of the buffer, so a completely filled field is
    // still read within bounds.
    const auto end = std::find(b.begin(), b.end(), 0);
    return FromAnsi(std::string_view(reinterpret_cast<const char*>(b.data()),
                                     static_cast<size_t>(end - b.begin())));
  }
  void SetString(TvqField& f, FieldBytes& b, const String& value) const override {
    // The one form every comparison and search of the field shares.
    Store(f, b, ToAnsi(WrittenTextForm(f, value)));
  }

 private:
  void Store(const TvqField& f, FieldBytes& b, const AnsiStr& text) const override {
    std::fill(b.begin(), b.end(), uint8_t{0});
    // At least one byte of a non-empty buffer stays zero from the fill above, which ends the text
    // for GetString. The buffer is tested for empty because 0 minus 1 would wrap to a huge size.
    const size_t length = std::min({text.size(), TextRoom(f), b.empty() ? 0 : b.size() - 1});
    std::copy_n(text.begin(), length, b.begin());
  }
};

}  // namespace

// One shared instance, built on first use; neither text codec keeps anything between calls.
const FieldCodec& ShortTextCodec() {
  static const ShortTextCodecImpl codec;
  return codec;
}

const FieldCodec& TextCodec() {
  static const ZeroTerminatedCodecImpl codec;
  return codec;
}

}  // namespace brennic
