#include "upgrade/company_filter.h"

#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

// The selection parser's open upper end of a text range.
const AnsiStr kOpenEnd(20, static_cast<char>(0xFF));

bool EndsWithStar(const AnsiStr& part) { return !part.empty() && part.back() == '*'; }

// "a*" typed to -F becomes "a**": every "*" at the end is the one widening.
AnsiStr WithoutStar(const AnsiStr& part) {
  const size_t end = part.find_last_not_of('*');
  return end == AnsiStr::npos ? AnsiStr() : part.substr(0, end + 1);
}

bool BeginsWith(const AnsiStr& name, const AnsiStr& prefix) {
  return CompareTextIcelandicShort(AnsiStr(name.substr(0, prefix.size())), prefix) == 0;
}

// Every name that begins with the part is at least the part, with or without its "*".
bool AtLeast(const AnsiStr& name, const AnsiStr& from) {
  return CompareTextIcelandicShort(name, WithoutStar(from)) >= 0;
}

bool AtMost(const AnsiStr& name, const AnsiStr& to) {
  if (to == kOpenEnd) return true;
  const AnsiStr bound = WithoutStar(to);
  if (CompareTextIcelandicShort(name, bound) <= 0) return true;
  return EndsWithStar(to) && BeginsWith(name, bound);
}

bool EntryMatches(const TSelectionEntryRec& entry, const AnsiStr& name) {
  // A single part written with "*" at its end (the parser took the "*" away).
  if (entry.Wildcard) return BeginsWith(name, WithoutStar(entry.From));
  return AtLeast(name, entry.From) && AtMost(name, entry.To);
}

}  // namespace

bool CompanyInSelection(const String& folderName, const TSelectionEntryList* selection) {
  if (selection == nullptr || selection->empty()) return true;
  const AnsiStr name = ToAnsi(folderName);
  bool plainSeen = false, plainMatched = false;
  for (const TSelectionEntryRec& entry : *selection) {
    const bool matches = EntryMatches(entry, name);
    if (entry.Negated) {
      if (matches) return false;
      continue;
    }
    plainSeen = true;
    plainMatched = plainMatched || matches;
  }
  return plainMatched || !plainSeen;
}

}  // namespace brennic
