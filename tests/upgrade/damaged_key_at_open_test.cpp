// A damaged key of a table that only one step opens, or only a repair batch, as an administrator
// finds it: whatever list the step keeps, the open checks the keys. The company stops at that
// step before it writes anything (the steps before it stand), the message names the table and the
// index, the other companies end "OK.", and after the mend the message names, the next run ends
// as a clean run does. The steps that swallow their failures are among the cases: a damaged table
// is no failure of theirs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/damaged_file.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct KeyDamage {
  const char* name;
  const char* sql;
  int64_t records;    // the least the file must hold
  bool uniqueFirstKey;  // the damage needs index 0 to be unique
  const char* mend;   // empty: the -O: the message names
  const char* found;  // what the message says of the index
};
const KeyDamage kKeyDamages[] = {
    {"an entry lost", "DELETE FROM key_0 WHERE pos = (SELECT min(pos) FROM records)", 1, false,
     "",
     "it lacks the entry of 1 of them"},
    {"an entry lost and one naming no record, the counts agreeing",
     "DELETE FROM key_0 WHERE pos = (SELECT min(pos) FROM records);"
     "INSERT INTO key_0 VALUES (x'FFFFFFFFFFFFFFFFFFFF', 999999)",
     1, false, "", "it holds 1 entries that are no record's own (the first naming position 999999)"},
    {"a second record with the first one's unique key",
     "INSERT INTO records(pos, ver, data) SELECT (SELECT max(pos) + 1 FROM records), 1, data "
     "FROM records WHERE pos = (SELECT min(pos) FROM records);"
     "UPDATE meta SET record_count = record_count + 1, "
     "next_position = (SELECT max(pos) + 1 FROM records)",
     1, true,
     // what the administrator does in the suite: one of the two goes
     "DELETE FROM records WHERE pos = (SELECT max(pos) FROM records);"
     "UPDATE meta SET record_count = record_count - 1",
     "is unique, but the records at positions"},
    {"an entry moved to another record, the counts agreeing",
     "UPDATE key_0 SET pos = (SELECT max(pos) FROM records) "
     "WHERE pos = (SELECT min(pos) FROM records)",
     2, false, "", "it holds 1 entries that are no record's own"},
};

// For each step that opens a table of FORN with records that no step before it opens, that table
// (the first such it opens); the steps that swallow their failures among them. Version 0: the
// accounting periods, which the pending repair batch of the new year's rows walks before any
// step. Every other step of the catalogue opens only tables an earlier step or a repair opens
// first (whose case stops there), tables FORN holds no record of, or no table at all (391 and 486
// work on files); step 362's own table, the withholding basis of COMMON, is read by the repairs
// of every company first, so that each of them stops there.
struct StepCase {
  int32_t version;
  const char16_t* file;  // below the data folder
};
const StepCase kStepCases[] = {
    {0, u"Company/FORN/GEPERIOD.DAT"},   {252, u"Company/FORN/INTRANS.DAT"},
    {254, u"Company/FORN/DOFUNDS.DAT"},  {258, u"Company/FORN/SOPHPRS.DAT"},
    {284, u"Company/FORN/GECAR001.DAT"}, {286, u"Company/FORN/EMBINDEX.DAT"},
    {293, u"Company/FORN/ARBSID.DAT"},   {294, u"SYSTEM/UBLHEADS.DAT"},
    {300, u"Company/FORN/GETAX.DAT"},    {305, u"Company/FORN/FAASSETS.DAT"},
    {306, u"Company/FORN/GEPAYBAT.DAT"}, {315, u"Company/FORN/ARITMRCV.DAT"},
    {337, u"Company/FORN/APILMAP.DAT"},  {344, u"Company/FORN/INSERLTR.DAT"},
    {353, u"Company/FORN/SOLINE.DAT"},
    {378, u"Company/FORN/GLBSMEB.DAT"},  {395, u"Company/FORN/GETCTRNS.DAT"},
    {410, u"Company/FORN/SOHEAD.DAT"},
    {416, u"Company/FORN/INSERIAL.DAT"}, {434, u"Company/FORN/GEFILEPA.DAT"},
    {436, u"Company/FORN/APIHEAD.DAT"},  {437, u"Company/FORN/ARCONTCT.DAT"},
    {460, u"Company/FORN/GLBATRAK.DAT"}, {461, u"Company/FORN/GECTRLU.DAT"},
    {469, u"COMMON/IS/EDIVILL.DAT"},     {475, u"Company/FORN/APPILINE.DAT"},
    {476, u"Company/FORN/GEGROUPS.DAT"}, {477, u"Company/FORN/PRSHIPS.DAT"},
    {496, u"Company/FORN/PRFISTRP.DAT"}, {500, u"Company/FORN/GECERT.DAT"},
    {501, u"Company/FORN/ORPJHEAD.DAT"}, {502, u"Company/FORN/PRCOLENT.DAT"},
};

