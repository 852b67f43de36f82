// Which company folders a run visits: the selection made from -F ("a", "a..b", "a..b,d,e..f",
// each letter part widened with a trailing "*") or from the company part of -O, matched
// literally. A part that ends with "*" stands for every name that begins with it; every other
// character, "*" and "?" inside a part among them, is itself, so that no folder name or filter
// text is ever read as a pattern. An open end of a range ("F..", "..F") is open.
#pragma once

#include "foundation/selection_texts.h"
#include "platform/text.h"

namespace brennic {

// A missing or empty selection takes every folder.
bool CompanyInSelection(const String& folderName, const TSelectionEntryList* selection);

}  // namespace brennic
