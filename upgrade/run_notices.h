// What the repairs and steps have to tell the user once per run (a batch left for a later run,
// a setting that is missing), for the program to put on the console and in the run log.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

// Keeps text unless this run has given it already.
void AddRunNotice(const String& text);
// The notices added since the last call, in order; each text is given once per run.
std::vector<String> TakeRunNotices();
// A new run begins: every text may be given again.
void StartRunNotices();

}  // namespace brennic
