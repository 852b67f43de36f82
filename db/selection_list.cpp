/*
 * Turns a selection text into sorted including and excluding ranges and tests values against them.
 * SetSelection has the text split into elements, AddRange converts each into bounds of the current
 * value type, and the sort puts inclusions ahead of exclusions. Both forms of Valid rely on that
 * order: they walk the list once, first gathering matches, then taking away. FirstValue, LastValue
 * and AllValues read the same list.
 */
#include "db/selection_list.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "foundation/date_parsing.h"
#include "foundation/icelandic_collation.h"
#include "foundation/selection_elements.h"
#include "foundation/text_helpers.h"
#include "foundation/wildcard_patterns.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using VT = TSelectionValueType;

// Open number and date bounds are stored as these two values, so a typed 2147483647 cannot be told
// from a missing upper bound.
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
constexpr size_t kExclusionMax = 255;

int32_t NumberBound(const String& part, VT type, int32_t open) {
  if (part.empty()) return open;
  if (type == VT::vtDate) return static_cast<int32_t>(ParseDateInput(part));
  return StrToInt(part);
}

// The default when the pattern has no wildcard.
bool MatchesSelectionPattern(const String& pattern, const String& item, bool fallback) {
  // Text without wildcards gets the caller's fallback; the range patterns pass false because
  // TextInRange already decides such text.
  if (pattern.find_first_of(u"*?") == String::npos) return fallback;
  return WildcardToRegex(pattern, item, false);
}

bool MatchesRangePattern(const TSelectionRange& range, const String& item) {
  // The star is added back for matching: a stored start of "30" is tested as "30*" and so accepts
  // "3015".
  if (range.LastIsWildchar()) return MatchesSelectionPattern(range.StrFrom() + u"*", item, false);
  return MatchesSelectionPattern(range.StrFrom(), item, false) ||
         MatchesSelectionPattern(range.StrTo(), item, false);
}

bool TextInRange(const TSelectionRange& range, const String& item) {
  return CompareTextIcelandic(range.StrFrom(), item) <= 0 &&
         CompareTextIcelandic(item, range.StrTo()) <= 0;
}

// Inclusions first, then exclusions; texts by StrFrom, numbers and dates by IntFrom.
bool SortsBefore(const TSelectionRange& a, const TSelectionRange& b) {
  // Valid needs this grouping: an inclusion sorted after an exclusion could select again an item
  // already taken out.
  if (a.SkipItem() != b.SkipItem()) return !a.SkipItem();
  if (a.ValueType() == VT::vtString) return CompareTextIcelandic(a.StrFrom(), b.StrFrom()) < 0;
  return a.IntFrom() < b.IntFrom();
}

// The bound that better prefers among the including ranges (texts by code unit); none when
// there is no including range.
template <typename Bound, typename Better>
auto BestInclusionBound(const std::vector<TSelectionRange>& list, Bound bound, Better better) {
  std::optional<std::decay_t<std::invoke_result_t<Bound, const TSelectionRange&>>> best;
  for (const TSelectionRange& range : list) {
    if (range.SkipItem()) continue;
    auto value = std::invoke(bound, range);
    if (!best || better(value, *best)) best = std::move(value);
  }
  return best;
}

}  // namespace

const String TSelectionList::kHighValue = u"\u00FF\u00FF";

void TSelectionList::SetSelection(const String& value, TSelectionValueType valueType,
                                  bool rightJust) {
  if (value == fValue && valueType == fValueType && rightJust == fRightjust) return;
  // Set before the split, because AddRange reads the type and the justification from these fields.
  fValue = value;
  fValueType = valueType;
  fRightjust = rightJust;
  fList.clear();
  SplitSelectionText(value, kHighValue, [&](const SelectionElement<String>& element) {
    AddRange(element.from, element.to, element.wildcard);
  });
  std::stable_sort(fList.begin(), fList.end(), SortsBefore);
}

