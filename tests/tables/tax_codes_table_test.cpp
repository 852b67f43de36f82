// The VAT codes over a small sample installation: what a new code starts with, the fields the
// company's switches show, and the rules of Validate.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "support/raised_message.h"
#include "tables/ge/tax_code_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kMixedBusiness = 16657;
constexpr int32_t kWeekTaxReport = 16661;

// The fixture adds no rows of its own; each test works on a pending insert or on the fields of an
// open table.
class TaxCodes : public PlannedTablesTest {
 protected:
  TaxCodes() : PlannedTablesTest({u"GETAX", u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {}
};

TEST_F(TaxCodes, ANewCodeIsInUseOnTheReportAndReconciled) {
  auto codes = Open<TTableGETaxCodes>();
  // The values checked here come from Insert alone, since nothing is assigned before they are
  // read.
  codes->Insert();
  EXPECT_TRUE(codes->Obj()->InUse()->GetAsBoolean());
  EXPECT_TRUE(codes->Obj()->OnRSK1009()->GetAsBoolean());
  EXPECT_TRUE(codes->Obj()->Reconciliate()->GetAsBoolean());
  EXPECT_EQ(codes->Obj()->PercentageOfVAT()->GetAsFloat(), 0);  // Iceland
  codes->Cancel();
}

TEST_F(TaxCodes, TheSwitchesShowMixedBusinessAndTheWeekReport) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    // The switches are set before the table is opened, and each round opens a new one, so no
    // visibility is carried over from the earlier setting.
    database->SetGeCtrlNumber(kMixedBusiness, on ? 1 : 0);
    database->SetGeCtrlNumber(kWeekTaxReport, on ? 1 : 0);
    auto codes = Open<TTableGETaxCodes>();
    GETaxObject& code = *codes->Obj();
    EXPECT_EQ(code.UseWhenMixedBusiness()->VisibleSystemState(), on);
    EXPECT_EQ(code.OnRSKWeekReport()->VisibleSystemState(), on);
    EXPECT_EQ(code.OnRSKWeekReportInTaxCorrection()->VisibleSystemState(), on);
    // Iceland: no reverse account, no share of VAT; reconciled and typed.
    EXPECT_FALSE(code.ReverseAccountNumber()->VisibleSystemState());
    EXPECT_FALSE(code.PercentageOfVAT()->VisibleSystemState());
    EXPECT_TRUE(code.Reconciliate()->VisibleSystemState());
    EXPECT_FALSE(code.OrvantTaxCode()->VisibleSystemState());
  }
}

TEST_F(TaxCodes, ACodeNeedsANumberAndMixedBusinessOnlyOnInputVat) {
  // The tax type is 0 for input VAT and 1 for output VAT, as the mixed cases show.
  struct Case {
    const char* name;
    const char16_t* number;
    int32_t mixedBusiness;
    int32_t taxType;
    bool useWhenMixed;
    const char16_t* refusal;  // empty: passes
  };
  // The mixed rule needs three things together: the company switch at 1, the code's own flag set
  // and tax type 1. The last two cases each take one of them away, first the type and then the
  // switch, and have to pass. The number of two blanks shows that blanks count as empty.
  const Case cases[] = {
      {"a plain code", u"S1", 0, 1, false, u""},
      {"a blank number", u"  ", 0, 1, false, u"Slá verður inn auðkenni VSK flokks."},
      {"mixed output VAT", u"S1", 1, 1, true, u"Blönduð starfssemi er einungis leyfð á innskatti."},
      {"mixed input VAT", u"S1", 1, 0, true, u""},
      {"mixed business switched off", u"S1", 0, 1, true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kMixedBusiness, c.mixedBusiness);
    auto codes = Open<TTableGETaxCodes>();
    codes->Insert();
    codes->Obj()->Number()->SetAsString(c.number);
    codes->Obj()->TaxType()->SetAsInteger(c.taxType);
    codes->Obj()->UseWhenMixedBusiness()->SetAsBoolean(c.useWhenMixed);
    // Validate runs on the row before it is posted, and the caught text is kept so that accepted
    // and refused cases share one path.
    const String raised = RaisedMessage([&] { codes->Validate(nullptr); });
    // An accepted code must raise nothing at all, while a refusal only has to contain the expected
    // text.
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    codes->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
