// The sales head and line classes of the other files: each names its own file, table id, the
// definition it shares and whether it is a posted table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "tables/so/prescription_tables.h"
#include "tables/so/so_extended_lines.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_line_variants.h"

namespace brennic::test {
namespace {

// Runs without a fixture or database, so the four answers have to come from the classes
// themselves. Pairs such as the posted head and its lookup share a file and id, so a row
// identifies a class, not a file.
TEST(SoVariantTables, EachClassNamesItsFileTableIdDefinitionAndPostedFlag) {
  const struct {
    const char* name;
    // A factory rather than a table, so each object is built inside its own pass, under the trace
    // that names the case, and is gone before the next one is made.
    std::function<std::unique_ptr<TvqTable>()> make;
    int32_t tableId;
    const char16_t* file;
    // Several files share one definition: SOPHEAD.DAT, SOPHBQ.DAT and SOHEADDB.DAT all go with
    // SOHEAD, so the file name cannot be used in its place.
    const char16_t* definition;
    // Not derivable from the definition: SOLINE serves SOPLINE.DAT, which is posted, and
    // SOLINEDB.DAT, which is not.
    bool posted;
  } cases[] = {
      {"posted head lookup", [] { return std::make_unique<TTableSoPostedHeadLookup>(); },
       IDTABLESOPOSTEDHEAD, u"SOPHEAD.DAT", u"SOHEAD", true},
      {"posted head", [] { return std::make_unique<TTableSoPostedHead>(); }, IDTABLESOPOSTEDHEAD,
       u"SOPHEAD.DAT", u"SOHEAD", true},
      {"posted BQ head", [] { return std::make_unique<TTableSoPostedHeadBQ>(); },
       IDTABLESOPOSTEDHEADBQ, u"SOPHBQ.DAT", u"SOHEAD", true},
      {"DB head", [] { return std::make_unique<TTableSoHeadDB>(); }, IDTABLESOHEADDB,
       u"SOHEADDB.DAT", u"SOHEAD", false},
      {"posted prescription head", [] { return std::make_unique<TTableSOPostedHeadPrescription>(); },
       IDTABLESOPOSTEDHEADPRESCRIPTION, u"SOPHPRS.DAT", u"SOHEAD", true},
      {"DB line", [] { return std::make_unique<TTableSOLineDB>(); }, IDTABLESOLINEDB,
       u"SOLINEDB.DAT", u"SOLINE", false},
      {"DB line lookup", [] { return std::make_unique<TTableSOLineDBLookup>(); }, IDTABLESOLINEDB,
       u"SOLINEDB.DAT", u"SOLINE", false},
      {"posted BQ line lookup", [] { return std::make_unique<TTableSOPostedLineBQLookup>(); },
       IDTABLESOPOSTEDLINEBQ, u"SOPLBQ.DAT", u"SOLINE", true},
      {"posted prescription line lookup",
       [] { return std::make_unique<TTableSOPostedLinePrescriptionLookup>(); },
       IDTABLESOPOSTEDLINEPRESCRIPTION, u"SOPLPRS.DAT", u"SOLINE", true},
      {"posted prescription line", [] { return std::make_unique<TTableSOPostedLinePrescription>(); },
       IDTABLESOPOSTEDLINEPRESCRIPTION, u"SOPLPRS.DAT", u"SOLINE", true},
      {"posted line", [] { return std::make_unique<TTableSoPostedLine>(); }, IDTABLESOPOSTEDLINE,
       u"SOPLINE.DAT", u"SOLINE", true},
      {"posted BQ line", [] { return std::make_unique<TTableSOPostedLineBQ>(); },
       IDTABLESOPOSTEDLINEBQ, u"SOPLBQ.DAT", u"SOLINE", true},
      {"extended line", [] { return std::make_unique<TTableSoLineExtended>(); }, IDTABLESOLINEEX,
       u"SOLINEX.DAT", u"", false},
      {"posted extended line", [] { return std::make_unique<TTableSoPostedLineExtended>(); },
       IDTABLESOPOSTEDLINEEX, u"SOPLINEX.DAT", u"SOLINEX", true},
      {"posted BQ extended line", [] { return std::make_unique<TTableSOPostedLineBQEx>(); },
       IDTABLESOPOSTEDLINEBQEX, u"SOPLBQEX.DAT", u"SOLINEX", true},
  };
  for (const auto& c : cases) {
    // Set before the table is made, so a failure names the class; the checks are EXPECTs, and one
    // mismatch does not hide the rest.
    SCOPED_TRACE(c.name);
    const std::unique_ptr<TvqTable> table = c.make();
    EXPECT_EQ(table->TableID(), c.tableId);
    // File and definition names are compared in upper case, so the expectations must be in
    // capitals and a difference in letter case alone passes.
    EXPECT_EQ(UpperCase(table->TableName()), c.file);
    EXPECT_EQ(UpperCase(table->TableDefFileName()), c.definition);
    EXPECT_EQ(table->BoolProp(tbpIsPostedTable), c.posted);
  }
}

}  // namespace
}  // namespace brennic::test
