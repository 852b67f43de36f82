// The year-2018 step and the order-status groups.
#include <gtest/gtest.h>

#include <optional>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/ge/account_period_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/pr/pr_year_table.h"
#include "upgrade/step_fixture.h"
#include "db/enum_values.h"
#include "support/enum_value_source_guard.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

// Collects one field from all rows in the order of index 1. It starts from First each time, so a
// table object opened before the step can be passed in after it.
std::vector<String> Texts(TvqTable& table, const char16_t* field) {
  std::vector<String> texts;
  table.SetIndexNumber(1);
  for (table.First(); !table.Eof(); table.Next()) {
    texts.push_back(table.vqFieldByName(field)->GetAsString());
  }
  return texts;
}

TEST(Year2018Step, FollowsA2017RowOrStartsAnEmptyTable) {
  // A missing last period or year means that the table starts empty. In the third case 2018 is not
  // added to the periods a second time, and the years stay at 2016, because the step adds 2018
  // only to an empty table or after 2017.
  const struct {
    const char* name;
    std::optional<int> lastPeriod, lastYear;
    std::vector<String> periods, years;
  } cases[] = {
      {"empty", std::nullopt, std::nullopt, {u"2018"}, {u"2018"}},
      {"after 2017", 2017, 2017, {u"2017", u"2018"}, {u"2017", u"2018"}},
      {"already 2018 or older", 2018, 2016, {u"2018"}, {u"2016"}},
  };
  for (const auto& c : cases) {
    // A new installation for each case, so that no rows carry over from the one before.
    StepInstallation alfa(AlfaAt(388), {u"GEPERIOD", u"PRYEAR"});
    const auto periods = alfa.database.Factory<TTableGeAccountPeriod>();
    const auto years = alfa.database.Factory<TTablePrYear>();
    if (c.lastPeriod) {
      periods->Append();
      // Only the dates are given. The PeriodId expected below, "2017" for these dates, is not set
      // by the test.
      periods->vqFieldByName(u"FromDate")->SetAsDate(PackDateRec(*c.lastPeriod, 1, 1));
      periods->vqFieldByName(u"ToDate")->SetAsDate(PackDateRec(*c.lastPeriod, 12, 31));
      periods->Post();
    }
    if (c.lastYear) alfa.AddRow(*years, {{u"Year", IntToStr(*c.lastYear)}});
    alfa.Run(389);
    EXPECT_EQ(Texts(*periods, u"PeriodId"), c.periods) << c.name;
    EXPECT_EQ(Texts(*years, u"Year"), c.years) << c.name;
  }
}

TEST(Year2018Step, TheNewRowsCarryTheYearsDatesAndRates) {
  StepInstallation alfa(AlfaAt(388), {u"GEPERIOD", u"PRYEAR"});
  alfa.Run(389);
  const auto periods = alfa.database.Factory<TTableGeAccountPeriod>();
  // Both tables were empty before the step, so the first row is the one it added.
  periods->First();
  EXPECT_EQ(periods->vqFieldByName(u"FromDate")->GetAsDate(), PackDateRec(2018, 1, 1));
  EXPECT_EQ(periods->vqFieldByName(u"ToDate")->GetAsDate(), PackDateRec(2018, 12, 31));
  const auto years = alfa.database.Factory<TTablePrYear>();
  years->First();
  EXPECT_DOUBLE_EQ(years->vqFieldByName(u"Tryggingagjaldsprosenta")->GetAsFloat(), 6.85);
  EXPECT_DOUBLE_EQ(years->vqFieldByName(u"TryggingagjaldsprFra1Juli2009")->GetAsFloat(), 6.85);
  EXPECT_DOUBLE_EQ(years->vqFieldByName(u"FinancialSectorTaxPercentage")->GetAsFloat(), 5.5);
}

// One group row. The short text is read from the field called NOTUSED, which is where the step
// writes it.
struct Group {
  int32_t type, owner;
  String group, description, shortText;
  int32_t colour;
  String size;
};

bool operator==(const Group& a, const Group& b) {
  return a.type == b.type && a.owner == b.owner && a.group == b.group &&
         a.description == b.description && a.shortText == b.shortText && a.colour == b.colour &&
         a.size == b.size;
}

