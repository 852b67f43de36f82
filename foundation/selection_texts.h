// Selection texts: what a user types to choose records by a key, such as "A,C..E", "!B", "AB*",
// "..M" or "1000..1999,!1500". ParseSelection turns the text into a sorted list of entries once;
// ValueInSelection then tests values against it. "," separates entries, ".." makes a range with
// open ends allowed, "!" excludes, "*" and "?" are wildcards, and a part in double quotes keeps
// "," and ".." as ordinary characters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

// Value kinds are field type codes. Any other code is parsed as a date kind whose entries never
// match.
constexpr int32_t kSelectionInteger = 1000;
constexpr int32_t kSelectionText = 1020;
constexpr int32_t kSelectionDate = 1022;
constexpr int32_t kSelectionDateAlt = 1046;

struct TSelectionEntryRec {
  AnsiStr From;  // text kind
  AnsiStr To;
  int32_t Low = 0;  // integer and date kinds (packed dates)
  int32_t High = 0;
  int32_t Kind = 0;
  bool Negated = false;
  bool Wildcard = false;  // a single value that ended in "*"
};

// The caller's plain list of entries (the class TSelectionList of the kernel holds its own).
using TSelectionEntryList = std::vector<TSelectionEntryRec>;

// Replaces the list's entries. For text kinds with rightAlign, non-empty parts are right-aligned
// in width, so that they compare like right-aligned stored codes. Throws EConvertError when a part
// of an integer selection is no integer; an unreadable date part becomes 0.
void ParseSelection(TSelectionEntryList& list, const AnsiStr& text, int32_t kind, bool rightAlign,
                    int width);

// A missing or empty list selects every value. Otherwise some plain entry must match (or there is
// none) and no negated entry may match; texts compare in Icelandic order, case ignored.
// Text and integer lists take the value as text (an integer list throws EConvertError for a value
// that is no integer); date lists take a packed date. A packed date given to a text or integer
// list is tested as its decimal text; a text given to a date list reads as the date 0.
bool ValueInSelection(const char* value, const TSelectionEntryList* list);
bool ValueInSelection(uint32_t packedDate, const TSelectionEntryList* list);
bool ShortValueInSelection(const AnsiStr& value, const TSelectionEntryList* list);

void ClearSelection(std::unique_ptr<TSelectionEntryList>& list);
void FreeSelection(std::unique_ptr<TSelectionEntryList>& list);

// False unless the pattern holds "*" or "?"; then an anchored, case-insensitive wildcard match.
bool SelectionWildcardMatches(const AnsiStr& pattern, const AnsiStr& value);
// Plain entries before negated ones; within each, texts by From in Icelandic order, others by Low.
int CompareSelectionEntries(const TSelectionEntryRec& a, const TSelectionEntryRec& b);

}  // namespace brennic
