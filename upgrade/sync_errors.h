// How the table synchronisation, the single-table rebuild and the recovery check report errors:
// a file open in another process gets its own English text, other database errors pass unchanged,
// anything else is prefixed "[Sync] ".
#pragma once

#include <functional>

#include "platform/text.h"

namespace brennic {

// The text for a table file that another process holds (the name after a line feed).
String TableOpenElsewhereText(const String& tableName);
// Raises that text as an EvqDatabaseError with the record manager's in-use status.
[[noreturn]] void RaiseTableOpenElsewhere(const String& tableName);
// Returns at once when the file is free; else waits for its release (WaitForFileRelease) and
// raises the open-elsewhere text when it stays in use.
void WaitForFileReleaseOrRaise(const String& path, const String& tableName);
// Runs action and turns what escapes it into the errors above.
void RunWithSyncErrors(const String& tableName, const std::function<void()>& action);

}  // namespace brennic
