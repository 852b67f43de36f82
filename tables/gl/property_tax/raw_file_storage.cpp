// The five raw files of an assessment, kept nowhere, in a folder or as blobs of its GLFASTAL row.
// The assessment number can come from file content: it must be 7 ASCII digits before it takes
// part in any path or blob name.
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "companydb/attachments/blob_manager.h"
#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/memory_stream.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "tables/gl/property_tax/csv_text_lines.h"
#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kCsvStorageOption = 16410;  // "FMR-USECSVTMPOPTION"
constexpr int32_t kCsvFolder = 20670;         // "FMR-CSVTEMPPATH"
constexpr size_t kMostPathLength = 255;

// In the order the files are written, read and tested.
constexpr std::array<const char16_t*, 5> kSuffixes = {u"_gjoldteg", u"_gbr", u"_g", u"_f", u"_d"};

enum class Storage { None, Folder, Blobs };

// Read anew on each call, so a changed setting applies from the next save, load or test. Values
// other than 0, 1 and 2 throw instead of falling back to None; the message id differs for each of
// the three callers.
Storage StorageOption(int32_t messageId) {
  switch (ThreadDatabase().GetGeCtrlNumber(kCsvStorageOption)) {
    case 0: return Storage::None;
    case 1: return Storage::Folder;
    case 2: return Storage::Blobs;
    default:
      throw Exception(FormatCatalogMessage(u"Ólöglegt gildi á vistunarvali csv gagna", {},
                                           messageId));
  }
}

// Must run before CsvFile or BlobId sees the number. "20240011" fails on its length and "2024/01"
// on the slash; digits of other scripts are refused as well, since only u'0' to u'9' pass.
void CheckAssessmentNumber(const String& number) {
  bool digits = number.size() == 7;
  for (const char16_t ch : number) digits = digits && ch >= u'0' && ch <= u'9';
  if (!digits) {
    throw Exception(Format(u"Ólöglegt álagningarnúmer \"%s\": það á að vera 7 tölustafir",
                           {number}));
  }
}

fs::path CsvFolder() {
  String folder = ThreadDatabase().GetGeCtrlString(kCsvFolder);
  // Turns backslashes into slashes, so that a folder entered in Windows style also splits into its
  // parts where only the slash is a separator.
  for (char16_t& ch : folder) {
    if (ch == u'\\') ch = u'/';
  }
  const fs::path path(ToUtf8(folder));
  std::error_code error;
  // The folder is never created here. With the error code overload, a folder that can't be
  // examined gives the same message as a missing one instead of a filesystem exception.
  if (folder.empty() || !fs::is_directory(path, error)) {
    throw Exception(Format(u"Mappan fyrir csv gögn er ekki til: \"%s\"", {folder}));
  }
  return path;
}

// The file of the checked number in the folder; refused when it would not stay inside or the
// path is longer than the system's paths may be.
fs::path CsvFile(const fs::path& folder, const String& number, const char16_t* suffix) {
  // Normalizing works on the text alone and resolves "." and ".." without touching the disk.
  // Appending "" gives both sides of the comparison below a closing separator, so a folder set as
  // "/data/csv" or "/data/csv/" accepts "2024001_g.csv" alike.
  const fs::path file = (folder / ToUtf8(number + suffix + u".csv")).lexically_normal();
  const fs::path parent = folder.lexically_normal() / "";
  if (file.parent_path() / "" != parent) {
    throw Exception(Format(u"Skráin \"%s\" er utan möppunnar fyrir csv gögn", {number + suffix}));
  }
  if (file.native().size() > kMostPathLength) {
    throw Exception(Format(u"Slóðin er of löng: \"%s\"", {FromUtf8(file.native())}));
  }
  return file;
}

std::string ReadFileBytes(const fs::path& file) {
  // Binary mode hands the bytes on unchanged, line ends included; splitting them into lines is
  // left to CsvLinesFromBytes.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw EInOutError(Format(u"Skrá fannst ekki: %s", {FromUtf8(file.native())}));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test, because buffered bytes may reach the disk only now; a full disk could
  // go unnoticed if the stream were tested earlier.
  out.close();
  if (!out) throw EInOutError(Format(u"Ekki tókst að skrifa %s", {FromUtf8(file.native())}));
}

// Five temporaries first, renamed only when all five are written; none left on a failure.
void SaveToFolder(const String& number, const std::array<const TCsvStringList*, 5>& lists) {
  const fs::path folder = CsvFolder();
  std::array<fs::path, 5> targets, temporaries;
  // All paths are built and checked before the first write, so a refused path leaves the folder
  // untouched.
  for (size_t i = 0; i < kSuffixes.size(); ++i) {
    targets[i] = CsvFile(folder, number, kSuffixes[i]);
    temporaries[i] = fs::path(targets[i]).concat(".tmp");
  }
  // Declared outside the try block because the handler needs to know how far the writing came.
  size_t written = 0;
  try {
    for (; written < lists.size(); ++written) {
      WriteFileBytes(temporaries[written], CsvLinesToBytes(*lists[written]));
    }
    // Renaming replaces an existing file, so saving the same number again puts the new content in
    // place of the old.
    for (size_t i = 0; i < targets.size(); ++i) fs::rename(temporaries[i], targets[i]);
  } catch (...) {
    // Only what this save made: a file of another owner by the same name stays.
    std::error_code ignored;
    // The bound includes the file being written at the failure, which may be half done: if the
    // third fails, written is 2 and temporaries 0, 1 and 2 are removed. After five good writes it
    // is 5, hence the second condition. Temporaries already renamed no longer exist and are passed
    // over.
    for (size_t i = 0; i <= written && i < temporaries.size(); ++i) {
      if (fs::is_regular_file(temporaries[i], ignored)) fs::remove(temporaries[i], ignored);
    }
    // Passes on the original exception; the error code overloads above keep a failed cleanup from
    // replacing it.
    throw;
  }
}

