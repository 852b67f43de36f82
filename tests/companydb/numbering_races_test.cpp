// Numbers that processes draw at the same moment: supporter numbers from their text counter, tool-fee
// codes and plate-type counts of the groups table and sales-head numbers with their give-back.
// Every round starts in all children at once, a third of the draws are cancelled, and the test
// checks what they kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/numbering_race.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "records/definitions/generated/so_records.h"
#include "tables/do/do_supporter_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

constexpr int32_t kAutoSupporterNumbering = 104;
constexpr int32_t kCurrentSupporterNumber = 55;
constexpr int32_t kToolFees = 30;
constexpr int32_t kPlateTypes = 87;
constexpr int32_t kInvoiceSeries = 1;  // the series of sales type 0
constexpr int32_t kSeriesStart = 500;

// The child's draw of one round by CHILD_KIND: the number it got, kept or cancelled.
std::string DrawOne(TvqDefaultDatabase& db, const std::string& kind, int round, bool cancel) {
  if (kind == "supporter") {
    auto supporters = db.Factory<TTableDoSupporter>();
    supporters->Insert();
    const String number = TrimChar(supporters->Obj()->IdNumber()->GetAsString(), u' ');
    supporters->Cancel();  // a supporter number is not given back: cancelled or kept, it is used
    return ToUtf8(number);
  }
  if (kind == "platetype") {
    // Numbered by the count of the kind's rows: no key keeps two rows of one number apart, the
    // kind's lock alone does. The code is the child's own.
    auto groups = db.Factory<TTableGeGroups>();
    groups->SetGroupType(kPlateTypes);
    groups->Insert();
    const String drawn = groups->vqFieldByName(u"Tala1")->GetAsString();
    if (cancel) {
      groups->Cancel();
      return ToUtf8(drawn);
    }
    groups->vqFieldByName(u"Group")->SetAsString(u"C" + IntToStr(ChildIndex()) + u"R" +
                                                 IntToStr(round));
    groups->Post();
    return ToUtf8(groups->vqFieldByName(u"Tala1")->GetAsString());
  }
  if (kind == "toolfee") {
    auto groups = db.Factory<TTableGeGroups>();
    groups->SetGroupType(kToolFees);
    groups->Insert();
    if (cancel) {
      const String drawn = groups->vqFieldByName(u"Group")->GetAsString();
      groups->Cancel();
      return ToUtf8(drawn);
    }
    groups->Post();
    return ToUtf8(groups->vqFieldByName(u"Group")->GetAsString());
  }
  auto heads = db.Factory<TTableSoHead>();
  heads->SetWorkingSalesType(0);
  heads->Insert();
  const int32_t number = heads->Obj()->InvoiceNumber()->GetAsInteger();
  heads->Cancel();
  if (cancel) heads->ReturnSalesTypeCounterNumber(0);
  return std::to_string(number);
}

TEST(NumberingRaceChild, Draw) {
  bool raced = false;
  {
    TvqDefaultDatabase db;
    if (!ConnectChild(db)) GTEST_SKIP() << "started by the numbering races only";
    EnsureTableClassesRegistered();
    const std::string kind = std::getenv("CHILD_KIND");
    raced = RunRaceRounds([&](int round, bool cancel) { return DrawOne(db, kind, round, cancel); });
  }
  ShutdownDatabaseRegistry();
  std::_Exit(raced ? 0 : 3);
}

class NumberingRace : public PlannedTablesTest {
 protected:
  explicit NumberingRace(std::initializer_list<const char16_t*> tables) : PlannedTablesTest(tables) {}
  // The children race over what the test's database wrote, closed first so that all of it is
  // on disk; the test reads the outcome through a database opened anew.
  RaceDraws Race(const char* kind) {
    database.reset();
    const String root = installation.Root();
    ChildEnvironment environment = RaceEnvironment(root, kRacers);
    environment.emplace_back("CHILD_KIND", kind);
    EXPECT_TRUE(RunChildren(installation.DataFolder(), installation.TableDefinitionFolder(), kRacers,
                            "NumberingRaceChild.Draw", environment));
    database = std::make_unique<TvqDefaultDatabase>();
    database->SetDirectory(installation.DataFolder());
    database->SetTableDefPath(installation.TableDefinitionFolder());
    database->SetCompany(u"ALFA");
    database->SetCountryDependentCode(u"IS");
    database->UserId = u"Admin";
    database->SetConnected(true);
    return ReadRaceDraws(root, kRacers);
  }
};

class SupporterNumberRace : public NumberingRace {
 protected:
  SupporterNumberRace()
      : NumberingRace({u"DOSUPPRT", u"DOGADS", u"DOSOMAND", u"DOCARDS", u"DOPLEDGE", u"DOTRANS",
                       u"GEMEMO", u"GEPERLNK", u"GECTRLN", u"GECTRLS", u"USERS", u"TITLES",
                       u"COUNTRY", u"GEPERSON"}) {}
};

