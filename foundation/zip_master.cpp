/*
 * Compresses and expands streams, strings and files for an owner that sets options and handlers on
 * one object. Streams and strings are handled in memory, while archives are written as files and
 * read back into memory streams. AddFile, AddFrom and AddRenameParams only collect what a later
 * CreateArchive uses, and ExtractFile starts by dropping the collected files and date. ZipFilename
 * remembers an archive for Count and ZipFileSize. Failures come out through OnMessage, a dialog, a
 * return value or an exception, depending on the method.
 */
#include "foundation/zip_master.h"

#include <cstdlib>

#include "foundation/compressed_stream.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_helpers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/memory_stream.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/paths_manager.h"
#include "foundation/random_texts.h"
#include "foundation/zip_archive_files.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr char16_t kNotValidArchive[] = u"This archive is not a valid Zip archive";

String SystemTempFolder() {
  // An unset and an empty TMPDIR both lead to "/tmp".
  const char* tmp = std::getenv("TMPDIR");
  return IncludeTrailingPathDelimiter(FromUtf8(tmp != nullptr && *tmp != 0 ? tmp : "/tmp"));
}

// A view into the stream's own buffer, valid only while the stream lives and is not written to.
std::string_view BytesOf(const TMemoryStream& stream) {
  return {reinterpret_cast<const char*>(stream.Bytes().data()), stream.Bytes().size()};
}

std::unique_ptr<TMemoryStream> StreamOf(std::string_view bytes) {
  auto stream = std::make_unique<TMemoryStream>();
  stream->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Writing leaves the position at the end; without this a reader would start behind the data.
  stream->SetPosition(0);
  return stream;
}

