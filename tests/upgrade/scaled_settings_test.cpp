// The tax codes (300) and the users' settings (461) of the sample upgraded with 10 000 benchmark
// rows (upgrade/scaled_sample.h): what each step must leave is worked out again over every copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/text_helpers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/scale_rows.h"
#include "upgrade/scaled_sample.h"

namespace brennic::test {
namespace {

bool IsRate(double percent, double rate) { return std::abs(percent - rate) < 0.0001; }

// The rows of a table before and after the run, paired by record id; fails unless the run kept
// every row and added none.
std::vector<std::pair<Record, Record>> KeptRows(const String& tableName) {
  const sample::SampleTableDef& table = sample::SampleTable(tableName);
  const std::vector<Record> before = AllRows(ScaledRun().before, tableName);
  const std::vector<Record> after = AllRows(ScaledRun().after, tableName);
  EXPECT_EQ(before.size(), after.size()) << ToUtf8(tableName);
  std::vector<std::pair<Record, Record>> pairs;
  for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    EXPECT_EQ(IntegerField(table, before[i], u"RecordId"),
              IntegerField(table, after[i], u"RecordId"));
    pairs.emplace_back(before[i], after[i]);
  }
  return pairs;
}

// Number, valid from, description, percent, account: a history row's texts.
using HistoryRow = std::tuple<String, String, String, String, String>;

// The history rows 300 adds for a code it converts: the rate it held, from its own date or from
// 1.1.2000 when it had none, and, when it had a date, its old rate from 1.1.2000 unless that is
// zero.
void AddHistoryOf(const sample::SampleTableDef& table, const Record& code,
                  std::vector<HistoryRow>& rows) {
  const auto text = [&](const char16_t* field) { return FieldText(table, code, field); };
  const bool dated = text(u"ValidFromDate") != u"0";
  rows.emplace_back(text(u"Number"), dated ? text(u"ValidFromDate") : u"01.01.2000",
                    text(u"Description"), text(u"Percent"), text(u"AccountNumber"));
  if (dated && !IsRate(NumberIn(table, code, u"NotUsed_OldPercent"), 0)) {
    rows.emplace_back(text(u"Number"), u"01.01.2000", text(u"NotUsed_OldDescription"),
                      text(u"NotUsed_OldPercent"), text(u"AccountNumber"));
  }
}

// The new description of each converted code of the plain sample, by its step row (a copy
// differs from its original only by its number).
std::map<Record, String> ConvertedDescriptions(const sample::SampleTableDef& table) {
  const std::vector<Record> before = AllRows(ScaledRun().before, u"GETAX");
  std::map<Record, String> descriptions;
  for (const TableExpectation& expected : ExpectedChangesOfStep(300)) {
    if (expected.table != u"GETAX") continue;
    for (const ChangedRow& row : expected.changed) {
      const std::vector<Record> copies = CopiesOf(table, before, row.which);
      for (const auto& [field, value] : row.after) {
        if (field == u"Description" && !copies.empty())
          descriptions[StepRowOf(table, copies[0])] = value;
      }
    }
  }
  return descriptions;
}

// 300: every code at 25.5 % goes to 24 % and every one at 7 % to 11 %, valid from 1.1.2015 with
// its old rate cleared, and leaves its history rows; every other code stays as it was.
TEST(ScaledSample, EveryCopyOfATaxCodeAtAnOldRateGetsTheNewRateAndItsHistory) {
  ASSERT_GT(sample::ScaleRowCount(u"GETAX", kScaledRecords), 0);
  const sample::SampleTableDef& table = sample::SampleTable(u"GETAX");
  const std::map<Record, String> descriptions = ConvertedDescriptions(table);
  std::vector<HistoryRow> expectedHistory;
  size_t converted = 0;
  for (const auto& [was, now] : KeptRows(u"GETAX")) {
    SCOPED_TRACE("the code with" + MovedFields(table, was));
    const double percent = NumberIn(table, was, u"Percent");
    const bool higher = IsRate(percent, 25.5);
    const auto field = [&](const char16_t* name) { return ToUtf8(FieldText(table, now, name)); };
    if (!higher && !IsRate(percent, 7)) {
      for (const char16_t* name : {u"Percent", u"Description", u"ValidFromDate",
                                   u"NotUsed_OldPercent", u"NotUsed_OldDescription"}) {
        EXPECT_EQ(field(name), ToUtf8(FieldText(table, was, name))) << ToUtf8(name);
      }
      continue;
    }
    ++converted;
    EXPECT_EQ(NumberIn(table, now, u"Percent"), higher ? 24 : 11);
    const auto description = descriptions.find(StepRowOf(table, was));
    ASSERT_NE(description, descriptions.end()) << "a code the plain sample does not convert";
    EXPECT_EQ(field(u"Description"), ToUtf8(description->second));
    EXPECT_EQ(field(u"ValidFromDate"), "01.01.2015");
    EXPECT_EQ(NumberIn(table, now, u"NotUsed_OldPercent"), 0);
    EXPECT_EQ(field(u"NotUsed_OldDescription"), "");
    AddHistoryOf(table, was, expectedHistory);
  }
  EXPECT_GT(converted, 2 * 8u) << "the converted codes have no copies";
  const TableChanges history = ChangesOf(u"GETAXOLD", u"FORN", ScaledRun());
  EXPECT_TRUE(history.changed.empty() && history.removed.empty());
  std::vector<HistoryRow> added;
  for (const Record& row : history.added) {
    const auto text = [&](const char16_t* field) { return FieldText(*history.table, row, field); };
    added.emplace_back(text(u"Number"), text(u"ValidFromDate"), text(u"Description"),
                       text(u"Percent"), text(u"AccountNumber"));
  }
  std::sort(added.begin(), added.end());
  std::sort(expectedHistory.begin(), expectedHistory.end());
  EXPECT_EQ(added.size(), expectedHistory.size());
  for (const HistoryRow& row : expectedHistory) {
    EXPECT_TRUE(std::binary_search(added.begin(), added.end(), row))
        << "no history row " << ToUtf8(std::get<0>(row)) << " from " << ToUtf8(std::get<1>(row))
        << " at " << ToUtf8(std::get<3>(row));
  }
}

// The colours 461 gives each skin: the background's and the old menu background's.
struct SkinColours {
  const char16_t* skin;
  const char16_t* background;
  const char16_t* oldMenuBackground;
};
constexpr SkinColours kSkinColours[] = {
    {u"vqOffice2019Colorful", u"16316664", u"12480016"},
    {u"vqOffice2019DarkGray", u"6053472", u"13924352"},
    {u"vqBasic", u"15790320", u"10251598"},
};

constexpr char16_t kRibbon[] = u"GE-USERIBBONONMDICHILDWINDOWS";
constexpr char16_t kSkin[] = u"GE-SKINNAME";

// 461: every user's ribbon switch that is on goes off, and every user with a skin of the three
// gets that skin's two colours, in the rows there are or in new ones; every other setting stays.
TEST(ScaledSample, EveryCopiedUserGetsTheColoursOfItsSkinAndItsRibbonSwitchOff) {
  ASSERT_GT(sample::ScaleRowCount(u"GECTRLU", kScaledRecords), 0);
  const sample::SampleTableDef& table = sample::SampleTable(u"GECTRLU");
  using Setting = std::pair<String, String>;  // key, user
  std::map<Setting, String> expected;         // the integer value
  std::map<Setting, String> strings;          // the string value
  for (const Record& row : AllRows(ScaledRun().before, u"GECTRLU")) {
    const Setting setting{FieldText(table, row, u"Key"), FieldText(table, row, u"UserId")};
    expected[setting] = FieldText(table, row, u"IntegerValue");
    strings[setting] = FieldText(table, row, u"StringValue");
  }
  size_t coloured = 0;
  for (const auto& [setting, value] : strings) {
    const auto& [key, user] = setting;
    if (key == kRibbon && expected[setting] != u"0") expected[setting] = u"0";
    if (key != kSkin) continue;
    for (const SkinColours& colours : kSkinColours) {
      if (value != colours.skin) continue;
      ++coloured;
      expected[{u"GE-BACKGROUNDCOLOR", user}] = colours.background;
      expected[{u"GE-OLDMENUBACKGROUNDCOLOR", user}] = colours.oldMenuBackground;
      strings.try_emplace({u"GE-BACKGROUNDCOLOR", user});
      strings.try_emplace({u"GE-OLDMENUBACKGROUNDCOLOR", user});
    }
  }
  EXPECT_GT(coloured, 2 * 3u) << "the users with a skin have no copies";
  std::map<Setting, std::pair<String, String>> stored;
  for (const Record& row : AllRows(ScaledRun().after, u"GECTRLU")) {
    stored[{FieldText(table, row, u"Key"), FieldText(table, row, u"UserId")}] = {
        FieldText(table, row, u"IntegerValue"), FieldText(table, row, u"StringValue")};
  }
  EXPECT_EQ(stored.size(), expected.size());
  for (const auto& [setting, value] : expected) {
    SCOPED_TRACE("the setting " + ToUtf8(setting.first) + " of " + ToUtf8(setting.second));
    const auto found = stored.find(setting);
    if (found == stored.end()) {
      ADD_FAILURE() << "missing";
      continue;
    }
    EXPECT_EQ(ToUtf8(found->second.first), ToUtf8(value));
    EXPECT_EQ(ToUtf8(found->second.second), ToUtf8(strings[setting]));
  }
}

}  // namespace
}  // namespace brennic::test