// Every draw is used, the cancelled ones too: all distinct, and the counter advanced by them all.
TEST_F(SupporterNumberRace, EveryProcessGetsNumbersOfItsOwnAndTheCounterCountsThemAll) {
  database->SetGeCtrlNumber(kAutoSupporterNumbering, 1);
  database->SetGeCtrlString(kCurrentSupporterNumber, u"SUP000200");
  const RaceDraws draws = Race("supporter");
  EXPECT_EQ(draws.draws, kRacers * kRaceRounds);
  EXPECT_EQ(static_cast<int>(draws.drawn.size()), draws.draws) << "a number was handed out twice";
  for (const auto& [number, times] : draws.drawn) EXPECT_EQ(times, 1) << number;
  EXPECT_EQ(database->GetGeCtrlString(kCurrentSupporterNumber),
            u"SUP000" + IntToStr(200 + kRacers * kRaceRounds));
}

class ToolFeeCodeRace : public NumberingRace {
 protected:
  ToolFeeCodeRace()
      : NumberingRace({u"GEGROUPS", u"GEMEMO", u"GECTRLN", u"GECTRLS", u"INITEMS", u"INBARCOD",
                       u"APVEND", u"MEMBCOMP", u"GETAX", u"CURHEADS", u"GEDIM2", u"GEDEFREC",
                       u"USERS"}) {}
};

// The stored rows carry the codes 1 to the number kept, each once: a cancelled row took no code.
TEST_F(ToolFeeCodeRace, TheStoredRowsHaveDistinctCodesWithoutGaps) {
  const RaceDraws draws = Race("toolfee");
  EXPECT_EQ(draws.draws, kRacers * kRaceRounds);
  int kept = 0;
  for (const auto& [code, times] : draws.kept) {
    EXPECT_EQ(times, 1) << code << " kept " << times << " times";
    kept += times;
  }
  auto groups = database->Factory<TTableGeGroups>();
  groups->SetGroupType(kToolFees);
  std::vector<int> stored;
  for (groups->First(); !groups->Eof(); groups->Next()) {
    stored.push_back(StrToIntDef(groups->vqFieldByName(u"Group")->GetAsString(), -1));
  }
  std::sort(stored.begin(), stored.end());
  ASSERT_EQ(static_cast<int>(stored.size()), kept);
  for (int i = 0; i < kept; ++i) EXPECT_EQ(stored[i], i + 1);
}

// The stored rows of a kind numbered by its count carry 0 to one less than the rows kept, each once.
TEST_F(ToolFeeCodeRace, RowsNumberedByTheirCountGetEachCountOnce) {
  const RaceDraws draws = Race("platetype");
  EXPECT_EQ(draws.draws, kRacers * kRaceRounds);
  auto groups = database->Factory<TTableGeGroups>();
  groups->SetGroupType(kPlateTypes);
  std::vector<int> stored;
  for (groups->First(); !groups->Eof(); groups->Next()) {
    stored.push_back(groups->vqFieldByName(u"Tala1")->GetAsInteger());
  }
  std::sort(stored.begin(), stored.end());
  int kept = 0;
  for (const auto& [number, times] : draws.kept) kept += times;
  ASSERT_EQ(static_cast<int>(stored.size()), kept);
  for (int i = 0; i < kept; ++i) EXPECT_EQ(stored[i], i) << "a count was kept twice or skipped";
}

class SalesHeadNumberRace : public NumberingRace {
 protected:
  SalesHeadNumberRace()
      : NumberingRace({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN", u"SOHMISC",
                       u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL", u"USERCOMP",
                       u"CURHEADS", u"GECURHE", u"CURLINES", u"INCPWH"}) {}
};

// A head's number given back returns to the series only while it is still the last drawn: no
// number is kept twice, the series ends above every kept one, and every number up to it was handed
// out (one given back after another process drew is lost, never handed out again).
TEST_F(SalesHeadNumberRace, AGivenBackNumberIsNeverKeptTwiceAndTheSeriesHasNoHoles) {
  database->SetGeNumbers(kInvoiceSeries, kSeriesStart);
  const RaceDraws draws = Race("saleshead");
  EXPECT_EQ(draws.draws, kRacers * kRaceRounds);
  int keptMost = 0;
  for (const auto& [number, times] : draws.kept) {
    EXPECT_EQ(times, 1) << number << " kept " << times << " times";
    EXPECT_GT(std::stoi(number), kSeriesStart);
    keptMost = std::max(keptMost, std::stoi(number));
  }
  const int32_t last = database->GetGeNumbers(kInvoiceSeries);
  EXPECT_GE(last, keptMost);
  for (int32_t number = kSeriesStart + 1; number <= last; ++number) {
    EXPECT_TRUE(draws.drawn.contains(std::to_string(number))) << number << " was never handed out";
  }
  EXPECT_GT(static_cast<int>(draws.kept.size()), 0);
}

}  // namespace
}  // namespace brennic::test