std::unique_ptr<TMemoryStream> LoadStream(const String& fileName) {
  const TBytes bytes = LoadFileBytes(fileName);
  return StreamOf({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// The folder helpers answer a made folder with its closing delimiter, a failure with a bare name
// that must never become a folder in the current one.
const String& MadeFolder(const String& folder, const String& base) {
  if (folder.empty() || folder.back() != PathDelim) {
    throw EInOutError(u"No work folder could be made in " + base);
  }
  return folder;
}

bool HasWildcard(const String& spec) { return spec.find_first_of(u"*?") != String::npos; }

// Deletes a folder made for one call when the call ends, however it ends.
class ThrowAwayFolder {
 public:
  ~ThrowAwayFolder() {
    // An empty path means nothing to delete, so the guard can be declared before the folder is
    // made and given its path afterwards.
    if (path.empty()) return;
    try {
      DeleteDirectoryTree(path, false);
    } catch (const std::exception&) {
      // A dialog that raises must not escape a destructor; the folder stays.
    }
  }
  String path;
};

}  // namespace

TvqZipMaster::TvqZipMaster() {
  const String workPath = ThePathsManager().WorkPath;
  String folder;
  // The system's temporary folder is used only when no work path is set. The random folder made
  // below it belongs to this object and goes with it.
  const String base = workPath.empty() ? SystemTempFolder() : workPath;
  CreatePrefixedRandomFolder(base, u'X', folder);
  InitWorkFolder(MadeFolder(folder, base), true);
}

TvqZipMaster::TvqZipMaster(const String& tempFolder) {
  // Ownership depends on whether the folder existed beforehand, so this must be tested before
  // InitWorkFolder creates it.
  InitWorkFolder(tempFolder, !DirectoryExists(tempFolder));
}

void TvqZipMaster::InitWorkFolder(const String& folder, bool made) {
  fMemoryStream = std::make_unique<TMemoryStream>();
  if (!DirectoryExists(folder) && !ForceDirectories(folder)) {
    throw EInOutError(u"The work folder " + folder + u" cannot be created.");
  }
  fWorkFolder = IncludeTrailingPathDelimiter(folder);
  fOwnsWorkFolder = made;
}

TvqZipMaster::~TvqZipMaster() {
  // A folder that was handed in belongs to the caller and is never deleted here.
  if (!fOwnsWorkFolder || !DirectoryExists(fWorkFolder)) return;
  // The guard deletes the tree when it goes out of scope, which also keeps an exception from the
  // deletion inside this destructor.
  ThrowAwayFolder folder;
  folder.path = fWorkFolder;
}

void TvqZipMaster::Message(int errorCode, const String& text) {
  if (OnMessage) OnMessage(this, errorCode, text);
}

// Without dialogs every request is answered here and reported as error 1; with dialogs only the
// invalid-archive notice is reported, and any other request is shown.
void TvqZipMaster::ZipDialog(const String& message, int result) {
  if (!ShowZipMessageDialogs) {
    Message(1, u"ZipMaster: " + message);
  } else if (CompareTextIcelandic(message, kNotValidArchive) == 0) {
    Message(result, u"ZipMaster: " + message);
  } else {
    ErrorDialog(message);
  }
}

std::unique_ptr<TMemoryStream> TvqZipMaster::ZipStream(TMemoryStream& data) {
  Load_Zip_Dll();
  // A local guard, so that the unloading also happens when compressing throws.
  struct Unload {
    TvqZipMaster& zip;
    ~Unload() {
      if (zip.UnloadAfterEveryUse) zip.Unload_Zip_Dll();
    }
  } unload{*this};
  fAddDirNames = false;  // compressing a stream clears the add options for good
  // BytesOf takes the whole stream whatever its position; this leaves the caller's stream rewound.
  data.SetPosition(0);
  return StreamOf(CompressToStream(BytesOf(data)));
}

std::unique_ptr<TMemoryStream> TvqZipMaster::UnzipStream(TMemoryStream& data) {
  Load_Unz_Dll();
  struct Unload {
    TvqZipMaster& zip;
    ~Unload() {
      if (zip.UnloadAfterEveryUse) zip.Unload_Unz_Dll();
    }
  } unload{*this};
  data.SetPosition(0);
  std::string bytes;
  // Null tells the caller that the data could not be expanded; the string methods turn it into an
  // exception.
  if (!TryExpandStream(BytesOf(data), bytes)) return nullptr;
  return StreamOf(bytes);
}

AnsiStr TvqZipMaster::ZipStringA(const AnsiStr& text) {
  if (text.empty()) return {};
  // The temporary input stream lives until the end of the full expression, so the reference given
  // to ZipStream stays valid throughout the call.
  return MemoryStreamToAnsiText(*ZipStream(*AnsiTextToMemoryStream(text)));
}

AnsiStr TvqZipMaster::UnzipStringA(const AnsiStr& text) {
  if (text.empty()) return {};
  const std::unique_ptr<TMemoryStream> expanded = UnzipStream(*AnsiTextToMemoryStream(text));
  if (!expanded) throw Exception(u"Zip data invalid");
  return MemoryStreamToAnsiText(*expanded);
}

String TvqZipMaster::ZipStringW(const String& text) {
  if (text.empty()) return {};
  return MemoryStreamToText(*ZipStream(*TextToMemoryStream(text)));
}

String TvqZipMaster::UnzipStringW(const String& text) {
  if (text.empty()) return {};
  const std::unique_ptr<TMemoryStream> expanded = UnzipStream(*TextToMemoryStream(text));
  if (!expanded) throw Exception(u"Zip data invalid");
  return MemoryStreamToText(*expanded);
}

AnsiStr TvqZipMaster::ArchiveString(const AnsiStr& data, const AnsiStr& entryName) {
  if (data.empty()) return {};
  // The archive stays in the work folder after the call, so Count and ZipFileSize can still answer
  // for it.
  ZipFilename = fWorkFolder + RandomHexName() + u".zip";
  String error;
  if (!WriteSingleEntryArchive(ZipFilename, FromAnsi(entryName), data, error)) {
    throw EInOutError(error);
  }
  return MemoryStreamToAnsiText(*LoadStream(ZipFilename));
}

std::vector<ArchiveInput> TvqZipMaster::QueuedFiles() const {
  std::vector<String> files;
  for (const String& spec : fFileSpecs) {
    if (!HasWildcard(spec)) {
      // A plain name that does not exist is left out without a message, while a spec with
      // wildcards is expanded at the time of this call.
      if (FileExists(spec)) files.push_back(spec);
      continue;
    }
    const String folder = ExtractFilePath(spec);
    for (const DirEntry& entry : ListDirectory(folder, ExtractFileName(spec), EntryKind::Files)) {
      files.push_back(folder + entry.name);
    }
  }
  const String root = RootDir.empty() ? String() : IncludeTrailingPathDelimiter(RootDir);
  std::vector<ArchiveInput> inputs;
  for (const String& file : files) {
    // An fAddFrom of 0 means no limit; a file modified exactly at the limit is taken.
    if (fAddFrom != 0 && FileModified(file) < fAddFrom) continue;
    // With the bare name as entry, files of the same name from different folders share one entry,
    // and AddToArchive keeps the later one.
    String entry = ExtractFileName(file);
    if (fAddDirNames) {
      entry = NormalizeDelimiters(file);
      // The root carries its closing delimiter, so "/data/" does not match "/data2/x".
      // "/data/a/b.txt" becomes "a/b.txt"; a file outside the root, such as "/tmp/c.txt", only
      // loses its leading delimiter and becomes "tmp/c.txt".
      if (!root.empty() && entry.starts_with(NormalizeDelimiters(root))) {
        entry.erase(0, root.size());
      }
      while (!entry.empty() && entry[0] == PathDelim) entry.erase(0, 1);
    }
    inputs.push_back({file, entry});
  }
  return inputs;
}

int TvqZipMaster::AddQueuedFiles(const String& zipFileName) {
  String error;
  // Cancel is passed by address, so a progress handler that sets it stops the run before the next
  // file.
  fSuccessCount =
      AddToArchive(zipFileName, QueuedFiles(), fZipRenameList, &Cancel, error, Progress());
  // A message and a positive count can come together, since files that fail do not stop the
  // others.
  if (!error.empty()) Message(kArchiveWriteFailed, error);
  return fSuccessCount;
}

std::unique_ptr<TMemoryStream> TvqZipMaster::CreateArchive(const String& zipFileName,
                                                           const String& workFolder) {
  Load_Zip_Dll();
  ThrowAwayFolder made;
  String name = zipFileName;
  // Without a name the archive lives in a folder made for this call, which the guard removes on
  // return.
  if (name.empty()) {
    const String base = workFolder.empty() ? ThePathsManager().WorkPath : workFolder;
    String folder;
    CreateRandomFolder(IncludeTrailingPathDelimiter(base), folder);
    made.path = MadeFolder(folder, base);
    name = folder + RandomHexName() + u".zip";
  }
  ZipFilename = name;
  AddQueuedFiles(name);
  // Renames serve one archive only, whereas the file specs stay queued until they are cleared or
  // replaced.
  fZipRenameList.clear();
  // libzip creates no file for a new archive without entries, so null is the answer when nothing
  // could be added to one.
  if (!FileMaskExists(name)) return nullptr;
  // The content is loaded into memory before the guard deletes the folder it came from.
  return LoadStream(name);
}

int TvqZipMaster::ExtractFile(const String& zipFileName, const String& targetFolder) {
  // Empties the file queue and the date limit, so files queued for a later archive must be added
  // again after an extraction.
  Clear();
  Load_Unz_Dll();
  ZipFilename = zipFileName;
  ExtrBaseDir = targetFolder.empty() ? CurrentDirectory() : targetFolder;
  String error;
  const int result =
      ExtractArchive(ZipFilename, ExtrBaseDir, &Cancel, fSuccessCount, error, Progress());
  if (result == kArchiveNotValid) {
    ZipDialog(kNotValidArchive, result);
  } else if (result != 0) {
    // A cancelled run comes here as well, with its own code and an empty text.
    Message(result, error);
  }
  return result;
}

ArchiveProgress TvqZipMaster::Progress() {
  // An empty function tells the archive routines to skip the call. The other one captures this
  // object and must not outlive it.
  if (!OnProgress) return {};
  return [this](const String& name, int index, int count) { OnProgress(this, name, index, count); };
}

void TvqZipMaster::AddFile(const String& fileSpec) { fFileSpecs.push_back(fileSpec); }

void TvqZipMaster::AddFrom(TDateTime date) { fAddFrom = date; }

void TvqZipMaster::AddRenameParams(const String& source, const String& destination) {
  fZipRenameList.push_back({source, destination, String(), 0});
}

TMemoryStream& TvqZipMaster::ZipFile(const String& fileName) {
  if (!FileExists(fileName)) {
    throw Exception(FormatCatalogMessage(u"File \"%s\" does not exist.", {fileName}, 3020441));
  }
  // Replaces whatever was queued. The date limit still applies, so a file older than fAddFrom
  // gives an empty stream.
  fFileSpecs = {fileName};
  fMemoryStream->Clear();
  const String archive = fWorkFolder + RandomHexName() + u".zip";
  String error;
  if (AddToArchive(archive, QueuedFiles(), {}, &Cancel, error, Progress()) > 0 &&
      FileExists(archive)) {
    // Puts a new stream object in place of the old one, so a reference returned by an earlier call
    // is no longer valid after this.
    fMemoryStream = LoadStream(archive);
  }
  DeleteFileAt(archive);
  return *fMemoryStream;
}

void TvqZipMaster::ZipFiles(const std::vector<String>&, TMemoryStream&) {}

// The rename list, ZipFilename and the memory stream are left as they are.
void TvqZipMaster::Clear() {
  fFileSpecs.clear();
  fAddFrom = 0;
  Unload_Zip_Dll();
  Unload_Unz_Dll();
}

int TvqZipMaster::Count() const {
  // An unreadable or vanished archive gives -1, which is turned into 0 here.
  return ZipFilename.empty() ? 0 : std::max(0, ArchiveEntryCount(ZipFilename));
}

int64_t TvqZipMaster::ZipFileSize() const { return FileSizeOf(ZipFilename); }

}  // namespace brennic
