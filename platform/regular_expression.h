// The run time's regular-expression match over UTF-16 text (PCRE2, 16-bit code units, UTF mode).
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

struct RegExOptions {
  bool ignoreCase = false;
  // Bound on PCRE2's backtracking steps for one match (0: the library's default); a match that
  // reaches it throws instead of running on.
  uint32_t matchLimit = 0;
};

// Whether pattern matches somewhere in subject (anchor the pattern with ^ and $ for a whole-text
// match). Throws Exception with PCRE2's message when the pattern does not compile; a subject with
// unpaired surrogates is matched as far as it is valid UTF-16.
bool RegExIsMatch(const String& subject, const String& pattern, RegExOptions options = {});
// Every match of pattern in subject replaced by replacement, in which "${1}" (or "$1") stands
// for a group's text and "$$" for "$". Throws Exception as RegExIsMatch does, and also for a
// replacement that names a group the pattern lacks.
String RegExReplace(const String& subject, const String& pattern, const String& replacement,
                    RegExOptions options = {});

}  // namespace brennic
