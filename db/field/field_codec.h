// The conversions of one group of type codes (internal to db/field). Getters read the value bytes
// (DataSize bytes); setters fill a zeroed buffer of DataSize bytes, which the caller then stores
// once. The base refuses every access with the operation's type word; each group overrides what
// it can read and write.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "foundation/time_stamp.h"

namespace brennic {

class FieldCodec {
 public:
  virtual ~FieldCodec() = default;

  virtual bool GetBoolean(const TvqField& field, const FieldBytes& bytes) const;
  virtual int32_t GetInteger(const TvqField& field, const FieldBytes& bytes) const;
  virtual int64_t GetLargeInt(const TvqField& field, const FieldBytes& bytes) const;
  virtual double GetFloat(const TvqField& field, const FieldBytes& bytes) const;
  virtual double GetDateTime(const TvqField& field, const FieldBytes& bytes) const;
  virtual String GetString(const TvqField& field, const FieldBytes& bytes) const;
  // The plain variant, without ConvertVariant.
  virtual Variant GetVariant(const TvqField& field, const FieldBytes& bytes) const;
  virtual uint32_t GetDate(const TvqField& field, const FieldBytes& bytes) const;
  virtual uint32_t GetTime(const TvqField& field, const FieldBytes& bytes) const;
  virtual TTimeStamp GetTimeStamp(const TvqField& field, const FieldBytes& bytes) const;

  virtual void SetBoolean(TvqField& field, FieldBytes& bytes, bool value) const;
  virtual void SetInteger(TvqField& field, FieldBytes& bytes, int32_t value) const;
  virtual void SetLargeInt(TvqField& field, FieldBytes& bytes, int64_t value) const;
  virtual void SetFloat(TvqField& field, FieldBytes& bytes, double value) const;
  virtual void SetDateTime(TvqField& field, FieldBytes& bytes, double value) const;
  virtual void SetString(TvqField& field, FieldBytes& bytes, const String& value) const;
  virtual void SetDate(TvqField& field, FieldBytes& bytes, uint32_t value) const;
  virtual void SetTime(TvqField& field, FieldBytes& bytes, uint32_t value) const;
  virtual void SetTimeStamp(TvqField& field, FieldBytes& bytes, const TTimeStamp& value) const;
  // AsVariant := Empty or Null. False: the code leaves the value unchanged.
  virtual bool SetNullVariant(TvqField& field, FieldBytes& bytes) const;
  // AsVariant := a date variant of a date-time other than 0: a date, time, date-and-time or
  // time-stamp code stores what it holds of it, as AsDateTime does; the number codes store the
  // packed number the variant stands for (see PackedNumberOfDateVariant), a boolean code true.
  virtual void SetDateVariant(TvqField& field, FieldBytes& bytes, double value) const;
  // The raw transfer of a non-empty variant into the stored form.
  virtual void VariantToBuffer(const TvqField& field, FieldBytes& bytes, const Variant& value) const;
  // A boolean code: the value text is "Já" or "Nei" without a value list.
  virtual bool IsBooleanCode() const { return false; }
  // Memo and the refused codes: SetBufferToVariant does nothing (memo) or refuses.
  virtual bool TransfersBuffer() const { return true; }
};

// The codec of a type code; the refusing one outside the known groups.
const FieldCodec& CodecOf(int32_t code);

// Little-endian access to the first bytes of a value; a value shorter than the width reads as
// zero-extended and is written cut.
uint64_t LoadUnsigned(const FieldBytes& bytes, int width);
void StoreUnsigned(FieldBytes& bytes, uint64_t value, int width);
double LoadDouble(const FieldBytes& bytes);
void StoreDouble(FieldBytes& bytes, double value);
// Truncated toward zero; EConvertError beyond 64 bits.
int64_t TruncToInt64(double value);
bool IsValidTimeStamp(const TTimeStamp& stamp);
// EConvertError for a stamp that is no valid time stamp.
double ValidTimeStampToDateTime(const TTimeStamp& stamp);
// The packed date a date code stores of a date variant: 0 for a value within day 0, a time of day
// that carries no date.
uint32_t DateRecOfDateVariant(double value);
// "Já" or "Nei": the boolean value list's text of the value.
String BooleanText(bool value);
// The truth a boolean code reads in a text: empty is false; a first letter "1".."9", J, T or Y
// true, "0", F or N false (any case); else a whole number, true when not 0 ("-1"). False when
// the text is none of these.
bool TryBooleanOfText(const String& text, bool& value);
// A text as above; any other value true when not zero. Null throws as Variant::AsBoolean does.
bool TryBooleanOfVariant(const Variant& value, bool& truth);
// The codecs of the groups (each in its own file).
const FieldCodec& IntegerCodec();
const FieldCodec& FloatCodec();
const FieldCodec& CharacterCodec();
const FieldCodec& ShortTextCodec();
const FieldCodec& TextCodec();
const FieldCodec& MemoCodec();
const FieldCodec& DateCodec();
const FieldCodec& TimeCodec();
const FieldCodec& DateTimeCodec();
const FieldCodec& TimeStampCodec();
const FieldCodec& Boolean8Codec();
const FieldCodec& Boolean32Codec();

}  // namespace brennic
