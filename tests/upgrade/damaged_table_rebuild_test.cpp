// Table files damaged from outside, with the storage library, as an administrator finds them: a
// record that index 0 lost, and a record whose unique index-0 key another record has (and that
// index 0 therefore never held). A rebuild (-O:) and the synchronisation's conversion of the
// table (record length 206 to its template's 214) read every record by its position: they either
// keep every record or leave the table as it was and fail, naming the record. The read test sees
// both damages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/damaged_file.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/sample/table_file_reader.h"
#include "upgrade/brennic_program.h"
#include "upgrade/data_update.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/record_transfer.h"

namespace brennic::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kRecords = 10;

// The records' bytes as the file stores them, in the order of their positions.
std::vector<std::string> StoredRecords(const String& path) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(ToUtf8(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT data FROM records ORDER BY pos", -1, &s, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(s) == SQLITE_ROW) {
        rows.emplace_back(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                          static_cast<size_t>(sqlite3_column_bytes(s, 0)));
      }
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return rows;
}

// Each record cut to size bytes, sorted: what a copy into a record of another length keeps.
std::vector<std::string> Prefixes(std::vector<std::string> rows, size_t size) {
  for (std::string& row : rows) row.resize(std::min(row.size(), size));
  std::sort(rows.begin(), rows.end());
  return rows;
}

enum class Outcome { kEveryRecordKept, kRecordNamed };
struct Damage {
  const char* name;
  const char* sql;
  Outcome rebuild;  // unless every record is kept, the rebuild fails and the table stays
};
const Damage kDamages[] = {
    {"a record lost from index 0",
     "DELETE FROM key_0 WHERE pos = (SELECT min(pos) FROM records)", Outcome::kEveryRecordKept},
    {"a second record with the first one's unique key, missing from index 0",
     "INSERT INTO records(pos, ver, data) SELECT (SELECT max(pos) + 1 FROM records), 1, data "
     "FROM records WHERE pos = (SELECT min(pos) FROM records);"
     "UPDATE meta SET record_count = record_count + 1, "
     "next_position = (SELECT max(pos) + 1 FROM records)",
     Outcome::kRecordNamed},
    {"an entry of index 0 moved to another record, the entry counts agreeing",
     "UPDATE key_0 SET pos = (SELECT max(pos) FROM records) "
     "WHERE pos = (SELECT min(pos) FROM records)",
     Outcome::kEveryRecordKept},
};

class DamagedTable : public RealCompanies {
 protected:
  // ALFA at 494 with kRecords rows in ARVCARD; shortRecord: eight bytes shorter than the
  // template's record, as the synchronisation converts it.
  void InstallDamaged(const Damage& damage, bool shortRecord = true) {
    sample::CompanyPlan alfa = Company(u"ALFA", 494);
    alfa.synchronisationCases = shortRecord;
    alfa.rows = {{u"ARVCARD", sample::NumberedRows(sample::SampleTable(u"ARVCARD"), kRecords)}};
    sample::InstallationPlan plan = RepairedPlan({alfa});
    plan.tables.push_back(u"ARVCARD");
    Install(plan);
    file = installation->CompanyTableFile(u"ALFA", u"ARVCARD");
    test::Damage(ToUtf8(file), damage.sql);
    records = StoredRecords(file);
    firstPosition = std::to_string(StoredValue(ToUtf8(file), "SELECT min(pos) FROM records"));
    lastPosition = std::to_string(StoredValue(ToUtf8(file), "SELECT max(pos) FROM records"));
    bytes = ReadBytes(file);
    oldLength = TableFileReader(file).Stat().recordLength;
    newLength = TableFileReader(installation->TemplateFolder() + u"ARVCARD.DAT").Stat().recordLength;
    if (shortRecord) {
      ASSERT_LT(oldLength, newLength);
    }
  }

  // What the failed rebuild of the damaged file says.
  std::string Refusal() const {
    return "Index 0 of table \"" + ToUtf8(file) + "\" is unique, but the records at positions " +
           firstPosition + " and " + lastPosition + " have the same value of its key (";
  }

  // Every record came over with its bytes, in a file of the template's record length.
  void ExpectEveryRecordKept() {
    EXPECT_EQ(TableFileReader(file).Stat().recordLength, newLength);
    const std::vector<std::string> after = StoredRecords(file);
    EXPECT_EQ(after.size(), records.size());
    EXPECT_EQ(Prefixes(after, oldLength), Prefixes(records, oldLength));
  }

  String file;
  std::vector<std::string> records;
  std::string bytes;
  uint16_t oldLength = 0, newLength = 0;
  std::string firstPosition, lastPosition;  // the damaged file's first and last records'

};

TEST_F(DamagedTable, TheSingleTableRebuildKeepsEveryRecordOrLeavesTheTable) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    InstallDamaged(damage);
    const int32_t code = Run({u"-O:ALFA/ARVCARD.DAT"});
    const std::string out = ToUtf8(console.out);
    if (damage.rebuild == Outcome::kEveryRecordKept) {
      EXPECT_EQ(code, 0) << out;
      EXPECT_THAT(out, HasSubstr(" Update:ARVCARD.DAT OK."));
      ExpectEveryRecordKept();
    } else {
      EXPECT_EQ(code, -1) << out;
      EXPECT_THAT(out, HasSubstr(Refusal()));
      EXPECT_THAT(out, Not(HasSubstr("OK.")));
      EXPECT_EQ(ReadBytes(file), bytes) << "the table was changed";
    }
    Release();
  }
}

