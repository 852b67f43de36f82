/*
 * Matches and replaces over UTF-16 text, compiling the pattern afresh on each call and keeping
 * nothing between calls. Compile and MatchContext turn the options into PCRE2 objects, whose
 * unique_ptr deleters free them on every way out, exceptions included. A result of zero or more
 * counts as success; ErrorText words the negative codes for the thrown Exception.
 */
#include "platform/regular_expression.h"

// Must stand before the include: it makes the plain pcre2_ names mean the 16-bit library.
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

// PCRE2 answers a negative length for a code it does not know, which gives an empty text here.
String ErrorText(int code) {
  PCRE2_UCHAR16 buffer[256];
  const int length = pcre2_get_error_message(code, buffer, sizeof buffer / sizeof buffer[0]);
  return length > 0 ? String(reinterpret_cast<const char16_t*>(buffer), length) : String();
}

std::unique_ptr<pcre2_code, CodeDeleter> Compile(const String& pattern, RegExOptions options) {
  // Without MATCH_INVALID_UTF, an unpaired surrogate in the subject would make the match fail with
  // an error.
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
  return code;
}

// Null when no limit is set, which PCRE2 takes as its own defaults.
std::unique_ptr<pcre2_match_context, MatchContextDeleter> MatchContext(RegExOptions options) {
  std::unique_ptr<pcre2_match_context, MatchContextDeleter> context;
  if (options.matchLimit > 0) {
    context.reset(pcre2_match_context_create(nullptr));
    pcre2_set_match_limit(context.get(), options.matchLimit);
  }
  return context;
}

}  // namespace

bool RegExIsMatch(const String& subject, const String& pattern, RegExOptions options) {
  const auto code = Compile(pattern, options);
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
      pcre2_match_data_create_from_pattern(code.get(), nullptr));
  const auto context = MatchContext(options);
  const int rc =
      pcre2_match(code.get(), Units(subject), subject.size(), 0, 0, data.get(), context.get());
  if (rc >= 0) return true;
  // Only a plain miss is false; reaching the match limit is another negative code and throws.
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  throw Exception(u"Regular expression match failed: " + ErrorText(rc));
}

String RegExReplace(const String& subject, const String& pattern, const String& replacement,
                    RegExOptions options) {
  const auto code = Compile(pattern, options);
  const auto context = MatchContext(options);
  constexpr uint32_t kFlags = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  // The first call may only measure: with OVERFLOW_LENGTH it answers the length it needs.
  String result(subject.size() + 64, u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE length = result.size();
    const int rc = pcre2_substitute(code.get(), Units(subject), subject.size(), 0, kFlags, nullptr,
                                    context.get(), Units(replacement), replacement.size(),
                                    reinterpret_cast<PCRE2_UCHAR16*>(result.data()), &length);
    // rc counts the replacements, so 0 is a success too and result then holds the subject
    // unchanged. On success length leaves out the terminating zero.
    if (rc >= 0) {
      result.resize(length);
      return result;
    }
    if (rc != PCRE2_ERROR_NOMEMORY) {
      throw Exception(u"Regular expression replace failed: " + ErrorText(rc));
    }
    // length now holds the needed size with room for the terminating zero, so the second attempt
    // has a buffer that fits.
    result.assign(length, u'\0');
  }
  throw Exception(u"Regular expression replace failed: the result did not fit");
}

}  // namespace brennic
