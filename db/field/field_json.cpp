/*
 * Turns a field's value into a JSON node chosen by the field's type code, and writes JSON strings
 * and booleans back. AsJsonValue is the general entry: it builds the number nodes itself, then
 * hands boolean codes to AsJsonBoolean and the other codes it accepts to AsJsonString. Callers
 * have to test the result, since a null pointer means there is no value to send.
 */
#include "db/field/field_json.h"

#include <nlohmann/json.hpp>

#include "db/field/field.h"
#include "db/field/field_codec.h"
#include "platform/date_time_text.h"

namespace brennic {

std::unique_ptr<nlohmann::json> AsJsonValue(const TvqField& field) {
  const int32_t code = field.InternalDataType();
  switch (code) {
    case 1000: case 1002: case 1003: case 1004: case 1006: case 1007: case 1008: case 1010:
    case 1029: case 1046: {
      const int32_t value = field.GetAsInteger();
      return value == 0 ? nullptr : std::make_unique<nlohmann::json>(value);
    }
    case 1005: {
      const int64_t value = field.GetAsLargeInt();
      return value == 0 ? nullptr : std::make_unique<nlohmann::json>(value);
    }
    case 1011:
      // IsZero judges by the field's decimals: with two of them, 0.004 gives no node.
      return field.IsZero() ? nullptr : std::make_unique<nlohmann::json>(field.GetAsFloat());
    case 1021:
      RaiseFieldAccessError(field.FieldName(), u"Boolean");
    default:
      break;
  }
  if (CodecOf(code).IsBooleanCode()) return AsJsonBoolean(field);
  // Codes whose codec transfers no buffer are refused, except 1016 and 1042, which go on as text.
  if (!CodecOf(code).TransfersBuffer() && code != 1016 && code != 1042) {
    RaiseFieldAccessError(field.FieldName(), u"Boolean");
  }
  return AsJsonString(field);
}

std::unique_ptr<nlohmann::json> AsJsonString(const TvqField& field) {
  const int32_t code = field.InternalDataType();
  if (code == 1022 || code == 1026 || code == 1040) {
    return std::make_unique<nlohmann::json>(ToUtf8(DateTimeToIso8601Utc(field.GetAsDateTime())));
  }
  // Emptiness is judged by the stored string, because a display text can be filled for an empty
  // value, as the asterisks of code 1032 are.
  if (field.GetAsString().empty()) return nullptr;
  return std::make_unique<nlohmann::json>(ToUtf8(field.GetText(true)));
}

std::unique_ptr<nlohmann::json> AsJsonBoolean(const TvqField& field) {
  return std::make_unique<nlohmann::json>(field.GetAsBoolean());
}

void SetAsJsonString(TvqField& field, const nlohmann::json* value) {
  // Null or any other JSON type leaves the field as it is.
  if (value && value->is_string()) field.SetAsString(FromUtf8(value->get<std::string>()));
}

void SetAsJsonBoolean(TvqField& field, const nlohmann::json& value) {
  // Here another JSON type does write: it stores false.
  field.SetAsBoolean(value.is_boolean() ? value.get<bool>() : false);
}

}  // namespace brennic
