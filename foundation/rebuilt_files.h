// Putting a rebuilt copy of a data file (all files of one base name, "USERS.*") in place of the
// live one without a moment at which neither exists. Used by the rebuild of the users file from
// its template: the table step fills the copy in the work folder, this step swaps it in.
#pragma once

#include "platform/text.h"

namespace brennic {

// Every file of workFolder whose name without extension is baseName (compared as file names)
// is renamed over its namesake in liveFolder; live files of that base name that have no rebuilt
// counterpart are deleted afterwards. Each live file is first copied to "<name>.bak" in
// workFolder. On any failure everything is put back from those copies, rebuilt files that had
// no live namesake are removed, and Exception is raised (the copies stay when putting back
// fails too, and the message says so). On success the copies are deleted. Throws before
// touching anything when workFolder holds no file of the base name.
void ReplaceWithRebuiltFiles(const String& liveFolder, const String& workFolder,
                             const String& baseName);

}  // namespace brennic
