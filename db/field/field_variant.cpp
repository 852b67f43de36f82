// TvqField: AsVariant and the raw transfers between variants and value bytes.
#include <bit>
#include <cstring>

#include "db/field/field_codec.h"
#include "db/field/field_conversion_ops.h"
#include "foundation/amounts.h"
#include "platform/dataset/dataset.h"

namespace brennic {

bool TvqField::ConvertsVariant() const {
  // Old values are passed on as the codec gives them, and so are those of a field without a
  // dataset.
  return ConvertVariant && DataSet() && DataSet()->State() != dsOldValue;
}

Variant TvqField::GetAsVariant() const {
  return WrapFieldOperation(*this, u"GetVARIANT", [&] {
    const FieldCodec& codec = CodecOf(InternalDataType());
    const FieldBytes bytes = ReadValueBytes();
    if (!ConvertsVariant()) return codec.GetVariant(*this, bytes);
    switch (InternalDataType()) {
      case 1010:
        // Rounds to the field's decimals, so with two of them 12.3456 is handed out as 12.35.
        return Variant::Double(RoundToDecimals(static_cast<int16_t>(Decimals),
                                               codec.GetFloat(*this, bytes)));
      case 1022: case 1046: case 1036: case 1040: case 1026: {
        // The codec's boolean reading tells whether the bytes hold a date at all. Without this
        // test an empty date would come out as a real one.
        if (!codec.GetBoolean(*this, bytes)) return Variant::Null();
        return Variant::Date(codec.GetDateTime(*this, bytes));
      }
      default:
        return codec.GetVariant(*this, bytes);
    }
  });
}

namespace {

// A date variant of 0 holds no date: every code stores its empty value, a time stamp the empty
// stamp (where a written 0 is a date of year 1).
bool WriteDateVariant(TvqField& f, const FieldCodec& codec, FieldBytes& bytes, double value) {
  // For a time stamp the bytes stay as the caller prepared them, all zero in both callers of
  // WriteVariant, and the true result has them stored. Other types leave the choice to the codec.
  if (value == 0) return f.DataType() == ftTimeStamp || codec.SetNullVariant(f, bytes);
  codec.SetDateVariant(f, bytes, value);
  return true;
}

// Writes value through the rule of its variant type; false when the code keeps its value.
bool WriteVariant(TvqField& f, FieldBytes& bytes, const Variant& value) {
  const FieldCodec& codec = CodecOf(f.InternalDataType());
  if (value.IsEmptyOrNull()) return codec.SetNullVariant(f, bytes);
  if (value.IsInteger()) {
    codec.SetInteger(f, bytes, value.AsInteger());
  } else if (value.IsFloat()) {
    if (f.DataType() == ftTimeStamp) {
      FieldBytes stamp(8, 0);
      // A float for a time stamp is first taken as the stamp's own 8 bytes and decoded by the
      // codec. If the codec raises on that, the number is taken as a date-time value instead.
      StoreDouble(stamp, value.AsDouble());
      try {
        codec.SetDateTime(f, bytes, codec.GetDateTime(f, stamp));
      } catch (const Exception&) {
        codec.SetDateTime(f, bytes, value.AsDouble());
      }
    } else {
      codec.SetFloat(f, bytes, value.AsDouble());
    }
  } else if (value.Type() == varDate) {
    // Returns the helper's own answer, because a date of 0 may leave the field unchanged.
    return WriteDateVariant(f, codec, bytes, value.AsDouble());
  } else if (value.IsText()) {
    codec.SetString(f, bytes, value.AsString());
  } else if (value.Type() == varBoolean) {
    codec.SetBoolean(f, bytes, value.AsBoolean());
  } else {
    codec.SetLargeInt(f, bytes, value.AsInt64());
  }
  return true;
}

}  // namespace

void TvqField::SetAsVariant(const Variant& value) {
  WrapFieldOperation(*this, u"SetVARIANT", [&] {
    // The limit to 0 keeps a negative size from turning into a huge one. The value is built in
    // this copy and stored at the end, so a failed conversion leaves the field as it was.
    FieldBytes bytes(static_cast<size_t>(std::max(GetDataSize(), 0)), 0);
    if (WriteVariant(*this, bytes, value)) StoreValueBytes(bytes);
  });
}

void TvqField::SetVariantToBuffer(const Variant& value, uint8_t* buffer) const {
  WrapFieldOperation(*this, u"SetVariantToBuffer", [&] {
    const size_t size = static_cast<size_t>(std::max(GetDataSize(), 0));
    // The buffer has to hold at least GetDataSize bytes. Work happens on a copy, so the caller's
    // bytes stay untouched if the conversion raises.
    FieldBytes bytes(buffer, buffer + size);
    if (value.IsEmptyOrNull()) {
      // Null gives zero bytes for every code, unlike SetAsVariant, which asks the codec.
      std::fill(bytes.begin(), bytes.end(), uint8_t{0});
    } else {
      CodecOf(InternalDataType()).VariantToBuffer(*this, bytes, value);
    }
    std::memcpy(buffer, bytes.data(), size);
  });
}

void TvqField::SetBufferToVariant(const uint8_t* buffer) {
  // Leaves quietly, before the check below could raise for this code.
  if (InternalDataType() == 1021) return;
  WrapFieldOperation(*this, u"SetBufferToVariant", [&] {
    const FieldCodec& codec = CodecOf(InternalDataType());
    if (!codec.TransfersBuffer()) RaiseFieldAccessError(FieldName(), u"SetBufferToVariant");
    const FieldBytes bytes(buffer, buffer + std::max(GetDataSize(), 0));
    const Variant value = codec.GetVariant(*this, bytes);
    FieldBytes stored(bytes.size(), 0);
    // The bytes are not copied straight over but pass through a variant, so they follow the same
    // writing rules as SetAsVariant, including those for null and empty dates.
    if (WriteVariant(*this, stored, value)) StoreValueBytes(stored);
  });
}

Variant GetAsVariantUnconverted(TvqField& field) {
  const bool saved = field.ConvertVariant;
  // The switch belongs to the field, so anything else that reads its variant during the call also
  // gets the unconverted form. It is put back on both paths.
  field.ConvertVariant = false;
  try {
    Variant value = field.GetAsVariant();
    field.ConvertVariant = saved;
    return value;
  } catch (...) {
    field.ConvertVariant = saved;
    throw;
  }
}

void SetAsVariantUnconverted(TvqField& field, const Variant& value) {
  const bool saved = field.ConvertVariant;
  // WriteVariant does not look at this switch. It affects reads of the field's variant that happen
  // while the value is being stored.
  field.ConvertVariant = false;
  try {
    field.SetAsVariant(value);
  } catch (...) {
    field.ConvertVariant = saved;
    throw;
  }
  field.ConvertVariant = saved;
}

}  // namespace brennic
