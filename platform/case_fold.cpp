/*
 * Folding maps one unit to one unit, so a folded copy keeps its length and texts of different
 * lengths are unequal at once.
 */
#include "platform/case_fold.h"

namespace brennic {

String FoldCaseLatin1(std::u16string_view text) {
  String out(text);
  for (char16_t& c : out) c = FoldCaseLatin1(c);
  return out;
}

bool SameTextLatin1(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCaseLatin1(a[i]) != FoldCaseLatin1(b[i])) return false;
  return true;
}

}  // namespace brennic
