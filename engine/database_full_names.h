// The full name under which SQLite keeps a database file: the name its journal is made from and
// the one it opens. SQLite's own layer spells it by an lstat of every prefix of the path, to
// follow any symbolic link on the way: a dozen path walks for a file deep in a company folder, at
// every open. This spelling keeps the folder's, and answers again from it while the folder the
// name leads to is still the folder the kept spelling leads to.
#pragma once

#include <sqlite3.h>

namespace brennic::engine {

// An xFullPathname over base's: the same answer, or base's own where the kept one may not hold.
int DatabaseFullName(sqlite3_vfs* base, const char* name, int size, char* out);

}  // namespace brennic::engine
