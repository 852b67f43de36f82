// Missing modified-time stamps: rows without one get their creation stamp, or a stamp of
// 26.11.1998 a second apart; rows that have one keep it, and the file keeps its own keys.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>

#include "menus/modified_stamps.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "engine/fault_points.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "support/sample/table_file_reader.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

// (file id, modified, modifier), in the order the rows were written.
using Stamp = std::tuple<int32_t, double, String>;

std::vector<uint8_t> LinkRow(int32_t fileId, double created, const String& creator, double modified,
                             const String& modifier) {
  sample::SampleRecord record(sample::SampleTable(u"GEFILELI"));
  record.Integer(u"RecordId", fileId).Integer(u"FileId", fileId);
  if (created != 0) record.TimeStamp(u"RecordCreated", created).Text(u"RecordCreator", creator);
  if (modified != 0)
    record.TimeStamp(u"RecordModified", modified).Text(u"RecordModifier", modifier);
  return record.Bytes();
}

std::vector<Stamp> Stamps(TvqDefaultDatabase& database) {
  const auto links = database.Factory(IDTABLEGEFILELINKS, u"COMPANY");
  std::vector<Stamp> rows;
  for (links->First(); !links->Eof(); links->Next()) {
    rows.emplace_back(links->vqFieldByName(u"FileId")->GetAsInteger(),
                      links->vqFieldByName(u"RecordModified")->GetAsDateTime(),
                      links->vqFieldByName(u"RecordModifier")->GetAsString());
  }
  return rows;
}

TEST(ModifiedStamps, RowsWithoutAStampGetOneAndStampedRowsKeepTheirs) {
  const double created = EncodeDate(2019, 3, 4) + 0.5;
  const double modified = EncodeDate(2021, 6, 7) + 0.25;
  sample::CompanyPlan plan = AlfaAt(436);
  plan.rows.push_back(
      {u"GEFILELI",
       {LinkRow(1, 0, String(), 0, String()), LinkRow(2, created, u"Anna", 0, String()),
        LinkRow(3, 0, String(), modified, u"Bjarni"), LinkRow(4, 0, String(), 0, String())}});
  StepInstallation alfa(plan, {u"GEFILELI"});
  const int32_t keys = alfa.database.Factory(IDTABLEGEFILELINKS, u"COMPANY")->IndexCount();

  EXPECT_EQ(FillTableModifiedStamps(alfa.database, u"GEFILELI"), 3);

  const double first = EncodeDate(1998, 11, 26);
  const std::vector<Stamp> stamps = Stamps(alfa.database);
  ASSERT_EQ(stamps.size(), 4u);
  EXPECT_EQ(std::get<2>(stamps[0]), u"Admin");
  EXPECT_NEAR(std::get<1>(stamps[0]), first + kSecond, kSecond / 100);
  EXPECT_EQ(stamps[1], (Stamp{2, created, u"Anna"}));
  EXPECT_EQ(stamps[2], (Stamp{3, modified, u"Bjarni"}));
  EXPECT_EQ(std::get<2>(stamps[3]), u"Admin");
  EXPECT_NEAR(std::get<1>(stamps[3]), first + 2 * kSecond, kSecond / 100);
  EXPECT_EQ(alfa.database.Factory(IDTABLEGEFILELINKS, u"COMPANY")->IndexCount(), keys);
  // Every row has a stamp now: a second run finds nothing to do.
  EXPECT_EQ(FillTableModifiedStamps(alfa.database, u"GEFILELI"), 0);
}

// A fill cut short (no transaction) left the first two rows stamped; the second run numbers on,
// so the rows end as one whole run leaves them.
TEST(ModifiedStamps, ARunAfterAnInterruptedOneNumbersOnFromTheStampsItFinds) {
  const double first = EncodeDate(1998, 11, 26);
  const double older = EncodeDate(1997, 5, 1);
  sample::CompanyPlan plan = AlfaAt(436);
  plan.rows.push_back(
      {u"GEFILELI",
       {LinkRow(1, 0, String(), first + kSecond, u"Admin"),
        LinkRow(2, 0, String(), first + 2 * kSecond, u"Admin"),
        LinkRow(3, 0, String(), older, u"Anna"), LinkRow(4, 0, String(), 0, String()),
        LinkRow(5, 0, String(), 0, String())}});
  StepInstallation alfa(plan, {u"GEFILELI"});

  EXPECT_EQ(FillTableModifiedStamps(alfa.database, u"GEFILELI"), 2);

  const std::vector<Stamp> stamps = Stamps(alfa.database);
  ASSERT_EQ(stamps.size(), 5u);
  for (int row : {3, 4}) {
    EXPECT_EQ(std::get<2>(stamps[row]), u"Admin") << row;
    EXPECT_NEAR(std::get<1>(stamps[row]), first + (row)*kSecond, kSecond / 100) << row;
  }
  EXPECT_EQ(stamps[2], (Stamp{3, older, u"Anna"}));
}

