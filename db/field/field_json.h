// The JSON views of a field. Each returns a value the caller owns, or null for none.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace brennic {

class TvqField;

// A number, a boolean, or AsJsonString; none for a zero number. Refused codes and memo fail with
// the access error (type word "Boolean"), not wrapped.
std::unique_ptr<nlohmann::json> AsJsonValue(const TvqField& field);
// Dates and time stamps as ISO 8601 UTC texts; other codes their display text, none when empty.
std::unique_ptr<nlohmann::json> AsJsonString(const TvqField& field);
std::unique_ptr<nlohmann::json> AsJsonBoolean(const TvqField& field);
void SetAsJsonString(TvqField& field, const nlohmann::json* value);
void SetAsJsonBoolean(TvqField& field, const nlohmann::json& value);

}  // namespace brennic
