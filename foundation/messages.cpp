#include "foundation/messages.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "platform/trace.h"

namespace brennic {

std::function<String(const String&, const FormatArgs&, int32_t)> MessageFormatHook;
std::function<String(const String&, int32_t, const String&)> TranslateByIdHook;
std::function<String(const String&, const String&, int32_t, int32_t, bool)>
    EnumValueTextTranslateHook;

namespace {

constexpr char16_t kLogName[] = u"LNGErrors.log";

String& FallbackFolder() {
  static String folder;
  return folder;
}

String& FolderOverride() {
  static String folder;
  return folder;
}

// Replaces the first occurrence of from<digit> by to<digit> for the digits 1 to 8 in turn.
void SwapFirstMarkers(String& text, const String& from, const String& to) {
  for (char16_t digit = u'1'; digit <= u'8'; ++digit) {
    const size_t at = text.find(from + digit);
    if (at != String::npos) text.replace(at, from.size() + 1, to + digit);
  }
}

// A catalogue text may hold a percent sign meant literally ("VSK %", "Umboðslaun % af"): one that
// ends the text or stands before a blank cannot begin a specifier, so it is doubled rather than
// failing the whole text. Every text that formatted before formats the same.
void EscapeLiteralPercents(String& text) {
  for (size_t at = text.find(u'%'); at != String::npos; at = text.find(u'%', at)) {
    if (at + 1 < text.size() && text[at + 1] == u'%') {
      at += 2;
    } else if (at + 1 == text.size() || text[at + 1] == u' ') {
      text.insert(at, 1, u'%');
      at += 2;
    } else {
      ++at;
    }
  }
}

// Today's UTC date in the locale's order and the UTC time, as the message log stamps them.
String LogStamp() {
  return FromAnsi(DateRecToStr(UtcTodayRec()) + " " + TimeRecText(UtcNowTimeRec()));
}

bool FolderWritable(const String& folder) {
  return ::access(NativePath(folder).c_str(), W_OK) == 0;
}

}  // namespace

String FormatCatalogMessage(const String& text, const FormatArgs& args, int32_t messageId) {
  if (MessageFormatHook) return MessageFormatHook(text, args, messageId);
  // A text with no specifier and no marker formats as itself; table rows name their kinds with
  // such texts for every record read.
  if (text.find(u'%') == String::npos && text.find(u"_#") == String::npos) return text;
  try {
    String work = text;
    SwapFirstMarkers(work, u"%", u"_#");
    EscapeLiteralPercents(work);
    String result = Format(work, args);
    SwapFirstMarkers(result, u"_#", u"%");
    return result;
  } catch (const std::exception&) {
    const String error = u"E:" + IntToStr(messageId) + u" \"" + text + u"\"";
    WriteLogLine(error, MessageErrorLogFileName(), true);
    return error;
  }
}

String SafeFormat(const String& text, const FormatArgs& args) {
  try {
    return Format(text, args);
  } catch (const std::exception&) {
    return text;
  }
}

String FormatHasTransactionsMessage(const String& kind, const String& number) {
  return FormatCatalogMessage(u"%s númer %s á hreyfingar eða tengdur við skrár.", {kind, number},
                              3024729);
}

String TranslateById(const String& languageCode, int32_t textId, const String& text) {
  if (!TranslateByIdHook) return text;
  try {
    return TranslateByIdHook(languageCode, textId, text);
  } catch (const std::exception&) {
    return text;
  }
}

String EnumValueTextHook(const String& languageCode, const String& text, int32_t listType,
                         int32_t value, bool isShort) {
  if (EnumValueTextTranslateHook) {
    try {
      return EnumValueTextTranslateHook(languageCode, text, listType, value, isShort)
          .substr(0, kShortStringMax);
    } catch (const std::exception&) {
    }
  }
  return text.substr(0, kShortStringMax);
}

void WriteTextLine(const String& text, const String& fileName, bool append) {
  const std::string native = NativePath(fileName);
  // Never through a symbolic link: the line would go wherever the link leads.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC);
  // Nor to a FIFO, a device or a socket, which could keep the run waiting for ever.
  const int fd = OpenRegularFile(native, flags, 0666);
  int error = fd >= 0 ? 0 : errno;
  if (fd >= 0) {
    error = WriteAll(fd, ToUtf8(text) + "\n");
    if (::close(fd) != 0 && error == 0) error = errno;
  }
  if (error != 0) {
    TraceText(TraceLevel::Warning, FileErrorMessage(u"Could not write a line to", fileName, error));
  }
}

void WriteLogLine(const String& text, const String& fileName, bool stamp) {
  WriteTextLine(stamp ? LogStamp() + u"   " + text : text, fileName, true);
}

void SetMessageLogFallbackFolder(const String& folder) { FallbackFolder() = folder; }

void SetMessageLogFolder(const String& folder) { FolderOverride() = folder; }

String MessageErrorLogFileName() {
  String folder = FolderOverride();
  if (folder.empty()) {
    folder = ProgramDirectory();
    if (!FolderWritable(folder) && !FallbackFolder().empty()) folder = FallbackFolder();
  }
  return IncludeTrailingPathDelimiter(folder) + kLogName;
}

}  // namespace brennic