void PrintTo(const Group& g, std::ostream* os) {
  *os << g.type << "/" << g.owner << "/" << ToUtf8(g.group) << " " << ToUtf8(g.description)
      << " [" << ToUtf8(g.shortText) << "] " << g.colour << " " << ToUtf8(g.size);
}

std::vector<Group> Groups(TvqDefaultDatabase& database) {
  std::vector<Group> groups;
  const auto table = database.Factory<TTableGeGroups>();
  // Index 1 sorts by type first, so the type 67 row comes before those of type 68, which follow by
  // owner.
  table->SetIndexNumber(1);
  auto field = [&](const char16_t* name) { return table->vqFieldByName(name); };
  for (table->First(); !table->Eof(); table->Next()) {
    groups.push_back({field(u"GroupType")->GetAsInteger(), field(u"OwnerRecordId")->GetAsInteger(),
                      field(u"Group")->GetAsString(), field(u"Description")->GetAsString(),
                      field(u"NOTUSED")->GetAsString(), field(u"Color")->GetAsInteger(),
                      field(u"SO_Size")->GetAsString()});
  }
  return groups;
}

// Takes the status text from value list 177, the same wording that the step is expected to store.
String StatusText(int32_t status, bool shortText) {
  String text;
  EnumValueText(177, status, shortText, text, true);
  return text;
}

// The program installs the value lists before any step runs; the other tests here run without.
class OrderStatusGroupStep : public ::testing::Test {
 protected:
  // The expected texts come from the value lists, so the lists must be installed before the test
  // body runs.
  void SetUp() override { InstallVocabulary(); }

  // As a member it is constructed before SetUp installs the lists and destroyed after the test has
  // finished with them.
  test_support::EnumValueSourceGuard valueLists;
};

TEST_F(OrderStatusGroupStep, AddsTheMissingGroupsOnce) {
  StepInstallation alfa(AlfaAt(475), {u"GEGROUPS"});
  {
    const auto groups = alfa.database.Factory<TTableGeGroups>();
    // Status 2 is there already, under its own description; a group of another type with the
    // same owner and code does not count.
    alfa.AddRow(*groups, {{u"GroupType", u"68"}, {u"OwnerRecordId", u"2"}, {u"Group", u"2"},
                          {u"Description", u"Hálft"}});
    alfa.AddRow(*groups, {{u"GroupType", u"67"}, {u"OwnerRecordId", u"3"}, {u"Group", u"3"}});
  }
  alfa.Run(476);
  // The second run finds all six statuses present and must not add or change a row.
  alfa.Run(476);
  // Every row inserted through the class starts with the colour value "default" (0x20000000):
  // the rows added here, and status 0, for which the step sets no colour.
  constexpr int32_t kDefaultColour = 0x20000000;
  // The type 67 row takes place 0, so the row for a status stands at status + 1: status 2 at 3 and
  // status 5 at 6.
  std::vector<Group> expected = {{67, 3, u"3", u"", u"", kDefaultColour, u""}};
  const int32_t colours[] = {kDefaultColour, 0x008080, 0x808000, 0x008000, 0x808080, 0x0000FF};
  const char16_t* sizes[] = {u"60", u"219", u"223", u"189", u"220", u"61"};
  for (int32_t status = 0; status < 6; ++status) {
    expected.push_back({68, status, IntToStr(status), StatusText(status, false),
                        StatusText(status, true), colours[status], sizes[status]});
  }
  // The group that was there keeps its own description, and it gets no short text, size or colour
  // from the step: the colour stays at the default and not 0x808000.
  expected[3] = {68, 2, u"2", u"Hálft", u"", kDefaultColour, u""};
  EXPECT_EQ(Groups(alfa.database), expected);
  // Two texts are written out because the others come from StatusText on the expected side; empty
  // value lists would otherwise go unnoticed.
  EXPECT_EQ(expected[1].description, u"Í vinnslu");
  EXPECT_EQ(expected[6].description, u"Hætt við");
}

}  // namespace
}  // namespace brennic::test
