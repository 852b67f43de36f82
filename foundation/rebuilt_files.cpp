#include "foundation/rebuilt_files.h"

#include <cerrno>
#include <vector>

#include "foundation/program_version.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

struct Swap {
  String liveName;     // as spelled in the live folder; the rebuilt name when new there
  String rebuiltName;  // empty when only the live folder has the file
  bool hadLive = false;
  bool placed = false;
};

bool HasBaseName(const String& fileName, const String& baseName) {
  const String ext = ExtractFileExt(fileName);
  return SameFileName(fileName.substr(0, fileName.size() - ext.size()), baseName);
}

std::vector<String> FilesOfBase(const String& folder, const String& baseName) {
  std::vector<String> names;
  for (const DirEntry& entry : ListDirectory(folder, u"*", EntryKind::Files)) {
    if (HasBaseName(entry.name, baseName)) names.push_back(entry.name);
  }
  return names;
}

std::vector<Swap> PlanSwaps(const String& live, const String& work, const String& baseName) {
  std::vector<Swap> swaps;
  for (const String& name : FilesOfBase(live, baseName)) swaps.push_back({name, {}, true});
  for (const String& name : FilesOfBase(work, baseName)) {
    bool matched = false;
    for (Swap& s : swaps) {
      if (!matched && SameFileName(s.liveName, name)) {
        s.rebuiltName = name;
        matched = true;
      }
    }
    if (!matched) swaps.push_back({name, name, false});
  }
  return swaps;
}

String Failure(const String& what, const String& file) {
  return what + u" " + file + u": " + SysErrorText(errno);
}

// Puts back every live file from its copy and removes rebuilt files that were new. False when
// something could not be put back.
bool RollBack(const String& live, const String& work, const std::vector<Swap>& swaps) {
  bool complete = true;
  for (const Swap& s : swaps) {
    if (s.hadLive) {
      complete = RenameFileAt(work + s.liveName + u".bak", live + s.liveName) && complete;
    } else if (s.placed) {
      complete = DeleteFileAt(live + s.liveName) && complete;
    }
  }
  return complete;
}

}  // namespace

void ReplaceWithRebuiltFiles(const String& liveFolder, const String& workFolder,
                             const String& baseName) {
  const String live = IncludeTrailingPathDelimiter(liveFolder);
  const String work = IncludeTrailingPathDelimiter(workFolder);
  std::vector<Swap> swaps = PlanSwaps(live, work, baseName);
  bool anyRebuilt = false;
  for (const Swap& s : swaps) anyRebuilt = anyRebuilt || !s.rebuiltName.empty();
  if (!anyRebuilt) throw Exception(u"No rebuilt " + baseName + u" file in " + work + u".");

  for (const Swap& s : swaps) {
    if (s.hadLive && !CopyFileAt(live + s.liveName, work + s.liveName + u".bak", false)) {
      const String message = Failure(u"Could not keep a copy of", live + s.liveName);
      for (const Swap& made : swaps) DeleteFileAt(work + made.liveName + u".bak");
      throw Exception(message);
    }
  }
  String failure;
  for (Swap& s : swaps) {
    if (!failure.empty() || s.rebuiltName.empty()) continue;
    if (RenameFileAt(work + s.rebuiltName, live + s.liveName)) {
      s.placed = true;
    } else {
      failure = Failure(u"Could not move in", work + s.rebuiltName);
    }
  }
  for (const Swap& s : swaps) {
    if (failure.empty() && s.hadLive && s.rebuiltName.empty() && !DeleteFileAt(live + s.liveName)) {
      failure = Failure(u"Could not delete", live + s.liveName);
    }
  }
  if (!failure.empty()) {
    if (!RollBack(live, work, swaps)) {
      failure += u"; the old files could not all be put back, their copies are in " + work;
    }
    throw Exception(failure);
  }
  for (const Swap& s : swaps) {
    if (s.hadLive) DeleteFileAt(work + s.liveName + u".bak");
  }
}

}  // namespace brennic
