// Least forms of the kernel's owner-name probes, used by the single-table owner operations until
// the kernel's own arrive: the record manager's calls under a session of their own.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqDatabase;

// True when the file refuses an open without an owner name.
bool FileCarriesOwnerName(const String& path);
// Sets the database's owner name on the file (setOn) or clears the file's owner. False when the
// database has no owner name to set; raises EvqDatabaseError on a refused call.
bool ChangeFileOwnerName(const String& path, TvqDatabase& database, bool setOn);

}  // namespace brennic
