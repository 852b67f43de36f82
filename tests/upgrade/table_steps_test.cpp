// The steps that look at or write table contents: the tax-form file, the payroll module
// switches, member journals and Kosovo.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/file_helpers.h"
#include "platform/filesystem.h"
#include "platform/variant.h"
#include "tables/gl/municipal_tables.h"
#include "tables/system/country_table.h"
#include "upgrade/step_fixture.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"

namespace brennic::test {
namespace {

// The company starts at 390, so Run(391) carries out just the step under test. The three bytes are
// no valid table, and finding them unchanged shows that the step did not replace the file. With
// the file deleted, the same step must copy the template byte for byte.
TEST(TaxFormFileStep, AMissingFileIsCopiedFromTheTemplateAndAnOwnFileIsKept) {
  StepInstallation alfa(AlfaAt(390), {u"GLRS2045"});
  const String own = alfa.installation.CompanyTableFile(u"ALFA", u"GLRS2045");
  const String copy = alfa.installation.TemplateFolder() + u"GLRS2045.DAT";
  ASSERT_TRUE(FileExists(own));
  // A company file that differs from the template: the step must leave it alone.
  WriteBytesToFile({'o', 'w', 'n'}, own);
  alfa.Run(391);
  EXPECT_EQ(LoadFileBytes(own), (TBytes{'o', 'w', 'n'}));

  ASSERT_TRUE(DeleteFileAt(own));
  alfa.Run(391);
  EXPECT_EQ(LoadFileBytes(own), LoadFileBytes(copy));
}

TEST(TaxFormFileStep, TheCopiedFileOpensThroughItsTableClassAndAnOwnFileKeepsItsRows) {
  const struct {
    const char* name;
    bool ownFile;
    int32_t rows;
  } cases[] = {{"a company without the file", false, 0}, {"a company with its own rows", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StepInstallation alfa(AlfaAt(390), {u"GLRS2045"});
    const String own = alfa.installation.CompanyTableFile(u"ALFA", u"GLRS2045");
    if (c.ownFile) {
      // The table object lives only in this block, so it is gone before the step runs.
      auto table = alfa.database.Factory<TTableGlRsk2045>();
      alfa.AddRow(*table, {{u"Year", u"2024"}, {u"Shareholder", u"1201743399"}});
    } else {
      ASSERT_TRUE(DeleteFileAt(own));
    }
    alfa.Run(391);
    auto rows = alfa.database.Factory<TTableGlRsk2045>();
    // The copy of the template has no rows, while the company's own file keeps the one added
    // above.
    EXPECT_EQ(rows->GetRecordCount(), c.rows);
    EXPECT_TRUE(rows->Obj()->Shareholder()->StringRJust);
    EXPECT_FALSE(rows->Obj()->RSKField86()->VisibleSystemState());
  }
}

TEST(TaxFormFileStep, ALowerCaseCompanyFileCountsAsPresent) {
  sample::CompanyPlan plan = AlfaAt(390);
  plan.lowerCaseNames = true;
  StepInstallation alfa(plan, {u"GLRS2045"});
  alfa.Run(391);
  // The listing ignores letter case. On a file system that tells case apart, a copy written as
  // GLRS2045.DAT beside the lower-case file would make two entries.
  const auto names = ListDirectory(alfa.installation.CompanyFolder(u"ALFA"), u"glrs2045.*",
                                   EntryKind::Files);
  EXPECT_EQ(names.size(), 1u);
}

// With neither the company's file nor a template to copy, the step has to throw and not pass over
// the table silently.
TEST(TaxFormFileStep, AMissingTemplateFailsTheStep) {
  StepInstallation alfa(AlfaAt(390), {u"GLRS2045"});
  ASSERT_TRUE(DeleteFileAt(alfa.installation.CompanyTableFile(u"ALFA", u"GLRS2045")));
  ASSERT_TRUE(DeleteFileAt(alfa.installation.TemplateFolder() + u"GLRS2045.DAT"));
  EXPECT_THROW(alfa.Run(391), Exception);
}

// Makes the stored bytes of one row, padded with zeros to the table's full record length. An empty
// list of texts is allowed and gives a row with no field set, which is enough where a step only
// asks whether a table has rows.
std::vector<uint8_t> Row(const String& table, std::initializer_list<std::pair<String, String>> texts) {
  sample::SampleRecord record(sample::SampleTable(table));
  for (const auto& [field, value] : texts) record.Text(field, value);
  std::vector<uint8_t> bytes = record.Bytes();
  bytes.resize(static_cast<size_t>(sample::SampleTable(table).RecordLength()), 0);
  return bytes;
}

// Trips decide first: with a trip row the seamen's switch goes from 1 to 0 and the fisherman's to
// 1, even though guaranteed wages exist. Without trips, the seamen's switch stays at 1 only if
// there are guaranteed wages. A switch that was 0 stays 0.
TEST(PayrollModuleStep, TheSwitchesFollowTheTables) {
  const struct {
    const char* name;
    bool trips, guaranteedWages;
    int32_t seamen;
    int32_t expectedSeamen, expectedFisherman;
  } cases[] = {
      {"fishing trips", true, true, 1, 0, 1},
      {"seamen without guaranteed wages", false, false, 1, 0, 0},
      {"seamen with guaranteed wages", false, true, 1, 1, 0},
      {"neither", false, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    sample::CompanyPlan plan = AlfaAt(495);
    plan.controlNumbers = {{u"PR-USESEAMENSMODULE", c.seamen}};
    if (c.trips) plan.rows.push_back({u"PRFISTRP", {Row(u"PRFISTRP", {{u"TripNumber", u"1"}})}});
    if (c.guaranteedWages) plan.rows.push_back({u"PRKAUPTR", {Row(u"PRKAUPTR", {})}});
    StepInstallation alfa(plan, {u"PRFISTRP", u"PRKAUPTR"});
    alfa.Run(496);
    EXPECT_EQ(alfa.database.GetGeCtrlNumber(65), c.expectedSeamen) << c.name;
    EXPECT_EQ(alfa.database.GetGeCtrlNumber(205), c.expectedFisherman) << c.name;
    // The database's own answers must agree with the stored numbers, 1 meaning visible.
    EXPECT_EQ(alfa.database.PrSeamensModuleVisible(), c.expectedSeamen == 1) << c.name;
    EXPECT_EQ(alfa.database.FishermanPayRollVisible(), c.expectedFisherman == 1) << c.name;
  }
}

TEST(PayrollModuleStep, AMissingTableIsIgnored) {
  sample::CompanyPlan plan = AlfaAt(495);
  plan.controlNumbers = {{u"PR-USESEAMENSMODULE", 1}};
  // No tables are asked for here. A missing table is not the same as an empty one: with both
  // tables present but empty, the test above expects the switch to go from 1 to 0.
  StepInstallation alfa(plan);
  alfa.Run(496);
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(65), 1);
}

// One row in either table is enough to switch journals on.
TEST(MemberJournalStep, JournalsOrGrantsSwitchJournalsOn) {
  const struct {
    const char* name;
    bool journals, grants, expected;
  } cases[] = {
      {"journals", true, false, true},
      {"grants", false, true, true},
      {"neither", false, false, false},
  };
  for (const auto& c : cases) {
    sample::CompanyPlan plan = AlfaAt(500);
    if (c.journals) plan.rows.push_back({u"ORPJHEAD", {Row(u"ORPJHEAD", {})}});
    if (c.grants) plan.rows.push_back({u"ORGRANT", {Row(u"ORGRANT", {{u"FundCode", u"F1"}})}});
    // The posted head class sets its amounts' decimals from the currency heads.
    StepInstallation alfa(plan, {u"ORPJHEAD", u"ORGRANT", u"CURHEADS"});
    alfa.Run(501);
    // Without journals and grants the number must not exist at all, which differs from being
    // stored as 0. Its value is therefore read only where it is expected.
    EXPECT_EQ(alfa.database.GetGeCtrlNumberExists(24815), c.expected) << c.name;
    if (c.expected) {
      EXPECT_EQ(alfa.database.GetGeCtrlNumber(24815), 1) << c.name;
    }
  }
}

struct CountryRow {
  String localName, englishName, iso2, esb, currency, grouping, code2;
};

// Reads the whole country table into plain values. The table object is released on return, so no
// reader is left open when a step runs afterwards.
std::vector<CountryRow> Countries(TvqDefaultDatabase& database) {
  std::vector<CountryRow> rows;
  const auto table = database.Factory<TTableCountry>();
  // Reads from the row the table stands on, so it is valid only inside the loop.
  auto text = [&](const char16_t* field) { return table->vqFieldByName(field)->GetAsString(); };
  for (table->First(); !table->Eof(); table->Next()) {
    rows.push_back({text(u"LocalName"), text(u"EnglishName"), text(u"ISO2"), text(u"ESBCode"),
                    text(u"CurrencyCode"), text(u"IceStatAccomodationGrouping"), text(u"CCode2")});
  }
  return rows;
}

// The English name is a parameter because the step keeps one that is already there; the other
// values are the same for an added and a completed row.
void ExpectKosovo(const CountryRow& row, const String& englishName) {
  EXPECT_EQ(row.localName, u"Kósóvo");
  EXPECT_EQ(row.englishName, englishName);
  EXPECT_EQ(row.iso2, u"XK");
  EXPECT_EQ(row.esb, u"99");
  EXPECT_EQ(row.currency, u"EUR");
  EXPECT_EQ(row.grouping, u"Önnur Evrópulönd");
  EXPECT_EQ(row.code2, u"A");
}

TEST(KosovoStep, AddsKosovoOnceAndCompletesAnExistingRow) {
  StepInstallation alfa(AlfaAt(502), {u"COUNTRY"});
  const size_t before = Countries(alfa.database).size();
  alfa.Run(503);
  alfa.Run(503);  // the next company of the installation
  std::vector<CountryRow> rows = Countries(alfa.database);
  // Two runs add one row in total: the second must recognise the row that the first one added.
  ASSERT_EQ(rows.size(), before + 1);
  const auto kosovo = std::find_if(rows.begin(), rows.end(),
                                   [](const CountryRow& r) { return r.localName == u"Kósóvo"; });
  ASSERT_NE(kosovo, rows.end());
  ExpectKosovo(*kosovo, u"Kosovo");

  // A second installation made from the same plan starts with as many countries, so the earlier
  // count still holds for it.
  StepInstallation beta(AlfaAt(502), {u"COUNTRY"});
  {
    const auto countries = beta.database.Factory<TTableCountry>();
    // The row is recognised by its local name although its code differs. KV must become XK and DEM
    // must become EUR, the fields left unset are filled, and the English name stays.
    beta.AddRow(*countries, {{u"LocalName", u"Kósóvo"}, {u"EnglishName", u"Republic of Kosovo"},
                             {u"ISO2", u"KV"}, {u"CurrencyCode", u"DEM"}});
  }
  beta.Run(503);
  rows = Countries(beta.database);
  // The extra row is the one this test inserted; the step itself adds none.
  ASSERT_EQ(rows.size(), before + 1);
  const auto completed = std::find_if(
      rows.begin(), rows.end(), [](const CountryRow& r) { return r.localName == u"Kósóvo"; });
  ASSERT_NE(completed, rows.end());
  ExpectKosovo(*completed, u"Republic of Kosovo");
}

}  // namespace
}  // namespace brennic::test
