// The read and write frames every typed view of TvqField runs in (internal to db/field).
#pragma once

#include <algorithm>

#include "db/field/field_codec.h"

namespace brennic {

// Raises any failure of body again as the field-operation error of operation.
template <typename Body>
auto WrapFieldOperation(const TvqField& field, const char16_t* operation, Body body) {
  try {
    return body();
  } catch (const Exception& error) {
    RaiseFieldFunctionError(operation, field, error.Message());
  }
}

template <typename Result>
Result ReadAs(const TvqField& field, const char16_t* operation,
              Result (FieldCodec::*read)(const TvqField&, const FieldBytes&) const) {
  return WrapFieldOperation(field, operation, [&] {
    return (CodecOf(field.InternalDataType()).*read)(field, field.ReadValueBytes());
  });
}

// Zero bytes, the codec's write, one store.
template <typename Value>
void WriteAs(TvqField& field, const char16_t* operation,
             void (FieldCodec::*write)(TvqField&, FieldBytes&, Value) const, Value value) {
  WrapFieldOperation(field, operation, [&] {
    FieldBytes bytes(static_cast<size_t>(std::max(field.GetDataSize(), 0)), 0);
    (CodecOf(field.InternalDataType()).*write)(field, bytes, value);
    field.StoreValueBytes(bytes);
  });
}

}  // namespace brennic
