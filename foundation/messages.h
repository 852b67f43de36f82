// The one formatter of every text the program shows or raises for a user, the optional
// translation hooks, and the single-line text writers behind the message error log.
//
// FormatCatalogMessage never raises for a broken text: the caller gets "E:<id> "<text>"" and the
// line goes, stamped, to "LNGErrors.log" beside the program (or the fallback folder when the
// program's folder is not writable). Positional markers "%1" to "%8" survive formatting so that
// the caller can fill them later.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/format.h"
#include "platform/text.h"

namespace brennic {

// Process-wide hooks, empty unless a translation layer assigns them (none does in this program).
// They are read without a lock: assign them before other threads start.
extern std::function<String(const String& text, const FormatArgs& args, int32_t messageId)>
    MessageFormatHook;
extern std::function<String(const String& languageCode, int32_t textId, const String& text)>
    TranslateByIdHook;
extern std::function<String(const String& languageCode, const String& text, int32_t listType,
                            int32_t value, bool isShort)>
    EnumValueTextTranslateHook;

// With MessageFormatHook assigned, its result, and its errors reach the caller.
String FormatCatalogMessage(const String& text, const FormatArgs& args, int32_t messageId);
inline String FormatCatalogMessage(const String& text, std::initializer_list<FormatArg> args,
                                   int32_t messageId) {
  return FormatCatalogMessage(text, FormatArgs(args), messageId);
}
// The text unchanged on any formatting error; no markers kept, nothing logged.
String SafeFormat(const String& text, const FormatArgs& args);
String FormatHasTransactionsMessage(const String& kind, const String& number);
// The hooks' results, or the given text when the hook is empty or raises (the value-list text
// cut to 255 characters).
String TranslateById(const String& languageCode, int32_t textId, const String& text);
String EnumValueTextHook(const String& languageCode, const String& text, int32_t listType,
                         int32_t value, bool isShort);

// One line as UTF-8 with "\n": appended when append is set and the file exists, otherwise the file
// is created or replaced. Failures are swallowed (traced as a warning): the line is lost.
void WriteTextLine(const String& text, const String& fileName, bool append);
// Appends one line; with stamp, "<UTC date in the locale's order> <UTC hh:mm:ss>   " in front.
void WriteLogLine(const String& text, const String& fileName, bool stamp);

// The folder for LNGErrors.log when the program's folder is not writable (the ini file's folder).
void SetMessageLogFallbackFolder(const String& folder);
// A folder that replaces the program's folder outright; empty restores the default. For hosts and
// tests that keep their logs elsewhere.
void SetMessageLogFolder(const String& folder);
// The full name of LNGErrors.log as the next failed formatting would use it.
String MessageErrorLogFileName();

}  // namespace brennic