class DamagedKeyAtOpen : public ::testing::TestWithParam<size_t> {};

TEST_P(DamagedKeyAtOpen, StopsTheCompanyAtTheStepThatOpensItUntilTheNamedMend) {
  const PinnedUpgrades upgrades;
  const size_t round = GetParam();
  const int32_t version = kStepCases[round].version;
  {
    const TestInstallation installation = CopyOfSharedSampleInstallation();
    const String file = installation.DataFolder() + kStepCases[round].file;
    const std::string path = ToUtf8(file);
    // The damages in turn, each where the table holds enough records for it.
    const KeyDamage* chosen = &kKeyDamages[round % std::size(kKeyDamages)];
    const bool uniqueFirstKey =
        StoredValue(path, "SELECT count(*) FROM sqlite_master WHERE name = 'key_0' AND "
                          "sql LIKE '%PRIMARY KEY (k)%'") == 1;
    if (StoredValue(path, "SELECT count(*) FROM records") < chosen->records ||
        (chosen->uniqueFirstKey && !uniqueFirstKey)) {
      chosen = &kKeyDamages[0];
    }
    const KeyDamage& damage = *chosen;
    SCOPED_TRACE(damage.name);
    Damage(path, damage.sql);
    const std::string bytes = ReadBytes(file);
    const std::map<String, int32_t> before = ControlNumbers(installation, u"FORN");

    std::string output;
    EXPECT_EQ(RunPinned(installation, output), 255) << output;
    const size_t from = output.find(" Update:FORN ");
    ASSERT_NE(from, std::string::npos) << output;
    const std::string failure = output.substr(from, output.find("\n Update:", from + 1) - from);
    const std::string name = ToUtf8(ExtractFileName(file));
    EXPECT_THAT(failure, HasSubstr("Read test failed: index 0 of " + name)) << output;
    EXPECT_THAT(failure, HasSubstr(damage.found));
    EXPECT_THAT(failure, HasSubstr("Nothing of this step was written: "));
    // Not told as the failure of a step that reports its own (500) and goes on.
    EXPECT_THAT(output, Not(HasSubstr("Villa: ")));
    for (const char16_t* other : {u"ALFA", u"BETA"}) {
      EXPECT_THAT(output, HasSubstr(" Update:" + ToUtf8(other) + " OK.")) << output;
    }
    EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
    const std::map<String, int32_t> after = ControlNumbers(installation, u"FORN");
    if (version == 0) {
      EXPECT_EQ(after, before) << "a repair batch wrote";
    } else {
      EXPECT_EQ(after.at(u"GE-DATAVERSIONCONTROL"), version - 1);
      EXPECT_THAT(failure, HasSubstr("Villa við gagnabreytingu " + std::to_string(version) + " "));
    }

    if (*damage.mend != '\0') {
      EXPECT_THAT(failure, HasSubstr("change or remove one of the two records in the suite"));
      Damage(path, damage.mend);
    } else {
      const std::string mend = "mend the table with ";
      const size_t at = failure.find(mend);
      ASSERT_NE(at, std::string::npos) << failure;
      const std::string command =
          failure.substr(at + mend.size(), failure.find(", then", at) - at - mend.size());
      EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), FromUtf8(command)}, output), 0)
          << output;
    }
    EXPECT_EQ(RunPinned(installation, output), 0) << output;
    const InstallationImage now = ImageOf(installation);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, DamagedKeyAtOpen,
                         ::testing::Range(size_t{0}, std::size(kStepCases)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           const StepCase& c = kStepCases[info.param];
                           const String name = ExtractFileName(c.file);
                           return (c.version == 0 ? std::string("Repairs")
                                                  : "Step" + std::to_string(c.version)) +
                                  "_" + ToUtf8(name.substr(0, name.find(u'.')));
                         });

}  // namespace
}  // namespace brennic::test
