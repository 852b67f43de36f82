/*
 * Writes and reads Zip archives through libzip and reports its failures by return value and an
 * error text. Archives are opened through Open, which hands back an owning guard: leaving a
 * function early discards the handle with its pending changes, and only Close commits them to
 * disk. Since libzip puts off the writing until then, everything added must stay readable up to
 * that call. Extraction goes over the entries twice, first checking the names and then writing.
 */
#include "foundation/zip_archive_files.h"

#include <zip.h>

#include <memory>

#include "foundation/file_helpers.h"
#include "foundation/zip_master.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

// zip_discard frees the handle without writing, so an early return leaves the archive on disk as
// it was.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

String LibzipError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The message belongs to the error object, so it is copied into a String before zip_error_fini
  // releases it.
  String text = FromUtf8(zip_error_strerror(&error));
  zip_error_fini(&error);
  return text;
}

Archive Open(const String& zipFile, int flags, String& error) {
  int code = 0;
  zip_t* archive = zip_open(NativePath(zipFile).c_str(), flags, &code);
  if (archive == nullptr) error = zipFile + u": " + LibzipError(code);
  return Archive(archive);
}

// zip_close writes the archive; on success the handle is gone, so it leaves the guard first.
bool Close(Archive& archive, String& error) {
  // A failed zip_close leaves the handle valid: its message can still be read, and the guard
  // discards it later.
  if (zip_close(archive.get()) != 0) {
    error = FromUtf8(zip_strerror(archive.get()));
    return false;
  }
  archive.release();
  return true;
}

void ApplyRenames(zip_t* archive, const std::vector<TZMRenameRec>& renames) {
  for (const TZMRenameRec& rename : renames) {
    const zip_int64_t index =
        zip_name_locate(archive, ToUtf8(rename.Source).c_str(), ZIP_FL_NOCASE);
    // A rename whose source is not found, case ignored, is skipped. The lookup covers entries that
    // were in the archive before as well as those just added, and sees the effect of earlier
    // renames in the list.
    if (index >= 0) {
      zip_file_rename(archive, static_cast<zip_uint64_t>(index), ToUtf8(rename.Dest).c_str(),
                      ZIP_FL_ENC_UTF_8);
    }
  }
}

