// TvqField: the typed views. Each reads the value bytes, or builds them from zero bytes and
// stores them once, through the codec of the type code; any failure inside is raised again as
// error 10030 naming the operation, the field and (for a field of a table) the table.
#include <algorithm>

#include "db/field/field_codec.h"
#include "db/field/field_conversion_ops.h"

namespace brennic {

// Gives each typed view of a field the same frame: ReadAs fetches the value bytes and hands them
// to the codec of the type code, and WriteAs lets that codec fill a zeroed buffer and then stores
// it. A codec that raises does so before the store, so the field keeps its old value. The
// operation word passed along appears in the error raised for a failure.
bool TvqField::GetAsBoolean() const {
  return ReadAs(*this, u"GetasBoolean", &FieldCodec::GetBoolean);
}
int32_t TvqField::GetAsInteger() const { return ReadAs(*this, u"GetINT", &FieldCodec::GetInteger); }
int64_t TvqField::GetAsLargeInt() const {
  return ReadAs(*this, u"GetLargeINT", &FieldCodec::GetLargeInt);
}
double TvqField::GetAsFloat() const { return ReadAs(*this, u"GetFLOAT", &FieldCodec::GetFloat); }
double TvqField::GetAsDateTime() const {
  return ReadAs(*this, u"GetAsDATETime", &FieldCodec::GetDateTime);
}
String TvqField::GetAsString() const { return ReadAs(*this, u"GetSTRING", &FieldCodec::GetString); }
uint32_t TvqField::GetAsDate() const { return ReadAs(*this, u"GetDATE", &FieldCodec::GetDate); }
uint32_t TvqField::GetAsTime() const { return ReadAs(*this, u"GetTIME", &FieldCodec::GetTime); }
TTimeStamp TvqField::GetAsTimeStamp() const {
  return ReadAs(*this, u"GetTimeStamp", &FieldCodec::GetTimeStamp);
}

void TvqField::SetAsBoolean(bool value) {
  WriteAs(*this, u"SetasBoolean", &FieldCodec::SetBoolean, value);
}
void TvqField::SetAsInteger(int32_t value) {
  WriteAs(*this, u"SetINT", &FieldCodec::SetInteger, value);
}
void TvqField::SetAsLargeInt(int64_t value) {
  WriteAs(*this, u"SetLargeINT", &FieldCodec::SetLargeInt, value);
}
void TvqField::SetAsFloat(double value) { WriteAs(*this, u"SetFLOAT", &FieldCodec::SetFloat, value); }
void TvqField::SetAsDateTime(double value) {
  WriteAs(*this, u"SetDATE", &FieldCodec::SetDateTime, value);
}
void TvqField::SetAsString(const String& value) {
  // The template argument is spelled out because deduction would find const String& in the member
  // pointer but String in the value, and fail.
  WriteAs<const String&>(*this, u"SetSTRING", &FieldCodec::SetString, value);
}
void TvqField::SetAsDate(uint32_t value) { WriteAs(*this, u"SetDATE", &FieldCodec::SetDate, value); }
void TvqField::SetAsTime(uint32_t value) { WriteAs(*this, u"SetTIME", &FieldCodec::SetTime, value); }
void TvqField::SetAsTimeStamp(const TTimeStamp& value) {
  WriteAs<const TTimeStamp&>(*this, u"SetTimeStamp", &FieldCodec::SetTimeStamp, value);
}

String TvqField::ValueTextOfBuffer(const uint8_t* buffer) const {
  const FieldCodec& codec = CodecOf(InternalDataType());
  const FieldBytes bytes(buffer, buffer + GetDataSize());
  if (codec.IsBooleanCode()) {
    // Any non-zero byte counts as true, whatever the width: 00 00 01 00 gives the same text as a
    // single 01.
    return std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; }) ? u"Já"
                                                                                   : u"Nei";
  }
  // The codec is called directly instead of through ReadAs, which would read the field's own
  // bytes. Code 1019, for example, has the refusing codec, so its error ends here as UNKNOWN.
  try {
    return codec.GetString(*this, bytes);
  } catch (...) {
    return u"UNKNOWN";
  }
}

}  // namespace brennic
