// Symbolic links among a company's files: one that leads out of the data folder would let the
// program write (or rebuild over) a file that is not part of the installation.
#pragma once

#include "platform/text.h"

namespace brennic {

// Throws Exception naming the first symbolic link whose target lies outside dataFolder (or leads
// nowhere): companyFolder itself, an entry at any depth of it, or of the data folder's SYSTEM and
// COMMON folders (the files the run writes beside the company's own). A link that stays inside
// the data folder passes.
void CheckLinksStayInsideData(const String& companyFolder, const String& dataFolder);

}  // namespace brennic
