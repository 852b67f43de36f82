// Wildcard patterns ("*" any run, "?" one character) as anchored, case-insensitive regular
// expressions: the LIKE of table filters and the wildcards of selection texts.
#pragma once

#include "platform/text.h"

namespace brennic {

// In place: "*" becomes ".*" and "?" becomes "."; "[", "]", "{", "}" (and inside '...' quotes "("
// and ")") are escaped unless they stand first or last or after "\"; "\" keeps the next character
// as it is. Other regular-expression characters keep their meaning.
void ConvertWildcardText(String& text);
// Whether the whole value matches the pattern, case ignored; the pattern is converted first unless
// patternIsConverted. Throws Exception when the converted pattern is no regular expression or
// the match needs more backtracking than a record value warrants.
bool WildcardToRegex(const String& pattern, const String& value, bool patternIsConverted);

}  // namespace brennic
