// Folder and file texts kept in rows and settings ("C:\Docs\", "\\server\share\x.pdf") are stored
// and compared as written; these helpers are the one place where such a text meets the file
// system or gains a closing delimiter. "\" and "/" both separate folders, names are found
// case-insensitively, and a drive letter or a network share never exists here.
#pragma once

#include "platform/text.h"

namespace brennic {

// The text with a closing delimiter unless it ends with one: the delimiter the text already
// uses (its last one), "/" when it has none. An empty text stays empty.
String AddStoredFolderDelimiter(const String& folder);
// False for a drive letter or a network share, else whether the folder exists.
bool StoredFolderExists(const String& folder);
// False for an empty text, a drive letter or a network share, else whether the folder exists
// once its missing folders are made.
bool ForceStoredFolder(const String& folder);
// False for a drive letter or a network share, else whether a file (not a folder) exists.
bool StoredFileExists(const String& fileName);
// The folder (with a closing delimiter added) followed by a file name from data; empty when the
// name is not one plain part (a folder delimiter, "..", a drive part or a control character) or
// the file it names, with every link resolved, would not lie inside the folder.
String StoredFileInFolder(const String& folder, const String& fileName);

}  // namespace brennic
