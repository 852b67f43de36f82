// Compressing texts and streams (the compressed-stream layout of compressed_stream.h) and
// building or unpacking zip archive files (libzip). Each wrapper owns a private work folder
// from construction to destruction; it deletes that folder only when it made it itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TMemoryStream;
struct ArchiveInput;

// sender, error code, message text.
using TZipMessageEvent = std::function<void(void* sender, int errorCode, const String& message)>;

// sender, the file being taken in or written out, its place from 0, and the number of files.
using TZipProgressEvent =
    std::function<void(void* sender, const String& fileName, int index, int count)>;

struct TZMRenameRec {
  String Source;
  String Dest;
  String Comment;
  int32_t DateTime = 0;
};

class TvqZipMaster {
 public:
  // A new "X" + 7 hex digits folder in the paths manager's WorkPath (the system's temporary
  // folder when that is empty). Throws EInOutError when the folder cannot be made.
  TvqZipMaster();
  // Uses tempFolder, creating it when missing (then it counts as made here).
  explicit TvqZipMaster(const String& tempFolder);
  ~TvqZipMaster();
  TvqZipMaster(const TvqZipMaster&) = delete;
  TvqZipMaster& operator=(const TvqZipMaster&) = delete;

  // One character per byte. Empty gives empty. Unzip throws Exception "Zip data invalid" for
  // anything that is not a whole compressed stream with a matching CRC-32.
  AnsiStr ZipString(const AnsiStr& text) { return ZipStringA(text); }
  AnsiStr ZipStringA(const AnsiStr& text);
  AnsiStr UnzipString(const AnsiStr& text) { return UnzipStringA(text); }
  AnsiStr UnzipStringA(const AnsiStr& text);
  // The same over the text's UTF-16 bytes (two per unit, low byte first).
  String ZipStringW(const String& text);
  String UnzipStringW(const String& text);

  // New streams positioned at their start; UnzipStream gives null for invalid data.
  std::unique_ptr<TMemoryStream> ZipStream(TMemoryStream& data);
  std::unique_ptr<TMemoryStream> UnzipStream(TMemoryStream& data);

  // A whole zip file holding data as entryName, as its bytes; the file stays in the work folder
  // until the wrapper goes. Empty data gives empty.
  AnsiStr ArchiveString(const AnsiStr& data, const AnsiStr& entryName);
  // Adds the queued files (and applies the queued renames) to zipFileName, or, when that is
  // empty, to a throw-away archive in a new folder of workFolder (WorkPath when empty) that is
  // deleted afterwards. The archive's bytes, or null when no archive came about.
  std::unique_ptr<TMemoryStream> CreateArchive(const String& zipFileName, const String& workFolder);
  // Extracts every entry below targetFolder (folder names kept, existing files overwritten).
  // 0 on success; otherwise an error code, also reported through OnMessage. An archive with an
  // entry whose name leaves the target folder (".." parts, an absolute name) is refused whole.
  int ExtractFile(const String& zipFileName, const String& targetFolder);

  // A file name or a mask ("*", "?") queued for the next archive.
  void AddFile(const String& fileSpec);
  // Only files changed at or after date are added; 0 lifts the restriction.
  void AddFrom(TDateTime date);
  void AddRenameParams(const String& source, const String& destination);
  // An archive of that one file in the in-memory stream, which the wrapper owns. Throws
  // Exception (message 3020441) when the file does not exist; errors of the adding are ignored.
  TMemoryStream& ZipFile(const String& fileName);
  void ZipFiles(const std::vector<String>& fileNames, TMemoryStream& output);  // does nothing
  // Empties the queued files, lifts the date restriction and releases both engines.
  void Clear();

  void Load_Zip_Dll() { fLoadedZip = true; }
  void Load_Unz_Dll() { fLoadedUnzip = true; }
  void Unload_Zip_Dll() { fLoadedZip = false; }
  void Unload_Unz_Dll() { fLoadedUnzip = false; }
  bool ZipLoaded() const { return fLoadedZip; }
  bool UnzipLoaded() const { return fLoadedUnzip; }

  bool ShowZipMessageDialogs = false;
  bool UnloadAfterEveryUse = true;
  TZipMessageEvent OnMessage;
  // Before each file of an archive being made or extracted; setting Cancel there stops the run
  // before the next file.
  TZipProgressEvent OnProgress;
  // Checked between files; a cancelled archive or extraction stops at the next file.
  bool Cancel = false;
  String ZipFilename;
  String ExtrBaseDir;
  String RootDir;  // with AddDirNames, entry names are relative to it when the file lies below

  const String& WorkFolder() const { return fWorkFolder; }
  const String& ZipTempDir() const { return fWorkFolder; }
  int FileCount() const { return static_cast<int>(fFileSpecs.size()); }
  int SuccessCnt() const { return fSuccessCount; }
  int Count() const;            // entries of the archive ZipFilename; 0 when it cannot be read
  int64_t ZipFileSize() const;  // -1 when it does not exist

 private:
  void InitWorkFolder(const String& folder, bool made);
  // A request the archive code would have put to the user (see the .cpp).
  void ZipDialog(const String& message, int result);
  void Message(int errorCode, const String& text);
  // OnProgress with this wrapper as the sender, for the archive code.
  std::function<void(const String& name, int index, int count)> Progress();
  std::vector<ArchiveInput> QueuedFiles() const;
  int AddQueuedFiles(const String& zipFileName);

  String fWorkFolder;
  bool fOwnsWorkFolder = false;
  bool fLoadedZip = false;
  bool fLoadedUnzip = false;
  bool fAddDirNames = true;  // entry names keep their folders
  int fSuccessCount = 0;
  TDateTime fAddFrom = 0;
  std::vector<String> fFileSpecs;
  std::vector<TZMRenameRec> fZipRenameList;
  std::unique_ptr<TMemoryStream> fMemoryStream;
};

}  // namespace brennic
