// Folders: making sure one exists, uniquely named work folders, deleting a whole tree.
#pragma once

#include "platform/text.h"

namespace brennic {

// True when the folder exists; false when it does not and create is false; else creates every
// missing level, throwing Exception (message 3038956) when that fails.
bool EnsureFolder(const String& path, bool create);

// A new folder directly under base (which must end with a delimiter and exist) with a random
// 8-digit hex name. On success out is the folder with a closing delimiter; after 1000 failed
// tries it is the last name tried, without base and without a delimiter. Never throws.
void CreateRandomFolder(const String& base, String& out);
// The same with prefix and 7 (or 8) hex digits, creating every missing level of base.
void CreatePrefixedRandomFolder(const String& base, char16_t prefix, String& out);
// The same with "EMAIL" and 7 (or 8) hex digits; errors of the creation pass through.
void CreateEmailFolder(const String& base, String& out);

// Under base, or the paths manager's WorkPath when base is empty; the result as out above.
String CreateRandomWorkFolder(const String& base);
String CreateTempWorkFolder(const String& base);  // prefix "X"
// base (WorkPath when empty) + the low 16 bits of the process id + a delimiter, created when
// missing (a failure is ignored).
String CreateProcessWorkFolder(const String& base);

// Deletes the folder and everything in it. Symbolic links are removed, never followed, so
// nothing outside the tree is touched. A file or folder that cannot be deleted ends the walk
// and, unless quiet, is shown through ErrorDialog. Answers whether the folder itself is gone
// (true when it never existed).
bool DeleteDirectoryTree(const String& folder, bool quiet);

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), the counterpart of the
// roaming application data; empty when neither is known.
String GetAppDataFolder();

}  // namespace brennic
