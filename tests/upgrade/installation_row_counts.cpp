// What a run leaves of an installation: counted (installation_row_counts.h) or whole
// (installation_image.h).
#include "upgrade/installation_row_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "foundation/digests.h"
#include "support/file_bytes.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/installation_image.h"

namespace brennic::test {

std::map<String, int> RowCounts(const TestInstallation& installation) {
  std::map<String, int> counts;
  auto count = [&](const String& key, const String& path) {
    TableFileReader file(path);
    counts[key] = file.OpenStatus() == 0 ? static_cast<int>(file.Records(0).size()) : -1;
  };
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    if (table.area != sample::TableArea::kCompany) {
      const String folder = table.area == sample::TableArea::kSystem ? installation.SystemFolder()
                                                                     : installation.CommonFolder();
      count(table.tableName, sample::TableFile(folder, table));
      continue;
    }
    for (const sample::CompanyPlan& company : installation.Plan().companies) {
      count(company.id + u"/" + table.tableName,
            installation.CompanyTableFile(company.id, table.tableName));
    }
  }
  return counts;
}


namespace {

// Fields that each run fills with new random bytes (the users' password salts and hashes and the
// random password put in their place), and memo chunks that do (the replaced system certificate,
// exported with new salts): compared only for being filled, a chunk for its length.
struct RandomFields {
  const char* file;  // lower-case, below the root
  const char16_t* table;
  std::vector<const char16_t*> fields;
  bool memo = false;  // the bytes after the fixed part
};
const RandomFields kRandomFields[] = {
    {"data/system/users.dat", u"USERS", {u"Password", u"HashedPassword", u"HashedPasswordSalt"}},
    {"data/company/forn/gecert.dat", u"GECERT", {}, true},
};

void MaskRandomFields(const std::string& file, std::vector<uint8_t>& record) {
  for (const RandomFields& random : kRandomFields) {
    if (file != random.file) continue;
    const sample::SampleTableDef& table = sample::SampleTable(random.table);
    for (const char16_t* name : random.fields) {
      const sample::SampleFieldDef& field = table.Field(name);
      if (static_cast<size_t>(field.offset + field.size) > record.size()) continue;
      const auto begin = record.begin() + field.offset;
      const bool filled = std::any_of(begin, begin + field.size, [](uint8_t b) { return b != 0; });
      std::fill(begin, begin + field.size, filled ? 1 : 0);
    }
    const auto fixed = static_cast<size_t>(table.RecordLength());
    if (random.memo && record.size() > fixed) std::fill(record.begin() + fixed, record.end(), 1);
  }
}

// Files of the harness and of the run's account of itself, not of the installation.
bool IsRunLog(const std::string& relative) {
  return relative == "brennic.log" || (relative.starts_with("run") && relative.ends_with(".out"));
}

// The image of a table file as the record manager reads it, every record compared.
FileImage ReadTableImage(const std::string& relative, const std::filesystem::path& path) {
  FileImage image;
  TableFileReader file(FromUtf8(path.string()));
  if (file.OpenStatus() != 0) {
    image.recordLength = 0xFFFF;  // not a whole table file: never equal to one
    return image;
  }
  const StatReply stat = file.Stat();
  image.recordLength = stat.recordLength;
  image.keyCount = stat.keyCount;
  image.fileVersion = stat.fileVersion;
  if (stat.keyCount > 0) image.records = file.Records(0);
  // An image that leaves records out cannot tell a changed value from none.
  EXPECT_EQ(image.records.size(), stat.recordCount) << relative << ": records not all read";
  for (std::vector<uint8_t>& record : image.records) MaskRandomFields(relative, record);
  std::sort(image.records.begin(), image.records.end());
  return image;
}

// Whether the record manager's open of a file in folder may change what it reads: a transaction's
// log or any other of its own files but the lock files (recovery replays or removes them), in
// the folder's .brennic.
bool FolderHasRecovery(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder / ".brennic", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (!it->path().filename().string().ends_with(".lck")) return true;
  }
  return false;
}

// Two runs leave most table files byte for byte the same, and the same bytes read the same
// records: a file's image is read through the record manager once for each content this process
// meets (its name and its bytes' digest), unless recovery may change it before the read (a log
// in its folder, a journal beside it). Opening every table file of an installation was most of
// what an image cost, and a test that interrupts a run takes one for each moment.
FileImage TableImage(const std::string& relative, const std::filesystem::path& path,
                     bool folderHasRecovery) {
  static std::map<std::pair<std::string, String>, FileImage> known;
  const std::string bytes = ReadBytes(FromUtf8(path.string()));
  std::error_code error;
  const bool journal = std::filesystem::exists(path.string() + "-journal", error) || error;
  if (folderHasRecovery || journal || bytes.empty()) return ReadTableImage(relative, path);
  const auto key = std::make_pair(relative, Sha256Hex(bytes));
  auto found = known.find(key);
  if (found == known.end()) found = known.emplace(key, ReadTableImage(relative, path)).first;
  return found->second;
}

}  // namespace

InstallationImage ImageOf(const TestInstallation& installation) {
  namespace fs = std::filesystem;
  InstallationImage image;
  const fs::path root = ToUtf8(installation.Root());
  std::map<fs::path, bool> recoveryIn;  // by folder
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && name.starts_with(".")) {
      it.disable_recursion_pending();  // the record manager's own lock and log files
      continue;
    }
    // Lexically: fs::relative resolves both paths through every link, a walk of each folder.
    std::string relative = it->path().lexically_relative(root).string();
    std::transform(relative.begin(), relative.end(), relative.begin(), ::tolower);
    if (!it->is_regular_file() || IsRunLog(relative)) continue;
    if (!relative.ends_with(".dat")) {
      image.files[relative] = ReadBytes(FromUtf8(it->path().string()));
      continue;
    }
    const fs::path folder = it->path().parent_path();
    auto recovery = recoveryIn.find(folder);
    if (recovery == recoveryIn.end()) {
      recovery = recoveryIn.emplace(folder, FolderHasRecovery(folder)).first;
    }
    image.tables[relative] = TableImage(relative, it->path(), recovery->second);
  }
  return image;
}

// The names of the files whose content differs, for the failure message.
std::string Differences(const InstallationImage& expected, const InstallationImage& actual) {
  std::string text;
  for (const auto& [name, file] : expected.tables) {
    const auto other = actual.tables.find(name);
    if (other == actual.tables.end()) {
      text += " missing:" + name;
    } else if (!(other->second == file)) {
      text += " differs:" + name + "(" + std::to_string(file.records.size()) + "/" +
              std::to_string(other->second.records.size()) + " records)";
    }
  }
  for (const auto& [name, file] : actual.tables) {
    if (!expected.tables.contains(name)) text += " extra:" + name;
  }
  for (const auto& [name, bytes] : expected.files) {
    const auto other = actual.files.find(name);
    if (other == actual.files.end()) {
      text += " missing:" + name;
    } else if (other->second != bytes) {
      text += " differs:" + name + "(" + std::to_string(bytes.size()) + "/" +
              std::to_string(other->second.size()) + " bytes)";
    }
  }
  for (const auto& [name, bytes] : actual.files) {
    if (!expected.files.contains(name)) text += " extra:" + name;
  }
  return text;
}

}  // namespace brennic::test
