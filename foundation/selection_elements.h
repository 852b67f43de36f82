// The element syntax shared by the selection texts of 8-bit and UTF-16 texts: "," separates
// elements, ".." splits an element into its from and to parts, and a run in double quotes that
// starts an element or a part (and whose closing quote ends the text or stands before "," or
// "..") keeps "," and ".." as ordinary characters.
#pragma once

#include <cstddef>

namespace brennic {

template <typename Str>
struct SelectionElement {
  Str from;
  Str to;
  bool range = false;  // ".." was seen
  bool wildcard = false;
};

namespace selection_detail {

template <typename Str>
bool IsTwoDots(const Str& text, size_t i) {
  return text[i] == '.' && i + 1 < text.size() && text[i + 1] == '.';
}

template <typename Str>
bool ClosesQuote(const Str& text, size_t i) {
  return i + 1 == text.size() || text[i + 1] == ',' || IsTwoDots(text, i + 1);
}

template <typename Str>
bool HasClosingQuote(const Str& text, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"' && ClosesQuote(text, i)) return true;
  }
  return false;
}

// A single value ending in "*" becomes the range from its prefix to the prefix and highValue;
// any other single value the range from itself to itself.
template <typename Str>
void CompleteSingleValue(SelectionElement<Str>& element, const Str& highValue) {
  if (element.range || !element.to.empty()) return;
  if (!element.from.empty() && element.from.back() == '*') {
    element.from.pop_back();
    element.wildcard = true;
    element.to = element.from + highValue;
  } else {
    element.to = element.from;
  }
}

}  // namespace selection_detail

// Calls add(element) for each element, single values completed; an empty element between two
// commas counts, a trailing comma adds nothing.
template <typename Str, typename Add>
void SplitSelectionText(const Str& text, const Str& highValue, Add&& add) {
  using namespace selection_detail;
  SelectionElement<Str> element;
  bool partStart = true;
  bool inQuotes = false;
  auto finish = [&] {
    CompleteSingleValue(element, highValue);
    add(element);
    element = SelectionElement<Str>();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = text[i];
    if (c == '"' && inQuotes && ClosesQuote(text, i)) {
      inQuotes = false;
      continue;
    }
    if (c == '"' && !inQuotes && partStart && HasClosingQuote(text, i + 1)) {
      inQuotes = true;
      partStart = false;
      continue;
    }
    if (!inQuotes && c == ',') {
      finish();
      partStart = true;
      continue;
    }
    if (!inQuotes && IsTwoDots(text, i)) {
      element.range = true;
      partStart = true;
      ++i;
      continue;
    }
    (element.range ? element.to : element.from) += c;
    partStart = false;
  }
  if (!element.from.empty() || !element.to.empty()) finish();
}

}  // namespace brennic
