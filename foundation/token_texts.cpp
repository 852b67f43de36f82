#include "foundation/token_texts.h"

#include "foundation/locale_manager.h"
#include "foundation/text_helpers.h"
#include "platform/case_fold.h"

namespace brennic {
namespace {

String TrimSpaces(const String& text) { return TrimChar(text, u' '); }

// Step 3 of both extractors: the part before the separator, trimmed.
void CutAtSeparator(String& text, size_t position, String& token) {
  token = TrimSpaces(text.substr(0, position));
  text.erase(0, position + 1);
}

// Runs of two or more double quotes become one.
String CollapseQuotes(const String& text) {
  String out;
  for (char16_t c : text) {
    if (c == u'"' && !out.empty() && out.back() == u'"') continue;
    out += c;
  }
  return out;
}

bool CutQuotedToken(String& text, char16_t separator, String& token) {
  const String closing = String(1, u'"') + separator;
  // The closing pair must stand behind the opening quote.
  if (text.empty() || text[0] != u'"' || text.find(closing, 1) == String::npos) return false;
  const size_t quote = text.find(closing, 1);
  token = CollapseQuotes(TrimSpaces(text.substr(1, quote - 1)));
  text.erase(0, quote + 2);
  return true;
}

String LeftTrimmedWord(const String& part) {
  const String word = TrimLeftChar(part, u' ');
  return word.empty() ? word : word + u' ';
}

}  // namespace

void ExtractQuotedToken(String& text, char separator, String& token) {
  const char16_t sep = AnsiCharToWide(static_cast<uint8_t>(separator));
  token = text;
  const size_t position = text.find(sep);
  if (position == String::npos) {
    text.clear();
    return;
  }
  if (sep == TheLocaleManager.vqListSeparator() && CutQuotedToken(text, sep, token)) return;
  CutAtSeparator(text, position, token);
}

void ExtractToken(String& text, char separator, String& token) {
  ExtractQuotedToken(text, separator, token);
}

void ExtractQuotedTokenShort(AnsiStr& text, size_t maxLength, char separator, AnsiStr& token) {
  String wide = FromAnsi(text);
  String wideToken;
  ExtractQuotedToken(wide, separator, wideToken);
  text = ToAnsi(wide).substr(0, maxLength);
  token = ToAnsi(wideToken).substr(0, kShortStringMax);
}

void ExtractTokenShort(AnsiStr& text, size_t maxLength, char separator, AnsiStr& token) {
  ExtractQuotedTokenShort(text, maxLength, separator, token);
}

void ExtractTrimmedToken(String& text, char16_t separator, String& token) {
  token = text;
  const size_t position = text.find(separator);
  if (position == String::npos) {
    text.clear();
    return;
  }
  CutAtSeparator(text, position, token);
}

void AddToDelimitedText(const String& text, const String& addition, char16_t separator,
                        String& result, bool always) {
  if (text.empty()) {
    result = addition;
  } else if (addition.empty()) {
    result = text;
  } else if (!always && text.find(addition) != String::npos) {
    result = text;
  } else {
    result = text + separator + addition;
  }
}

String ReplaceAllText(const String& text, const String& oldText, const String& newText) {
  if (oldText.empty()) return text;
  String result;
  size_t from = 0;
  for (size_t at = text.find(oldText); at != String::npos; at = text.find(oldText, from)) {
    result.append(text, from, at - from);
    result += newText;
    from = at + oldText.size();
  }
  result.append(text, from, String::npos);
  return result;
}

String ReplaceTextIgnoreCase(const String& text, const String& oldText, const String& newText) {
  if (oldText.empty() || text.find(oldText) == String::npos) return text;
  const String foldedText = FoldCaseLatin1(text);
  const String foldedOld = FoldCaseLatin1(oldText);
  String result;
  size_t from = 0;
  for (size_t hit = foldedText.find(foldedOld); hit != String::npos;
       hit = foldedText.find(foldedOld, from)) {
    result += text.substr(from, hit - from) + newText;
    from = hit + oldText.size();
  }
  return result + text.substr(from);
}

String ComposeAcuteAccents(const String& text) {
  static constexpr char16_t kAcute = 0x0301;
  static const String kPlain = u"AaEeIiOoUuYy";
  static const String kAccented = u"ÁáÉéÍíÓóÚúÝý";
  String out;
  for (char16_t c : text) {
    if (c == kAcute) {
      const size_t vowel = out.empty() ? String::npos : kPlain.find(out.back());
      if (vowel != String::npos) out.back() = kAccented[vowel];
    } else {
      out += c > 0xFF ? u'_' : c;
    }
  }
  return out;
}

void ComposeAddressLine(const String& title, const String& firstName, const String& middleName,
                        String& line, int order, const String& surname) {
  switch (order) {
    case 0:
      line = LeftTrimmedWord(title) + LeftTrimmedWord(firstName) + LeftTrimmedWord(middleName) +
             TrimLeftChar(surname, u' ');
      break;
    case 1: {
      const String last = TrimSpaces(surname);
      const bool comma = !last.empty() && !TrimSpaces(firstName).empty();
      line = last + (comma ? u", " : u"") + LeftTrimmedWord(firstName) +
             LeftTrimmedWord(middleName) + TrimLeftChar(title, u' ');
      break;
    }
    default:
      line.clear();
      return;
  }
  line = TrimRightChar(line, u' ');
}

}  // namespace brennic
