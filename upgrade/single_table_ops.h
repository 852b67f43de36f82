// The -O operations on single table files of one company: rebuild from the empty template, read
// test, file format byte, and the record manager's owner name. Each takes the upper-cased file
// name and the open company database and works in the company folder.
#pragma once

#include <cstdint>

#include "platform/exception.h"
#include "platform/text.h"

namespace brennic {

class TvqDatabase;

// Directory + "Company/" + company + "/", spelled as the folders on disk are.
String CompanyFolderOf(const TvqDatabase& database);

// Where the registry's table class of the file keeps it (a shared table of COMMON or SYSTEM),
// with a closing delimiter; the company folder for a table without a class or a data location.
String TableFolderOf(const String& fileName, TvqDatabase& database);

// A table of the company folder is rebuilt from its template: ENoTemplate when "Company/Default/"
// of the empty database has none, and with checkVersion nothing when the format bytes are equal. A
// table its class keeps elsewhere, which the company folder lacks, has no template: it is rebuilt
// into an empty file of its own layout (nothing with checkVersion). Either way every record comes over by its position and the
// keys are built anew. Raises "[Sync] " + message; the table file is then as it was.
// A company table that the empty database has no template of cannot be rebuilt: raised, with the
// file as it was.
class ENoTemplate : public Exception {
 public:
  using Exception::Exception;
};
void RebuildSingleTable(const String& fileName, TvqDatabase& database, bool checkVersion);
// Reads every record through the registry's table class of the file (a plain table without one),
// opened read-only where the class's data location says (the company folder for a plain table).
// Empty when all went well, else the error's message.
String ReadTestTable(const String& fileName, TvqDatabase& database);
// The file-format byte; 0 and the message in error after a failure.
uint8_t TableFileVersion(const String& fileName, TvqDatabase& database, String& error);
// True when the owner name was set (cleared); false, changing nothing, when the table is not an
// owned one or already has (has no) owner name. Setting raises, changing nothing, when the company
// has no owner seed to make the name from.
bool SetTableOwner(const String& fileName, TvqDatabase& database);
bool ClearTableOwner(const String& fileName, TvqDatabase& database);

// Every file (not folder) matching folder + baseName + extension.
void DeleteTableFiles(const String& folder, const String& baseName, const String& extension);
// Copies each match to toFolder under its own name, replacing, then deletes it in fromFolder.
void MoveTableFiles(const String& fromFolder, const String& toFolder, const String& baseName,
                    const String& extension);

}  // namespace brennic
