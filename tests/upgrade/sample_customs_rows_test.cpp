// The old company's customs declarations through the upgrade: no step converts them, so they
// keep their bytes, the heads read back with their documents and the totals of their lines, and
// the error line shows the description its code has in the code table step 469 rebuilt.
#include <gtest/gtest.h>

#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/customs_export_head.h"
#include "tables/in/customs_import_head.h"
#include "tables/in/customs_import_line.h"
#include "tables/in/customs_response_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleCustomsRows, TheUpgradeKeepsTheDeclarationsAndMessages) {
  const std::pair<const char16_t*, size_t> tables[] = {
      {u"CUSTHEAD", 1}, {u"CUSHMISC", 1}, {u"CUSTLINE", 2}, {u"CUSLCONN", 2},
      {u"EXPOHEAD", 1}, {u"EXPOLINE", 1}, {u"CUSTARHE", 1}, {u"CUSTARLI", 1},
      {u"CUSERRHE", 1}, {u"CUSERRLI", 1}, {u"CUSGER", 1},   {u"CUSDOR", 1}};
  for (const auto& [table, rows] : tables) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
}

TEST(SampleCustomsRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto imports = forn.Factory<TTableCustomHead>();
  imports->First();
  ASSERT_FALSE(imports->Eof());
  CustomHeadObject& head = *imports->Obj();
  EXPECT_EQ(imports->EuroString(), u"EUR1-2024-17");
  EXPECT_DOUBLE_EQ(head.LineNettoWeight()->GetAsFloat(), 5);
  EXPECT_DOUBLE_EQ(head.LineFOBAmount()->GetAsFloat(), 300);
  EXPECT_DOUBLE_EQ(head.FobPrice()->GetAsFloat(), 300);
  EXPECT_DOUBLE_EQ(head.LineCIFAmount()->GetAsFloat(), 320);
  EXPECT_DOUBLE_EQ(head.LineCustomAmount()->GetAsFloat(), 32);
  EXPECT_DOUBLE_EQ(imports->SumQuantity(), 3);

  auto exports = forn.Factory<TTableExportHead>();
  exports->First();
  ASSERT_FALSE(exports->Eof());
  EXPECT_DOUBLE_EQ(exports->Obj()->WeightBrutto()->GetAsFloat(), 4);

  auto errors = forn.Factory<TTableCUSERRLine>();
  errors->ActivateAllCalcFields(false, true);
  errors->First();
  ASSERT_FALSE(errors->Eof());
  EXPECT_EQ(errors->ErrorDesc(), u"Rangt snid");
}

}  // namespace
}  // namespace brennic::test
