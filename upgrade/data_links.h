// Symbolic links among a company's files: one that leads out of the data folder would let the
// program write (or rebuild over) a file that is not part of the installation.
#pragma once

#include "platform/text.h"

namespace brennic {

// Throws Exception naming the first entry of companyFolder that is a symbolic link whose target
// lies outside dataFolder (or leads nowhere). A link that stays inside the data folder passes.
void CheckLinksStayInsideData(const String& companyFolder, const String& dataFolder);

}  // namespace brennic
