/*
 * Sets up the process-wide field manager for a data directory, passing it the Windows user name
 * when that user has a table-definition file there and an empty string otherwise.
 */
#include "db/table_field_manager.h"
#include "foundation/icelandic_collation.h"
#include "foundation/path_parts.h"
#include "foundation/process_identity.h"
#include "platform/filesystem.h"

namespace brennic {

bool IsPlainFileNamePart(const String& name) { return IsPlainPathPart(name); }

String UserTableDefExtension(const String& dataDirectory) {
  const String user = GetWindowsUserName();
  // The name becomes part of a file name below, so one that is not a plain path part counts as
  // having no file.
  if (!IsPlainFileNamePart(user)) return String();
  const String file = IncludeTrailingPathDelimiter(dataDirectory) + u"SYSTEM" + PathDelim +
                      u"TableDef_" + user + u".dat";
  return FileExists(file) ? user : String();
}

void LinkGlobalTableFieldManager(const String& dataDirectory) {
  const String directory = IncludeTrailingPathDelimiter(dataDirectory);
  TTableFieldManager* current = GlobalTableFieldManager();
  if (current && CompareTextIcelandic(current->DataDirectory(), directory) == 0) return;
  // Cleared first, so the old manager is no longer the global one while the new one is
  // constructed.
  SetGlobalTableFieldManager(nullptr);
  SetGlobalTableFieldManager(
      std::make_unique<TTableFieldManager>(directory, UserTableDefExtension(directory), String()));
}

}  // namespace brennic
