// Inside the UBL reader: the lexical forms of the XML Schema types that UBL's amounts,
// quantities, percents and indicators are made of. The text is taken with the blanks around it
// already passed over.
#pragma once

#include <optional>
#include <string_view>

namespace brennic {

// xs:decimal: an optional sign ('+' or '-'), digits with at most one '.', at least one digit.
// NaN, INF and exponents are not decimals.
std::optional<double> XsDecimal(std::string_view text);

// xs:boolean: "true", "false", "1" or "0", nothing else ("TRUE" is not a boolean).
std::optional<bool> XsBoolean(std::string_view text);

}  // namespace brennic
