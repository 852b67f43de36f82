// Copying, moving and deleting groups of files between two folders. A file set is a folder, a
// name part that may hold wildcards and an extension part with its own dot, joined as they are.
// Only files are handled, in name order; the first failure raises and stops, and nothing done
// before it is undone.
#pragma once

#include "platform/text.h"

namespace brennic {

class TWorkWithFiles {
 public:
  const String& SourcePath() const { return fSourcePath; }
  const String& DestinationPath() const { return fDestinationPath; }
  // Stored with a closing delimiter (cut to a short string first); the folder is created with
  // its missing parents. Throws Exception (3033402 source, 3033401 destination) when it cannot
  // be; the value stays stored.
  void SetSourcePath(const String& value);
  void SetDestinationPath(const String& value);

  // Throws Exception (3033397) at the first file that cannot be deleted.
  void DeleteFiles(const String& fromPath, const String& fileNames, const String& fileExt);
  void CopyFilesToDestination(const String& fromPath, const String& fileNames,
                              const String& fileExt);
  void CopyFilesToSource(const String& fromPath, const String& fileNames, const String& fileExt);
  // Copies overwrite; then the source file is deleted (3033398 copy, 3033399 delete).
  void MoveFromSourceToDestinationPath(const String& fileNames, const String& fileExt);

  // Refuses an existing target (3036889) and raises 3033400 when a copy fails.
  static void CopyFiles(const String& fromPath, const String& toPath, const String& fileNames,
                        const String& fileExt);
  // Path with its closing delimiter, the name, and the extension after the name's last dot.
  static void SplitFileName(const String& fileName, String& path, String& name, String& ext);

 private:
  String fSourcePath;
  String fDestinationPath;
};

}  // namespace brennic
