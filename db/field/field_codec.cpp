// The refusing base of the codecs and the choice of codec by type code.
#include "db/field/field_codec.h"

#include <cmath>
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/exception.h"

namespace brennic {
namespace {

// Maps a type code to the shared codec that converts its bytes, and supplies the base behaviour
// and byte helpers the codecs build on. An access that a codec does not override ends in Refuse,
// which raises with the field name and a word for the requested type. CodecOf itself does not
// raise for an unknown code; the error comes with the first refused access. The load and store
// helpers limit each copy to the bytes present, so a short value is neither read nor written past
// its end.
[[noreturn]] void Refuse(const TvqField& field, const char16_t* typeWord) {
  RaiseFieldAccessError(field.FieldName(), typeWord);
}

}  // namespace

bool FieldCodec::GetBoolean(const TvqField& f, const FieldBytes&) const { Refuse(f, u"Boolean"); }
int32_t FieldCodec::GetInteger(const TvqField& f, const FieldBytes&) const {
  Refuse(f, u"Integer");
}
int64_t FieldCodec::GetLargeInt(const TvqField& f, const FieldBytes&) const {
  Refuse(f, u"LargeInt");
}
double FieldCodec::GetFloat(const TvqField& f, const FieldBytes&) const { Refuse(f, u"Float"); }
double FieldCodec::GetDateTime(const TvqField& f, const FieldBytes&) const {
  Refuse(f, u"Datetime");
}
String FieldCodec::GetString(const TvqField& f, const FieldBytes&) const { Refuse(f, u"String"); }
Variant FieldCodec::GetVariant(const TvqField& f, const FieldBytes&) const {
  Refuse(f, u"Variant");
}
uint32_t FieldCodec::GetDate(const TvqField& f, const FieldBytes&) const { Refuse(f, u"Date"); }
uint32_t FieldCodec::GetTime(const TvqField& f, const FieldBytes&) const { Refuse(f, u"Time"); }
TTimeStamp FieldCodec::GetTimeStamp(const TvqField& f, const FieldBytes&) const {
  Refuse(f, u"Timestamp");
}
void FieldCodec::SetBoolean(TvqField& f, FieldBytes&, bool) const { Refuse(f, u"Boolean"); }
void FieldCodec::SetInteger(TvqField& f, FieldBytes&, int32_t) const { Refuse(f, u"Integer"); }
void FieldCodec::SetLargeInt(TvqField& f, FieldBytes&, int64_t) const {
  Refuse(f, u"LargeInteger");
}
void FieldCodec::SetFloat(TvqField& f, FieldBytes&, double) const { Refuse(f, u"Float"); }
void FieldCodec::SetDateTime(TvqField& f, FieldBytes&, double) const { Refuse(f, u"Datetime"); }
// Dispatches virtually, so a codec that overrides just SetDateTime handles date variants too, and
// one that overrides neither refuses with the word Datetime.
void FieldCodec::SetDateVariant(TvqField& f, FieldBytes& bytes, double value) const {
  SetDateTime(f, bytes, value);
}
void FieldCodec::SetString(TvqField& f, FieldBytes&, const String&) const { Refuse(f, u"String"); }
void FieldCodec::SetDate(TvqField& f, FieldBytes&, uint32_t) const { Refuse(f, u"Date"); }
void FieldCodec::SetTime(TvqField& f, FieldBytes&, uint32_t) const { Refuse(f, u"Time"); }
void FieldCodec::SetTimeStamp(TvqField& f, FieldBytes&, const TTimeStamp&) const {
  Refuse(f, u"Timestamp");
}
// Unlike the other defaults this does not raise. On false the caller must not store the bytes:
// they start out zeroed, and storing them would wipe the value.
bool FieldCodec::SetNullVariant(TvqField&, FieldBytes&) const { return false; }
void FieldCodec::VariantToBuffer(const TvqField& f, FieldBytes&, const Variant&) const {
  Refuse(f, u"SetVariantToBuffer");
}

namespace {

class RefusedCodec : public FieldCodec {
 public:
  bool TransfersBuffer() const override { return false; }
};

}  // namespace

// The codes 1001, 1009, 1012 to 1015 and 1019 lie inside the known range but still get the
// refusing codec, as does the 0 of a field whose code was never set.
const FieldCodec& CodecOf(int32_t code) {
  static const RefusedCodec refused;
  switch (code) {
    case 1000: case 1002: case 1003: case 1004: case 1005: case 1006: case 1007: case 1008:
    case 1029:
      return IntegerCodec();
    case 1010: case 1011:
      return FloatCodec();
    case 1016: case 1042:
      return CharacterCodec();
    case 1017: case 1020: case 1024:
      return ShortTextCodec();
    case 1018: case 1025: case 1030: case 1031: case 1032: case 1033: case 1037: case 1038:
    case 1039: case 1041: case 1043: case 1044: case 1045: case 1047: case 1048: case 1049:
    case 1050: case 1051:
      return TextCodec();
    case 1021: return MemoCodec();
    case 1022: case 1046: return DateCodec();
    case 1023: case 1027: case 1028: return Boolean8Codec();
    case 1026: return TimeStampCodec();
    case 1034: case 1035: return Boolean32Codec();
    case 1036: return TimeCodec();
    case 1040: return DateTimeCodec();
    default: return refused;
  }
}

uint64_t LoadUnsigned(const FieldBytes& bytes, int width) {
  uint64_t value = 0;
  // The bytes land at the low end of the zeroed value, so 34 12 (hex) reads as 4660. There is no
  // sign extension: FF FF read with width 4 gives 65535, and a caller that wants -1 must narrow
  // the result itself.
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), static_cast<size_t>(width)));
  return value;
}

void StoreUnsigned(FieldBytes& bytes, uint64_t value, int width) {
  std::memcpy(bytes.data(), &value, std::min(bytes.size(), static_cast<size_t>(width)));
}

double LoadDouble(const FieldBytes& bytes) {
  return std::bit_cast<double>(LoadUnsigned(bytes, 8));
}

void StoreDouble(FieldBytes& bytes, double value) {
  StoreUnsigned(bytes, std::bit_cast<uint64_t>(value), 8);
}

int64_t TruncToInt64(double value) {
  const double whole = std::trunc(value);
  // The lower bound is included because -2^63 fits, the upper one excluded because 2^63 is one too
  // many. Written as a negated range so that NaN, which fails every comparison, is refused as
  // well; casting such values would be undefined.
  if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) {
    throw EConvertError(u"Invalid floating point operation");
  }
  return static_cast<int64_t>(whole);
}

}  // namespace brennic
