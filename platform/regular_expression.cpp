#include "platform/regular_expression.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>

#include "platform/exception.h"

namespace brennic {
namespace {

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchContextDeleter {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

PCRE2_SPTR16 Units(const String& text) { return reinterpret_cast<PCRE2_SPTR16>(text.data()); }

String ErrorText(int code) {
  PCRE2_UCHAR16 buffer[256];
  const int length = pcre2_get_error_message(code, buffer, sizeof buffer / sizeof buffer[0]);
  return length > 0 ? String(reinterpret_cast<const char16_t*>(buffer), length) : String();
}

}  // namespace

bool RegExIsMatch(const String& subject, const String& pattern, RegExOptions options) {
  uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  if (options.ignoreCase) flags |= PCRE2_CASELESS;
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  std::unique_ptr<pcre2_code, CodeDeleter> code(
      pcre2_compile(Units(pattern), pattern.size(), flags, &error, &errorOffset, nullptr));
  if (!code) {
    throw Exception(u"Invalid regular expression at offset " +
                    FromAnsi(std::to_string(errorOffset)) + u": " + ErrorText(error));
  }
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
      pcre2_match_data_create_from_pattern(code.get(), nullptr));
  std::unique_ptr<pcre2_match_context, MatchContextDeleter> context;
  if (options.matchLimit > 0) {
    context.reset(pcre2_match_context_create(nullptr));
    pcre2_set_match_limit(context.get(), options.matchLimit);
  }
  const int rc =
      pcre2_match(code.get(), Units(subject), subject.size(), 0, 0, data.get(), context.get());
  if (rc >= 0) return true;
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  throw Exception(u"Regular expression match failed: " + ErrorText(rc));
}

}  // namespace brennic
