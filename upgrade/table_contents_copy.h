// The two ways the upgrade rebuilds one table file from its empty template, both through a
// staging copy in the "_DATACH_" folder beside the table:
//
//   template copied to staging -> old records copied into it -> both files released ->
//   staging copy renamed over the table file (one rename on one file system).
//
// Until the rename the table file is exactly as it was; after it, it is the new file with every
// record. A failure before the rename leaves the staging copy for inspection; a copy left there
// stops the synchronisation's next rebuild of that table (3036889) until someone removes it.
#pragma once

#include <functional>

#include "platform/text.h"
#include "upgrade/progress_handlers.h"

namespace brennic {

class TvqDatabase;

// "_DATACH_" inside folder, spelled as an existing one is spelled, with a closing delimiter.
String StagingFolderOf(const String& folder);

// Copies every record of sourceFolder + sourceName into targetFolder + targetName, both opened
// exclusively on database. With onlyWhenVersionsDiffer, nothing is copied (and false returned)
// when both files have the same format byte. Raises "[Sync] " + message.
bool CopyTableContents(TvqDatabase& database, const String& sourceName, const String& targetName,
                       const String& sourceFolder, const String& targetFolder,
                       const TUpgradeHandlers& handlers, bool onlyWhenVersionsDiffer = false);

struct TStagedRebuild {
  String TemplateFolder;
  String TargetFolder;
  String FileName;
  // The single-table rebuild replaces a staging copy left by an earlier run; the synchronisation
  // refuses it.
  bool ReplaceLeftoverCopy = false;
  // Rebuild only when the template's format byte differs from the table's.
  bool CheckVersion = false;
  // The single-table rebuild waits for its staging copy to be released before the copy takes
  // the table's place; the synchronisation waits for the template and the table alone. Each
  // wait begins with a pause of its own, whether or not the file is in use.
  bool WaitForStagingCopy = false;
  TUpgradeHandlers Handlers;
};
// False when CheckVersion found nothing to do (the staging copy is removed again).
bool RebuildThroughStaging(TvqDatabase& database, const TStagedRebuild& rebuild);

// A test seam: called with the name of each step of a staged rebuild as it begins.
using TRebuildStepObserver = std::function<void(const char* step)>;
void SetRebuildStepObserver(TRebuildStepObserver observer);

}  // namespace brennic
