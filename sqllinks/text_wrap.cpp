/*
 * Wraps free text in one pass that remembers the last place a line may be broken, and packs
 * descriptions into memos of limited length, the last of which goes through that wrapping.
 */
#include "sqllinks/text_wrap.h"

namespace brennic {
namespace {

constexpr const char16_t* kLineBreak = u"\r\n";
constexpr size_t kMemoMax = 2000;
constexpr size_t kShortDescription = 250;
constexpr int32_t kMemoWidth = 110;

bool IsBreakChar(char16_t c) { return c == u' ' || c == u'-' || c == u'\t'; }
bool IsQuote(char16_t c) { return c == u'\'' || c == u'"'; }

}  // namespace

// A line is cut once it reaches maxCol with text still to come: "ab cd ef" at 5 gives "ab " and
// "cd ef".
String WrapText(const String& text, int32_t maxCol) {
  String result;
  size_t lineStart = 0, i = 0;
  size_t breakAfter = String::npos;  // index of the last break character of the current line
  // The quote character that is open, or 0; only the same character closes it.
  char16_t quote = 0;
  int32_t column = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (quote == 0 && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      i += 2;
      result += text.substr(lineStart, i - lineStart);
      lineStart = i;
      column = 0;
      breakAfter = String::npos;
      continue;
    }
    if (IsQuote(c)) {
      if (c == quote) quote = 0;
      else if (quote == 0) quote = c;
    } else if (quote == 0 && IsBreakChar(c)) {
      breakAfter = i;
    }
    ++i;
    ++column;
    if (quote == 0 && column >= maxCol && breakAfter != String::npos && i < text.size()) {
      result += text.substr(lineStart, breakAfter + 1 - lineStart);
      size_t next = breakAfter + 1;
      while (next < text.size() && IsBreakChar(text[next])) ++next;
      if (next < text.size()) result += kLineBreak;
      // Scanning goes back to just after the break, so the characters already read past it are
      // counted again for the new line.
      lineStart = i = next;
      column = 0;
      breakAfter = String::npos;
    }
  }
  return result + text.substr(lineStart);
}

std::vector<String> TextLineMemos(const std::vector<String>& descriptions) {
  std::vector<String> memos;
  String memo;
  for (size_t i = 0; i < descriptions.size(); ++i) {
    const String& description = descriptions[i];
    // The 2 reserves room for a CR LF even when none is added: a memo of 1800 takes a description
    // of 198, but 199 starts a new memo.
    if (memo.size() + (memo.empty() ? 0 : 2) + description.size() > kMemoMax) {
      memos.push_back(memo);
      memo.clear();
    }
    const String& previous = descriptions[i == 0 ? 0 : i - 1];
    if (!memo.empty() && previous.size() < kShortDescription) memo += kLineBreak;
    memo += description;
  }
  if (!descriptions.empty()) memos.push_back(WrapText(memo, kMemoWidth));
  return memos;
}

}  // namespace brennic