TEST(ModifiedStamps, ATableIsLookedForInTheCompanyThenTheSystemThenTheCommonFolder) {
  StepInstallation alfa(AlfaAt(436), {u"COUNTRY"});
  FillTableModifiedStamps(alfa.database, u"COUNTRY");
  EXPECT_EQ(FillTableModifiedStamps(alfa.database, u"COUNTRY"), 0);
  EXPECT_THROW(FillTableModifiedStamps(alfa.database, u"ARCONTCT"), EvqDatabaseError);
}

// The currency-lines file as another session sees it: its keys and every record.
struct LinesFile {
  uint8_t keys = 0;
  std::vector<std::vector<uint8_t>> records;
  bool operator==(const LinesFile&) const = default;
};

LinesFile LinesFileOf(const StepInstallation& alfa) {
  TableFileReader file(alfa.installation.Root() + u"Data/COMMON/IS/CURLINES.DAT");
  EXPECT_EQ(file.OpenStatus(), 0);
  if (file.OpenStatus() != 0) return {};
  return {file.Stat().keyCount, file.Records(0)};
}

// CURLINES has no key on the stamp, so the fill makes one for its walk; its rows have no stamp,
// so that the walk writes before the key is dropped.
std::unique_ptr<StepInstallation> LinesWithoutStamps() {
  sample::InstallationPlan plan;
  sample::RecordImages lines;
  for (int32_t sequence = 1; sequence <= 3; ++sequence) {
    lines.push_back(sample::SampleRecord(sample::SampleTable(u"CURLINES"))
                        .Integer(u"HeadId", 7)
                        .Integer(u"SequenceNumber", sequence)
                        .Text(u"CurrencyCode", u"EUR")
                        .Bytes());
  }
  plan.rows.push_back({u"CURLINES", lines});
  return std::make_unique<StepInstallation>(plan, AlfaAt(436), std::vector<String>{u"CURLINES"});
}

// Each read of the fill fails once in turn (the drop of the walk's key when the table closes among
// them): the fill fails, so the step is not stored as done, or it leaves the file as a clean fill
// does; and the fill run again after it leaves the file as a clean fill, keys and records.
TEST(ModifiedStamps, AReadThatFailsInTheFillFailsItAndTheNextFillLeavesTheFileAsACleanOne) {
  LinesFile clean;
  int reads = 0;
  {
    const auto alfa = LinesWithoutStamps();
    const uint8_t keys = LinesFileOf(*alfa).keys;
    engine::ArmReadFault(INT_MAX, false);
    EXPECT_EQ(FillTableModifiedStamps(alfa->database, u"CURLINES"), 3);
    reads = engine::ReadFaultPointsPassed();
    engine::ArmReadFault(0, false);
    clean = LinesFileOf(*alfa);
    ASSERT_EQ(clean.keys, keys);
    ASSERT_EQ(clean.records.size(), 3u);
  }
  ASSERT_GT(reads, 0);
  for (int moment = 1; moment <= reads; ++moment) {
    SCOPED_TRACE(testing::Message() << "read " << moment << " of " << reads);
    const auto alfa = LinesWithoutStamps();
    engine::ArmReadFault(moment, false);
    bool failed = false;
    try {
      FillTableModifiedStamps(alfa->database, u"CURLINES");
    } catch (...) {
      failed = true;
    }
    engine::ArmReadFault(0, false);
    if (!failed) {
      const LinesFile done = LinesFileOf(*alfa);
      EXPECT_EQ(done.keys, clean.keys) << "a fill that met a failed read answered as done";
      EXPECT_TRUE(done.records == clean.records) << "a fill that met a failed read answered as done";
    }
    EXPECT_NO_THROW(FillTableModifiedStamps(alfa->database, u"CURLINES"));
    const LinesFile after = LinesFileOf(*alfa);
    EXPECT_EQ(after.keys, clean.keys) << "the fill after a failed one";
    EXPECT_TRUE(after.records == clean.records) << "the fill after a failed one";
  }
}

}  // namespace
}  // namespace brennic::test
