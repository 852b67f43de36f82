// Export customs declarations: the export settings of a new head, the status reset and gross
// weight of line posts, whole-unit net weights, the packaging-fee weights of the "BV" and "BX"
// rows, the customs-procedure check, and a misc list that does not pass to the next head.
#include <gtest/gtest.h>

#include <memory>

#include "records/definitions/generated/so_records.h"
#include "tables/customs_fixture.h"
#include "tables/in/customs_export_head.h"
#include "tables/in/customs_export_line.h"

namespace brennic::test {
namespace {

// Checks the rules of an export declaration against one stored head with its line table attached,
// over a small tariff register, one item and one customs procedure written beforehand. Setting a
// field on an inserted line derives others at once, so those are read back before a post. A line's
// post or delete changes the stored head instead, so the head has to be refreshed before its
// status and gross weight are read. Rows that are not meant to be stored end in Cancel, which
// leaves the table ready for the next case.
class CustomsExport : public CustomsTablesTest {
 protected:
  // BV1 has both a BV row and a percentage, T2 has neither, so the fee test can tell them apart.
  // The head is posted before the lines are attached, because they need a stored head to belong
  // to.
  CustomsExport() {
    database->SetGeCtrlNumber(25926, 2);
    database->SetGeCtrlNumber(25923, 2);
    Raw(IDTABLECUSTMISC, {{u"MiscType", u"2"}, {u"CustNumber", u"BV1"}, {u"CustCode", u"BV"}},
        u"COMMON");
    Raw(IDTABLECUSTCODES, {{u"CustNumber", u"BV1"}, {u"PPpercent", u"10"}}, u"COMMON");
    Raw(IDTABLECUSTCODES, {{u"CustNumber", u"T2"}}, u"COMMON");
    Raw(IDTABLEINITEMS, {{u"ItemCode", u"I1"}, {u"NetWeight", u"1"}});
    Raw(IDTABLECUSTOMSPROCEDURE, {{u"Code", u"40"}}, u"COMMON");
    heads = Open<TTableExportHead>();
    lines = Open<TTableExportLine>();
    heads->Insert();
    heads->Post();
    heads->ActiveDetail(lines.get());
  }
  std::unique_ptr<TTableExportHead> heads;
  std::unique_ptr<TTableExportLine> lines;
};

// The misc entry is added without a post, so it exists only in the table object's list. The next
// insert must drop it and take the next report number.
TEST_F(CustomsExport, ANewHeadTakesTheExportSettingsAndTheMiscListOfNoOtherHead) {
  EXPECT_FALSE(heads->Obj()->UniteCustNumbers()->GetAsBoolean());
  const int32_t first = heads->Obj()->ReportFixedNumber()->GetAsInteger();
  heads->AddMiscCode(2, u"X");
  heads->Insert();
  EXPECT_TRUE(heads->MiscObj().Items().empty());
  EXPECT_EQ(heads->Obj()->ReportFixedNumber()->GetAsInteger(), first + 1);
  heads->Cancel();
}

// The item weighs 1 per unit, so 2.4 units give 2 and 2.5 give 3, and the head's gross weight goes
// from 2 to 5.
TEST_F(CustomsExport, LinePostsResetTheStatusAndSumTheirWholeUnitNetWeights) {
  // Posting the status puts it in the stored head, so a 0 read after a refresh shows that the
  // line's post or delete reset it.
  const auto setStatus = [&](int32_t status) {
    heads->Edit();
    heads->Obj()->CustomReportStatus()->SetAsInteger(status);
    heads->Post();
  };
  const struct {
    double quantity, netWeight;
  } cases[] = {{2.4, 2}, {2.5, 3}};
  double gross = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    setStatus(3);
    lines->Insert();
    lines->Obj()->CustomsProcedure()->SetAsString(u"40");
    lines->Obj()->ItemCode()->SetAsString(u"I1");
    lines->Obj()->UnitNumber()->SetAsFloat(c.quantity);
    EXPECT_DOUBLE_EQ(lines->Obj()->NetWeight()->GetAsFloat(), c.netWeight);
    lines->Post();
    gross += c.netWeight;
    heads->Refresh();
    EXPECT_EQ(heads->Obj()->CustomReportStatus()->GetAsInteger(), 0);
    EXPECT_DOUBLE_EQ(heads->Obj()->WeightBrutto()->GetAsFloat(), gross);
  }
  // The line posts have already brought the status to 0, so it goes back to 3 to let the delete
  // show its own reset.
  setStatus(3);
  lines->Delete();
  heads->Refresh();
  EXPECT_EQ(heads->Obj()->CustomReportStatus()->GetAsInteger(), 0);
}

// Code 7 and weight 1 are marks set beforehand. BV1 replaces them with 2, the value both settings
// hold, and with 5, which is 10 percent of 50. T2 must leave both marks.
TEST_F(CustomsExport, TheBvRowGivesThePackagingFeeAndOtherTariffsLeaveIt) {
  const struct {
    const char* name;
    const char16_t* tariff;
    int32_t ppCode;
    double ppWeight;
  } cases[] = {
      {"BV row: code from the settings, weight by percent", u"BV1", 2, 5},
      {"no BV or BX row: unchanged", u"T2", 7, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    ExportLineObject& line = *lines->Obj();
    line.PPCode()->SetAsInteger(7);
    line.PPWeight()->SetAsFloat(1);
    line.CustItemCode()->SetAsString(c.tariff);
    line.NetWeight()->SetAsFloat(50);
    line.ItemCode()->SetAsString(u"I1");
    EXPECT_EQ(line.PPCode()->GetAsInteger(), c.ppCode);
    EXPECT_DOUBLE_EQ(line.PPWeight()->GetAsFloat(), c.ppWeight);
    lines->Cancel();
  }
}

// An empty code and the unregistered 99 get the same refusal. Code 40, the one the constructor
// wrote, gets none, which the empty text stands for.
TEST_F(CustomsExport, ALineMustNameAnExistingCustomsProcedure) {
  for (const auto& [procedure, refusal] :
       {std::pair{u"", u"Tollmeðferð er ekki til."}, std::pair{u"99", u"Tollmeðferð er ekki til."},
        std::pair{u"40", u""}}) {
    lines->Insert();
    lines->Obj()->CustomsProcedure()->SetAsString(procedure);
    ExpectRefusal(*lines, refusal);
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
