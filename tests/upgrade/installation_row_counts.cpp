// What a run leaves of an installation: counted (installation_row_counts.h) or whole
// (installation_image.h).
#include "upgrade/installation_row_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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

}  // namespace

InstallationImage ImageOf(const TestInstallation& installation) {
  namespace fs = std::filesystem;
  InstallationImage image;
  const fs::path root = ToUtf8(installation.Root());
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && name.starts_with(".")) {
      it.disable_recursion_pending();  // the record manager's own lock and log files
      continue;
    }
    std::string relative = fs::relative(it->path(), root).string();
    std::transform(relative.begin(), relative.end(), relative.begin(), ::tolower);
    if (!it->is_regular_file() || IsRunLog(relative)) continue;
    if (!relative.ends_with(".dat")) {
      image.files[relative] = ReadBytes(FromUtf8(it->path().string()));
      continue;
    }
    TableFileReader file(FromUtf8(it->path().string()));
    FileImage& entry = image.tables[relative];
    if (file.OpenStatus() != 0) {
      entry.recordLength = 0xFFFF;  // not a whole table file: never equal to one
      continue;
    }
    const StatReply stat = file.Stat();
    entry.recordLength = stat.recordLength;
    entry.keyCount = stat.keyCount;
    entry.fileVersion = stat.fileVersion;
    if (stat.keyCount > 0) entry.records = file.Records(0);
    // An image that leaves records out cannot tell a changed value from none.
    EXPECT_EQ(entry.records.size(), stat.recordCount) << relative << ": records not all read";
    for (std::vector<uint8_t>& record : entry.records) MaskRandomFields(relative, record);
    std::sort(entry.records.begin(), entry.records.end());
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
