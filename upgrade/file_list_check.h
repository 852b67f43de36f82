// The file list of -X limits what the synchronisation looks at: an entry of it that names no table
// of the company template is a typing error, and a run that went on with it would synchronise
// nothing while every company came out "OK." at the current version.
#pragma once

#include <optional>
#include <vector>

#include "platform/text.h"

namespace brennic {

// The entries of fileList (comma-separated, as -X takes it), each without its surrounding blanks.
std::vector<String> FileListEntries(const String& fileList);

// Whether the synchronisation takes the table file fileName, whatever -X holds: the registry maps
// the name to a table id, the name does not begin with "RE" (case ignored), and the dictionary
// knows the table.
bool SyncTakesTable(const String& fileName);

// The first entry of fileList (comma-separated, as -X takes it) that names no table file of
// templateFolder the synchronisation takes (SyncTakesTable); nothing when every one does. An
// entry names a table when the table's file name without extension is a piece of it (the
// synchronisation's own test, case ignored). An empty entry, or one that holds a wildcard ("*",
// "?"), a range ("..") or a folder part, names none: -X takes table names, not the patterns of a
// selection.
std::optional<String> FileListEntryNamingNoTable(const String& fileList,
                                                  const String& templateFolder);

}  // namespace brennic
