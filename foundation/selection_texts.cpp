#include "foundation/selection_texts.h"

#include <algorithm>
#include <limits>

#include "foundation/date_parsing.h"
#include "foundation/icelandic_collation.h"
#include "foundation/selection_elements.h"
#include "foundation/text_helpers.h"
#include "foundation/wildcard_patterns.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int32_t kOpenLow = std::numeric_limits<int32_t>::min();
constexpr int32_t kOpenHigh = std::numeric_limits<int32_t>::max();
// 20 characters of code 255 sort after every ordinary text: the open upper end of a text range.
const AnsiStr kTextOpenEnd(20, static_cast<char>(0xFF));

bool IsDateKind(int32_t kind) { return kind == kSelectionDate || kind == kSelectionDateAlt; }

class SelectionParser {
 public:
  SelectionParser(const AnsiStr& text, int32_t kind, bool rightAlign, int width)
      : fText(text), fKind(kind), fRightAlign(rightAlign), fWidth(width) {}

  void Parse(TSelectionEntryList& list) {
    SplitSelectionText(fText, kTextOpenEnd, [&](const SelectionElement<AnsiStr>& element) {
      list.push_back(Finish(element));
    });
  }

 private:
  TSelectionEntryRec Finish(const SelectionElement<AnsiStr>& parts) const {
    TSelectionEntryRec entry;
    entry.Kind = fKind;
    entry.Wildcard = parts.wildcard;
    AnsiStr from = TrimCharShort(parts.from, ' ');
    AnsiStr to = TrimCharShort(parts.to, ' ');
    if (!from.empty() && from[0] == '!') {
      entry.Negated = true;
      from.erase(0, 1);
      if (!to.empty() && to[0] == '!') to.erase(0, 1);
    }
    if (fKind == kSelectionText) {
      StoreText(entry, from, to);
    } else if (fKind == kSelectionInteger) {
      entry.Low = from.empty() ? kOpenLow : StrToInt(FromAnsi(from));
      entry.High = to.empty() ? kOpenHigh : StrToInt(FromAnsi(to));
    } else {
      entry.Low = from.empty() ? kOpenLow : static_cast<int32_t>(StrToDateRecLocale(from));
      entry.High = to.empty() ? kOpenHigh : static_cast<int32_t>(StrToDateRecLocale(to));
    }
    return entry;
  }

  void StoreText(TSelectionEntryRec& entry, const AnsiStr& from, const AnsiStr& to) const {
    entry.From = fRightAlign && !from.empty() ? RightAlignShort(from, fWidth) : from;
    if (to.empty()) {
      entry.To = kTextOpenEnd;
    } else {
      entry.To = fRightAlign ? RightAlignShort(to, fWidth) : to;
    }
  }

  const AnsiStr& fText;
  const int32_t fKind;
  const bool fRightAlign;
  const int fWidth;
};

bool TextInRange(const TSelectionEntryRec& entry, const AnsiStr& value) {
  return CompareTextIcelandicShort(entry.From, value) <= 0 &&
         CompareTextIcelandicShort(value, entry.To) <= 0;
}

bool TextWildcardMatches(const TSelectionEntryRec& entry, const AnsiStr& value) {
  if (entry.Wildcard) return SelectionWildcardMatches(entry.From + "*", value);
  return SelectionWildcardMatches(entry.From, value) || SelectionWildcardMatches(entry.To, value);
}

bool TextEntryMatches(const TSelectionEntryRec& entry, const AnsiStr& value) {
  return TextInRange(entry, value) || TextWildcardMatches(entry, value);
}

bool NumberEntryMatches(const TSelectionEntryRec& entry, int64_t number) {
  return entry.Low <= number && number <= entry.High;
}

// Integer and date kinds compare number; the text kind compares text.
bool Evaluate(const TSelectionEntryList& list, const AnsiStr& text, int64_t number) {
  bool answer = false;
  bool plainSeen = false;
  for (const TSelectionEntryRec& entry : list) {
    const bool isText = entry.Kind == kSelectionText;
    const bool isNumber = entry.Kind == kSelectionInteger || IsDateKind(entry.Kind);
    if (!entry.Negated) {
      plainSeen = true;
      if (!answer && isText) answer = TextEntryMatches(entry, text);
      if (!answer && isNumber) answer = NumberEntryMatches(entry, number);
      continue;
    }
    if (!plainSeen) answer = true;
    if (answer && isText && TextEntryMatches(entry, text)) answer = false;
    if (answer && isNumber && NumberEntryMatches(entry, number)) answer = false;
  }
  return answer;
}

}  // namespace

void ParseSelection(TSelectionEntryList& list, const AnsiStr& text, int32_t kind, bool rightAlign,
                    int width) {
  list.clear();
  SelectionParser(text, kind, rightAlign, width).Parse(list);
  std::stable_sort(list.begin(), list.end(),
                   [](const TSelectionEntryRec& a, const TSelectionEntryRec& b) {
                     return CompareSelectionEntries(a, b) < 0;
                   });
}

bool ValueInSelection(const char* value, const TSelectionEntryList* list) {
  if (!list || list->empty()) return true;
  const int32_t kind = list->front().Kind;
  const AnsiStr text = AnsiStr(value ? value : "").substr(0, kShortStringMax);
  const int64_t number = kind == kSelectionInteger ? StrToInt(FromAnsi(text)) : 0;
  return Evaluate(*list, text, number);
}

bool ValueInSelection(uint32_t packedDate, const TSelectionEntryList* list) {
  if (!list || list->empty()) return true;
  if (IsDateKind(list->front().Kind)) return Evaluate(*list, AnsiStr(), packedDate);
  return ValueInSelection(ToAnsi(IntToStr(packedDate)).c_str(), list);
}

bool ShortValueInSelection(const AnsiStr& value, const TSelectionEntryList* list) {
  char buffer[kShortStringMax + 1];
  ShortToCharArray(value, buffer, sizeof buffer);
  return ValueInSelection(buffer, list);
}

void ClearSelection(std::unique_ptr<TSelectionEntryList>& list) {
  if (list) list->clear();
}

void FreeSelection(std::unique_ptr<TSelectionEntryList>& list) { list.reset(); }

bool SelectionWildcardMatches(const AnsiStr& pattern, const AnsiStr& value) {
  if (pattern.find_first_of("*?") == AnsiStr::npos) return false;
  return WildcardToRegex(FromAnsi(pattern), FromAnsi(value), false);
}

int CompareSelectionEntries(const TSelectionEntryRec& a, const TSelectionEntryRec& b) {
  if (a.Negated != b.Negated) return a.Negated ? 1 : -1;
  if (a.Kind == kSelectionText) return CompareTextIcelandicShort(a.From, b.From);
  return a.Low < b.Low ? -1 : (a.Low > b.Low ? 1 : 0);
}

}  // namespace brennic