// Saving, loading and testing must all build the name here. "2024001" with "_gbr" gives
// "2024001_gbr", the folder file's name without ".csv".
String BlobId(const String& number, const char16_t* suffix) { return number + suffix; }

TvqDefaultDatabase& Company() { return ThreadDatabase(); }

void SaveAsBlobs(const String& number, int32_t recordId,
                 const std::array<const TCsvStringList*, 5>& lists) {
  TBlobManager blobs(false, &Company());
  // One transaction around all five, so that a failure at a later blob doesn't leave the row with
  // a mix of new and old ones.
  RunInTransaction(Company(), [&] {
    for (size_t i = 0; i < kSuffixes.size(); ++i) {
      const std::string bytes = CsvLinesToBytes(*lists[i]);
      TMemoryStream stream;
      stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
      // Writing leaves the position at the end, so the stream is set back to its start before it
      // is handed over.
      stream.SetPosition(0);
      blobs.SaveBlob(stream, BlobId(number, kSuffixes[i]), recordId, u"csv", IDTABLEGLFASTAL,
                     String(), TComboBox_GeMemoType::_cbMemoTypeOther);
    }
  });
}

}  // namespace

void TFastegjController::SaveAll5CsvStringLists(const String& alagningNr,
                                                int32_t glFastAlRecordId,
                                                const TCsvStringList& d, const TCsvStringList& f,
                                                const TCsvStringList& g,
                                                const TCsvStringList& gbr,
                                                const TCsvStringList& gjoldteg) {
  const Storage storage = StorageOption(3045848);
  // With no storage chosen the save ends quietly, before the number is even checked.
  if (storage == Storage::None) return;
  CheckAssessmentNumber(alagningNr);
  // The parameters come in the opposite order. This array must follow kSuffixes, or a list would
  // be stored under another one's suffix.
  const std::array<const TCsvStringList*, 5> lists = {&gjoldteg, &gbr, &g, &f, &d};
  if (storage == Storage::Folder) {
    SaveToFolder(alagningNr, lists);
  } else {
    SaveAsBlobs(alagningNr, glFastAlRecordId, lists);
  }
}

void TFastegjController::LoadAll5CsvStringLists(const String& alagningNr,
                                                int32_t glFastAlRecordId, TCsvStringList& d,
                                                TCsvStringList& f, TCsvStringList& g,
                                                TCsvStringList& gbr,
                                                TCsvStringList& gjoldteg) {
  const Storage storage = StorageOption(3045849);
  // The caller's lists stay as they were when nothing is kept, so a return without an exception
  // doesn't prove that they were filled.
  if (storage == Storage::None) return;
  CheckAssessmentNumber(alagningNr);
  // Read whole before any list is given back, so that a missing file changes none of them.
  std::array<TCsvStringList, 5> loaded;
  if (storage == Storage::Folder) {
    const fs::path folder = CsvFolder();
    for (size_t i = 0; i < kSuffixes.size(); ++i) {
      loaded[i] = CsvLinesFromBytes(ReadFileBytes(CsvFile(folder, alagningNr, kSuffixes[i])));
    }
  } else {
    TBlobManager blobs(false, &Company());
    for (size_t i = 0; i < kSuffixes.size(); ++i) {
      TMemoryStream stream;
      blobs.LoadBlob(stream, BlobId(alagningNr, kSuffixes[i]), glFastAlRecordId,
                     IDTABLEGLFASTAL);
      const std::vector<uint8_t>& bytes = stream.Bytes();
      // The view only points into the stream's bytes, so the conversion has to finish while the
      // stream of this round still exists.
      loaded[i] = CsvLinesFromBytes(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
  }
  // The positions are those of kSuffixes; a change of order there has to be repeated here and in
  // the save.
  gjoldteg = std::move(loaded[0]);
  gbr = std::move(loaded[1]);
  g = std::move(loaded[2]);
  f = std::move(loaded[3]);
  d = std::move(loaded[4]);
}

// True only when all five are there; the first one missing ends the search. Without storage the
// answer is false, and in the folder a file whose state can't be read counts as missing.
bool TFastegjController::All5SavedStringListsExist(const String& alagningNr,
                                                   int32_t glFastAlRecordId) {
  const Storage storage = StorageOption(3045850);
  if (storage == Storage::None) return false;
  CheckAssessmentNumber(alagningNr);
  if (storage == Storage::Folder) {
    const fs::path folder = CsvFolder();
    for (const char16_t* suffix : kSuffixes) {
      std::error_code error;
      if (!fs::is_regular_file(CsvFile(folder, alagningNr, suffix), error)) return false;
    }
    return true;
  }
  TBlobManager blobs(false, &Company());
  for (const char16_t* suffix : kSuffixes) {
    if (!blobs.BlobExists(BlobId(alagningNr, suffix), glFastAlRecordId, IDTABLEGLFASTAL)) {
      return false;
    }
  }
  return true;
}

}  // namespace brennic
