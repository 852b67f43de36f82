// Zip archive files through libzip, for the zip wrapper. Entry names are UTF-8 in the archive.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace brennic {

struct TZMRenameRec;

// Told before each file is taken in or written out: its name, its place from 0, and the number of
// files of the whole run.
using ArchiveProgress = std::function<void(const String& name, int index, int count)>;

struct ArchiveInput {
  String fileName;   // on disk
  String entryName;  // in the archive, "/" between folders
};

// Adds (replacing entries of the same name) to the archive, creating it when missing, then
// applies the renames when at least one file was added. Stops before the next file once
// *cancel is set. Returns the number of files added; error is empty or says what failed.
int AddToArchive(const String& zipFile, const std::vector<ArchiveInput>& inputs,
                 const std::vector<TZMRenameRec>& renames, const bool* cancel, String& error,
                 const ArchiveProgress& progress = {});

// A new archive file holding bytes as its only entry. False with error set on failure.
bool WriteSingleEntryArchive(const String& zipFile, const String& entryName, std::string_view bytes,
                             String& error);

// A name that stays inside the folder it is extracted to: not empty, not absolute (no leading
// delimiter, no drive), and without a ".." part.
bool IsSafeEntryName(const String& name);

constexpr int kArchiveNotValid = 1;     // not a zip archive, or it cannot be read
constexpr int kArchiveEntryUnsafe = 2;  // an entry would land outside the target folder
constexpr int kArchiveWriteFailed = 3;  // a file could not be written
constexpr int kArchiveCancelled = 4;

// Extracts every entry below target (an existing file is overwritten). Nothing is written when
// an entry name is unsafe. 0 or one of the codes above; extracted counts the files written.
int ExtractArchive(const String& zipFile, const String& target, const bool* cancel, int& extracted,
                   String& error, const ArchiveProgress& progress = {});

// The number of entries; -1 when the file is no readable archive.
int ArchiveEntryCount(const String& zipFile);

}  // namespace brennic