void TSelectionList::AddRange(String from, String to, bool wildcard) {
  TSelectionRange range;
  range.fValueType = fValueType;
  range.fLastIsWildchar = wildcard;
  from = TrimChar(from, u' ');
  to = TrimChar(to, u' ');
  // Looked for after trimming, so " !1500" also excludes. The mark must go from both parts, since
  // "!1500" would not convert to a number.
  if (!from.empty() && from[0] == u'!') {
    range.fSkipItem = true;
    from = from.substr(1, kExclusionMax);
    if (!to.empty() && to[0] == u'!') to.erase(0, 1);
  }
  if (fValueType == VT::vtString) {
    // "1500" becomes eight spaces and the four digits. An empty part is not padded, so a missing
    // upper bound is still recognised below and becomes kHighValue.
    if (fRightjust && !from.empty()) from = Format(u"%12.12s", {from});
    if (fRightjust && !to.empty()) to = Format(u"%12.12s", {to});
    range.fStrFrom = from;
    range.fStrTo = to.empty() ? kHighValue : to;
  } else {
    range.fIntFrom = NumberBound(from, fValueType, kLowest);
    range.fIntTo = NumberBound(to, fValueType, kHighest);
  }
  fList.push_back(std::move(range));
}

bool TSelectionList::Valid(const String& item) const {
  if (fList.empty()) return true;
  if (fValueType != VT::vtString) return false;
  bool result = false;
  for (size_t i = 0; i < fList.size(); ++i) {
    const TSelectionRange& range = fList[i];
    if (!range.fSkipItem) {
      if (!result) result = TextInRange(range, item);
      if (!result) result = MatchesRangePattern(range, item);
      continue;
    }
    // A selection of exclusions only starts from every item.
    if (i == 0) result = true;
    // Only exclusions remain from here on, and they cannot select an item again, so false is
    // final.
    if (!result) break;
    result = !TextInRange(range, item) && !MatchesRangePattern(range, item);
  }
  return result;
}

// For "1000..1999,!1500" the item 1500 is selected by the inclusion and then removed by the
// exclusion, 1600 passes both, and 2500 is still unselected at the exclusion, which ends the walk.
bool TSelectionList::Valid(int32_t item) const {
  if (fList.empty()) return true;
  if (fValueType == VT::vtString) return false;
  bool result = false;
  for (size_t i = 0; i < fList.size(); ++i) {
    const TSelectionRange& range = fList[i];
    const bool inside = range.fIntFrom <= item && item <= range.fIntTo;
    if (!range.fSkipItem) {
      result = result || inside;
      continue;
    }
    if (i == 0) result = true;
    if (!result) break;
    result = !inside;
  }
  return result;
}

bool TSelectionList::OnRangeAndValid(const String& item) const {
  return fList.size() == 1 || Valid(item);
}

// Without an including range the answer is an empty text, or "-2147483648" for numbers and dates.
// A date bound comes back as its packed number, not as date text.
String TSelectionList::FirstValue() const {
  if (fValueType == VT::vtString) {
    const auto first = BestInclusionBound(fList, &TSelectionRange::StrFrom, std::less<>());
    return first ? *first : String();
  }
  const auto first = BestInclusionBound(fList, &TSelectionRange::IntFrom, std::less<>());
  return IntToStr(first ? *first : kLowest);
}

String TSelectionList::LastValue() const {
  if (fValueType == VT::vtString) {
    const auto last = BestInclusionBound(fList, &TSelectionRange::StrTo, std::greater<>());
    return last && !last->empty() ? *last : kHighValue;
  }
  const auto last = BestInclusionBound(fList, &TSelectionRange::IntTo, std::greater<>());
  return IntToStr(last ? *last : kHighest);
}

// An exclusion anywhere gives false, even after an open range was found; otherwise one open range
// beside narrower ones is enough for true.
bool TSelectionList::AllValues() const {
  bool unbounded = fList.empty();
  for (const TSelectionRange& range : fList) {
    if (range.fSkipItem) return false;
    if (range.fValueType == VT::vtString) {
      unbounded = unbounded || (range.fStrFrom.empty() && range.fStrTo == kHighValue);
    } else {
      unbounded = unbounded || (range.fIntFrom == kLowest && range.fIntTo == kHighest);
    }
  }
  return unbounded;
}

}  // namespace brennic