bool WriteEntry(zip_t* archive, zip_uint64_t index, const String& target) {
  zip_stat_t stat;
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (file == nullptr || zip_stat_index(archive, index, 0, &stat) != 0) {
    if (file != nullptr) zip_fclose(file);
    return false;
  }
  TBytes bytes(static_cast<size_t>(stat.size));
  const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
  zip_fclose(file);
  // A short or failed read counts as failure before the target is touched, so a damaged entry does
  // not leave a partial file.
  if (read != static_cast<zip_int64_t>(bytes.size())) return false;
  if (!ForceDirectories(ExtractFilePath(target))) return false;
  try {
    WriteBytesToFile(bytes, target);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace

int AddToArchive(const String& zipFile, const std::vector<ArchiveInput>& inputs,
                 const std::vector<TZMRenameRec>& renames, const bool* cancel, String& error,
                 const ArchiveProgress& progress) {
  Archive archive = Open(zipFile, ZIP_CREATE, error);
  if (!archive) return 0;
  int added = 0;
  for (size_t i = 0; i < inputs.size(); ++i) {
    const ArchiveInput& input = inputs[i];
    // Cancelling is no rollback: the loop ends, but the files added so far are still renamed and
    // committed below.
    if (cancel != nullptr && *cancel) break;
    if (progress) progress(input.fileName, static_cast<int>(i), static_cast<int>(inputs.size()));
    // Offset 0 and length -1 stand for the whole file. Its content is read when Close writes the
    // archive, so the file must still be there at that point.
    zip_source_t* source =
        zip_source_file(archive.get(), NativePath(input.fileName).c_str(), 0, -1);
    const zip_int64_t index = source == nullptr
                                  ? -1
                                  : zip_file_add(archive.get(), ToUtf8(input.entryName).c_str(),
                                                 source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it must be freed
      // here, and after a success it must not be.
      if (source != nullptr) zip_source_free(source);
      error = input.fileName + u": " + FromUtf8(zip_strerror(archive.get()));
      // One failing input does not stop the rest. If the second of three cannot be added, the
      // result is 2 and error names the second; with several failures, error keeps the last.
      continue;
    }
    zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    ++added;
  }
  if (added > 0) ApplyRenames(archive.get(), renames);
  // When the commit fails nothing has reached the archive, so the count is 0 however many files
  // were added above.
  if (!Close(archive, error)) return 0;
  return added;
}

bool WriteSingleEntryArchive(const String& zipFile, const String& entryName, std::string_view bytes,
                             String& error) {
  // ZIP_TRUNCATE ignores what an existing file holds, so the new entry is the only one.
  Archive archive = Open(zipFile, ZIP_CREATE | ZIP_TRUNCATE, error);
  if (!archive) return false;
  // The buffer must live until zip_close; bytes does.
  zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
  if (source == nullptr ||
      zip_file_add(archive.get(), ToUtf8(entryName).c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
    if (source != nullptr) zip_source_free(source);
    error = FromUtf8(zip_strerror(archive.get()));
    return false;
  }
  return Close(archive, error);
}

bool IsSafeEntryName(const String& name) {
  if (name.empty() || name[0] == u'/' || name[0] == u'\\') return false;
  if (name.size() >= 2 && name[1] == u':') return false;
  size_t start = 0;
  // Splits at both kinds of delimiter and compares whole parts: "a/../b" is refused, "a..b/c" is
  // accepted. The "<=" lets "docs/" end with an empty last part, which is still a valid position
  // for compare.
  while (start <= name.size()) {
    size_t end = name.find_first_of(u"/\\", start);
    if (end == String::npos) end = name.size();
    if (name.compare(start, end - start, u"..") == 0) return false;
    start = end + 1;
  }
  return true;
}

int ExtractArchive(const String& zipFile, const String& target, const bool* cancel, int& extracted,
                   String& error, const ArchiveProgress& progress) {
  // Set before any return, so the caller can rely on it. After a cancel or a write failure it
  // holds the number of files already written, which stay on disk.
  extracted = 0;
  Archive archive = Open(zipFile, ZIP_RDONLY, error);
  if (!archive) return kArchiveNotValid;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::vector<String> names;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    // A name that libzip cannot supply becomes an empty one, which the check below refuses.
    names.push_back(name != nullptr ? FromUtf8(name) : String());
    // This check has a loop of its own: merged into the writing loop, a refused name late in the
    // archive would leave the earlier entries on disk.
    if (!IsSafeEntryName(names.back())) {
      error = u"The archive entry \"" + names.back() + u"\" leaves the target folder.";
      return kArchiveEntryUnsafe;
    }
  }
  const String base = IncludeTrailingPathDelimiter(target);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (cancel != nullptr && *cancel) return kArchiveCancelled;
    if (progress) progress(names[i], static_cast<int>(i), static_cast<int>(count));
    const String path = base + NormalizeDelimiters(names[i]);
    // A name ending in a delimiter is a folder entry: it is created but not counted in extracted.
    const bool folder = path.back() == PathDelim;
    const bool written = folder ? ForceDirectories(path)
                                : WriteEntry(archive.get(), static_cast<zip_uint64_t>(i), path);
    if (!written) {
      error = u"Could not write " + path;
      return kArchiveWriteFailed;
    }
    if (!folder) ++extracted;
  }
  return 0;
}

int ArchiveEntryCount(const String& zipFile) {
  String error;
  Archive archive = Open(zipFile, ZIP_RDONLY, error);
  return archive ? static_cast<int>(zip_get_num_entries(archive.get(), 0)) : -1;
}

}  // namespace brennic
