#include "foundation/wildcard_patterns.h"

#include "platform/regular_expression.h"

namespace brennic {
namespace {

// Patterns come from users' filter and selection texts: a pattern such as ".*.*.*.*x" must not
// keep a read busy. A plain wildcard match of a record value stays far below this.
constexpr uint32_t kWildcardMatchLimit = 1000000;

}  // namespace

void ConvertWildcardText(String& text) {
  const String source = text;
  const size_t n = source.size();
  String out;
  bool inQuotes = false;
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = source[i];
    if (c == u'\\') {
      out += c;
      if (i + 1 < n) out += source[++i];
      continue;
    }
    if (c == u'\'') inQuotes = !inQuotes;
    if (c == u'*') {
      out += u".*";
      continue;
    }
    if (c == u'?') {
      out += u'.';
      continue;
    }
    const bool special =
        (inQuotes && (c == u'(' || c == u')')) || c == u'[' || c == u']' || c == u'{' || c == u'}';
    if (special && i > 0 && i + 1 < n && source[i - 1] != u'\\') out += u'\\';
    out += c;
  }
  text = out;
}

bool WildcardToRegex(const String& pattern, const String& value, bool patternIsConverted) {
  String converted = pattern;
  if (!patternIsConverted) ConvertWildcardText(converted);
  return RegExIsMatch(value, u"^" + converted + u"$",
                      {.ignoreCase = true, .matchLimit = kWildcardMatchLimit});
}

}  // namespace brennic