TEST_F(DamagedTable, TheSynchronisationConvertsEveryRecordOrFailsTheCompany) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    InstallDamaged(damage);
    const bool marker = std::exchange(FullUpgradeMarker, true);
    std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
    const String failure = UpdateFailure(*company, {});
    company.reset();
    FullUpgradeMarker = marker;
    if (damage.rebuild == Outcome::kEveryRecordKept) {
      EXPECT_EQ(failure, String());
      ExpectEveryRecordKept();
      EXPECT_EQ(ControlNumbers(*installation, u"ALFA").at(u"GE-DATAVERSIONCONTROL"), 505);
    } else {
      EXPECT_THAT(ToUtf8(failure), HasSubstr(Refusal()));
      EXPECT_EQ(ReadBytes(file), bytes) << "the table was changed";
      EXPECT_EQ(ControlNumbers(*installation, u"ALFA").at(u"GE-DATAVERSIONCONTROL"), 494);
    }
    Release();
  }
}

// A copy that lost a record on its way (an insert the record manager dropped without a word) must
// never take the table's place: the count of the copy is held against the table's and the records
// read.
TEST_F(DamagedTable, ACopyThatLostARecordIsRefusedAndTheCompanyKeepsItsVersion) {
  InstallDamaged({"intact", "SELECT 1", Outcome::kEveryRecordKept});
  const uint32_t dropped = static_cast<uint32_t>(std::stoul(lastPosition));
  SetTransferRecordFilter([dropped](uint32_t position) { return position != dropped; });
  const bool marker = std::exchange(FullUpgradeMarker, true);
  std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
  const String failure = UpdateFailure(*company, {});
  company.reset();
  FullUpgradeMarker = marker;
  SetTransferRecordFilter({});
  const std::string n = std::to_string(records.size());
  EXPECT_THAT(ToUtf8(failure),
              HasSubstr("The copy of table \"" + ToUtf8(file) + "\" holds " +
                        std::to_string(records.size() - 1) + " records, the table " + n + " (" +
                        n + " read): the table stays as it was."));
  EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
  EXPECT_EQ(ControlNumbers(*installation, u"ALFA").at(u"GE-DATAVERSIONCONTROL"), 494);
}

// A rebuild that cannot be done, for want of the table's template, is never "OK.": the file's line
// says why, the run fails, and the table stays as it was.
TEST_F(DamagedTable, ARebuildWithoutATemplateSaysSoAndFails) {
  const Damage intact{"intact", "SELECT 1", Outcome::kEveryRecordKept};
  InstallDamaged(intact, false);
  ASSERT_TRUE(DeleteFileAt(installation->TemplateFolder() + u"ARVCARD.DAT"));
  const int32_t code = Run({u"-O:ALFA/ARVCARD.DAT"});
  const std::string out = ToUtf8(console.out);
  EXPECT_EQ(code, -1) << out;
  EXPECT_THAT(out, HasSubstr(" Update:ARVCARD.DAT The empty database has no template of "
                             "ARVCARD.DAT ("));
  EXPECT_THAT(out, HasSubstr("): the table cannot be rebuilt, and it stays as it was."));
  EXPECT_THAT(out, Not(HasSubstr("ARVCARD.DAT OK.")));
  EXPECT_EQ(ReadBytes(file), bytes) << "the table was changed";
}

// Both damages read without an error along the keys; the read test compares each index with
// the records. An intact file passes. (The table class reads the template's record length.)
TEST_F(DamagedTable, TheReadTestNamesTheIndexThatDoesNotHoldEveryRecord) {
  const Damage intact{"intact", "SELECT 1", Outcome::kEveryRecordKept};
  const Damage secondIndex{"a record lost from index 1",
                           "DELETE FROM key_1 WHERE pos = (SELECT max(pos) FROM records)",
                           Outcome::kEveryRecordKept};
  struct Case {
    const Damage& damage;
    int32_t index;    // -1: the read test passes
    int32_t missing;  // entries fewer than records
  };
  for (const Case& c : {Case{intact, -1, 0}, Case{kDamages[0], 0, 1}, Case{kDamages[1], 0, 1},
                        Case{secondIndex, 1, 1}}) {
    SCOPED_TRACE(c.damage.name);
    InstallDamaged(c.damage, false);
    const int32_t code = Run({u"-O:ALFA/ARVCARD.DAT", u"-RT"});
    const std::string out = ToUtf8(console.out);
    if (c.index < 0) {
      EXPECT_EQ(code, 0) << out;
      EXPECT_THAT(out, HasSubstr(" Readtest:ARVCARD.DAT OK."));
    } else {
      const size_t n = records.size();
      EXPECT_EQ(code, -1) << out;
      EXPECT_THAT(out, HasSubstr(" Readtest:ARVCARD.DAT Read test failed: index " +
                                 std::to_string(c.index) + " of ARVCARD.DAT has " +
                                 std::to_string(n - c.missing) + " entries for the file's " +
                                 std::to_string(n) + " records; it lacks the entry of " +
                                 std::to_string(c.missing) + " of them (the first at position "));
    }
    EXPECT_EQ(ReadBytes(file), bytes) << "the read test changed the file";
    Release();
  }
}

}  // namespace
}  // namespace brennic::test
