// The smaller ledger tables of the old sample company (tools/sample/step_rows_ledger_tables.cpp):
// the upgrade keeps their rows byte for byte, and the upgraded company reads them back through
// their classes, each head table of the shared scheme file seeing only its own kind.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/input_scheme_tables.h"
#include "tables/gl/journal_text_table.h"
#include "tables/gl/ledger_code_tables.h"
#include "tables/gl/municipal_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleLedgerTables, TheUpgradeKeepsTheRowsAndTheClassesReadThemBack) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"GLJTEXT", 1}, {u"GLVOUCHE", 1}, {u"GLSTOFNU", 1}, {u"GLMALAFL", 1},
                {u"SCHSHEAD", 2}};
  for (const auto& t : tables) {
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty()) << ToUtf8(t.table);
    EXPECT_EQ(changes.unchanged, t.rows) << ToUtf8(t.table);
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto firstText = [](TvqTable& table, const char16_t* field) {
    table.First();
    return table.Eof() ? String(u"(none)") : table.vqFieldByName(field)->GetAsString();
  };
  EXPECT_EQ(firstText(*forn.Factory<TTableGLJournalText>(), u"Text"), u"Laun mánaðarins  ");
  EXPECT_EQ(firstText(*forn.Factory<TTableGLVoucherSeries>(), u"VoucherSerie"), u"  FS-0000001");
  EXPECT_EQ(firstText(*forn.Factory<TTableGLMalafl>(), u"Stofnun"),
            firstText(*forn.Factory<TTableGLStofnun>(), u"Number"));
  auto schemes = forn.Factory<TTableGLInputSchemeSHeads>();
  auto breakdowns = forn.Factory<TTableGLRecordBreakdownHead>();
  EXPECT_EQ(schemes->GetRecordCount(), 1);
  EXPECT_EQ(firstText(*schemes, u"Code"), u"IS1");
  EXPECT_EQ(breakdowns->GetRecordCount(), 1);
  EXPECT_EQ(firstText(*breakdowns, u"Code"), u"FS1");
}

}  // namespace
}  // namespace brennic::test
