// The copies this program stages in a "_DATACH_" folder (table synchronisation, table rebuilds,
// the users-file rebuild) carry a marker from before the copy is made until after it has
// replaced its table: an empty file of the copy's name in the hidden folder ".brennic-staging"
// of the staging folder. A table is replaced by one rename of its whole copy, so a staged copy is
// never the only copy of a table: a marked copy left by a run that was stopped is removed and the
// work starts again, while a file there without a marker is someone else's and still stops the
// run (the copy refuses it).
#pragma once

#include "platform/text.h"

namespace brennic {

// Removes stagingFolder + name and its marker when the marker says the copy is ours; nothing
// otherwise. Raises an Exception when a marked copy cannot be removed.
void RemoveOwnLeftoverCopy(const String& stagingFolder, const String& name);
// Marks the copy that is about to be made (the marker is on the disk when this returns).
void MarkStagedCopy(const String& stagingFolder, const String& name);
// After the copy replaced its table or was removed; never throws.
void UnmarkStagedCopy(const String& stagingFolder, const String& name) noexcept;

}  // namespace brennic
