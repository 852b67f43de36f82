// File-name comparison and Windows wildcard masks, both with the Latin-1 case folding.
#include "platform/case_fold.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

// "*" any run (also empty), "?" exactly one unit; both strings already folded.
bool GlobMatch(std::u16string_view name, std::u16string_view mask) {
  size_t n = 0, m = 0;
  size_t starMask = std::u16string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == u'?' || mask[m] == name[n])) {
      ++n, ++m;
    } else if (m < mask.size() && mask[m] == u'*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::u16string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*') ++m;
  return m == mask.size();
}

}  // namespace

bool SameFileName(const String& a, const String& b) { return SameTextLatin1(a, b); }

bool MatchesMask(const String& name, const String& mask) {
  if (mask == u"*" || mask == u"*.*") return true;
  const String foldedName = FoldCaseLatin1(name);
  const String foldedMaskText = FoldCaseLatin1(mask);
  const std::u16string_view foldedMask = foldedMaskText;
  if (GlobMatch(foldedName, foldedMask)) return true;
  // A name without a dot has an empty extension, which "x.*" and "x." accept as Windows does.
  if (foldedName.find(u'.') != String::npos) return false;
  if (foldedMask.ends_with(u".*"))
    return GlobMatch(foldedName, foldedMask.substr(0, foldedMask.size() - 2));
  if (foldedMask.ends_with(u'.'))
    return GlobMatch(foldedName, foldedMask.substr(0, foldedMask.size() - 1));
  return false;
}

}  // namespace brennic
