// The run time's regular-expression match over UTF-16 text (PCRE2, 16-bit code units, UTF mode).
#pragma once

#include "platform/text.h"

namespace brennic {

struct RegExOptions {
  bool ignoreCase = false;
};

// Whether pattern matches somewhere in subject (anchor the pattern with ^ and $ for a whole-text
// match). Throws Exception with PCRE2's message when the pattern does not compile; a subject with
// unpaired surrogates is matched as far as it is valid UTF-16.
bool RegExIsMatch(const String& subject, const String& pattern, RegExOptions options = {});

}  // namespace brennic
