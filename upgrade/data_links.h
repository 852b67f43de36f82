// Symbolic links among a company's files and at the files the program writes for itself: one that
// leads out of the data folder would let the program write (or rebuild over) a file that is not
// part of the installation.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

// Throws Exception naming the first symbolic link whose target lies outside dataFolder (or leads
// nowhere): companyFolder itself, an entry at any depth of it, or of the data folder's SYSTEM and
// COMMON folders (the files the run writes beside the company's own). A link that stays inside
// the data folder passes.
void CheckLinksStayInsideData(const String& companyFolder, const String& dataFolder);

// The files the program writes for itself (its run log, vqCert.log, the lock folder and file of
// the installation) are never written through a symbolic link. Throws Exception naming the first
// of files that is one: a link that leads out of both installationFolder (the ini file's) and
// dataFolder with the message of a company file's link out of the data folder; a link that stays
// inside them as a file the program will not write through. A file that is not there passes.
void CheckOwnFilesAreNoLinks(const std::vector<String>& files, const String& installationFolder,
                             const String& dataFolder);

}  // namespace brennic
