// The selection texts of the dues-journal services (membership companies, funds, excepted
// employers): parsed once per call, an empty text letting every value through.
#pragma once

#include "foundation/selection_texts.h"
#include "platform/text.h"

namespace brennic {

inline TSelectionEntryList JournalSelection(const String& text) {
  TSelectionEntryList list;
  ParseSelection(list, ToAnsi(text), kSelectionText, false, 0);
  return list;
}

inline bool InJournalSelection(const TSelectionEntryList& list, const String& value) {
  return ShortValueInSelection(ToAnsi(value), &list);
}

}  // namespace brennic
