// The journal texts of consolidation setups and imports keep two language-neutral place holders,
// "<compId>" (the company) and "<reference>" (the import reference); users see and type the
// catalogue's words for them. Each use names its own pair of catalogue ids.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqField;

struct JournalPlaceholderIds {
  int32_t company;
  int32_t reference;
};

// PERSISTENT: the place holders as stored.
inline constexpr const char16_t* kStoredCompanyPlaceholder = u"<compId>";
inline constexpr const char16_t* kStoredReferencePlaceholder = u"<reference>";

// Every stored place holder replaced by its display word (case-sensitive).
String JournalTextForDisplay(const String& stored, JournalPlaceholderIds ids);
// Shows the field's stored text in display form.
void InstallJournalGetText(TvqField& field, JournalPlaceholderIds ids);
// Stores typed text with the typed words turned back into the stored place holders.
void InstallJournalSetText(TvqField& field, JournalPlaceholderIds ids);

}  // namespace brennic
