// The display set-up of the sales head and line fields as the company's switches turn it: which
// fields show, which view they open and whether leaving them forces the view.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_field_setup.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// Setting numbers handed to SetGeCtrlNumber, with 1 for on and 0 for off. The first two work in
// the negative: a 1 stops the item code forcing its view or takes the batch fields away, while a 1
// in the third brings the delivery dates out.
constexpr int32_t kItemCodeNoForceView = 24971;
constexpr int32_t kBatchFieldsOff = 24645;
constexpr int32_t kDeliveryDatesOn = 24633;

class SoFieldSetup : public PlannedTablesTest {
 protected:
  SoFieldSetup()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN", u"SOHMISC",
                           u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL", u"INITEMS", u"INITMWH"}) {}
};

// One row of the table: the switches are pairs of setting number and value, onLine picks the line
// table over the head table, and the last three members are the expected state of the named field.
struct FieldCase {
  const char* title;
  std::vector<std::pair<int32_t, int32_t>> switches;
  bool onLine;
  const char16_t* field;
  bool visible;
  int32_t view;
  bool forcesView;
};

// Two switches can meet on one field: BatchNumber is hidden with kUseBatches at 0, and also with
// it at 1 once kBatchFieldsOff is 1. The view number stays 9240 in both cases, so hiding a field
// does not clear its view.
const FieldCase kCases[] = {
    {"item code forces its view by default", {}, true, u"ItemCode", true, 9216, true},
    {"item code need not force its view", {{kItemCodeNoForceView, 1}}, true, u"ItemCode", true,
     9216, false},
    {"batch fields hidden without batch stock", {{kUseBatches, 0}}, true, u"BatchNumber", false,
     9240, false},
    {"batch fields shown with batch stock", {{kUseBatches, 1}}, true, u"BatchExpiryDate", true,
     9240, false},
    {"batch fields stay hidden when turned off", {{kUseBatches, 1}, {kBatchFieldsOff, 1}}, true,
     u"BatchNumber", false, 9240, false},
    {"delivery dates hidden unless turned on", {}, true, u"ConfirmedDeliveryDate", false, 0, false},
    {"delivery dates shown when turned on", {{kDeliveryDatesOn, 1}}, true, u"DeliveryStatus", true,
     0, false},
    {"a hidden field named later is shown again", {}, true, u"SelfAmountShare", true, 0, false},
    {"ledger code hidden with one code per customer", {{kMunicipalAccounting, 1}}, false,
     u"CustLedgerCode", false, 0, false},
    {"ledger code has its view with several per customer",
     {{kMunicipalAccounting, 1}, {kMultiCustLedgerCodes, 1}}, false, u"CustLedgerCode", true, 8450,
     false},
    {"head customer forces its view", {}, false, u"Customer", true, 8448, true},
    {"contact is linked to the customer", {}, false, u"CContact", true, 8462, false},
};

TEST_F(SoFieldSetup, FieldsFollowTheCompanySwitches) {
  for (const FieldCase& c : kCases) {
    SCOPED_TRACE(c.title);
    // Nothing between Open and the checks asks for the set-up again, so the switches must be
    // stored before the table is opened.
    for (const auto& [number, value] : c.switches) database->SetGeCtrlNumber(number, value);
    std::unique_ptr<TvqTable> table;
    if (c.onLine) table = Open<TTableSoLine>();
    else table = Open<TTableSoHead>();
    TvqField* field = table->vqFieldByName(c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->VisibleSystemState(), c.visible);
    EXPECT_EQ(field->Viewid, c.view);
    EXPECT_EQ(field->ForceViewWhenExitField, c.forcesView);
    // The rows share one database. Without this reset the kMunicipalAccounting of the ledger code
    // rows would still be on for the Customer and CContact rows, which expect the defaults.
    for (const auto& [number, value] : c.switches) database->SetGeCtrlNumber(number, 0);
  }
}

TEST_F(SoFieldSetup, LinksRowOrderAndLabels) {
  auto head = Open<TTableSoHead>();
  // Both sides are pointers, so the link must lead to this table's own Customer field, not to a
  // field of that name in another table object.
  EXPECT_EQ(head->vqFieldByName(u"CContact")->LinkToField, head->vqFieldByName(u"Customer"));
  EXPECT_EQ(head->vqFieldByName(u"CContact")->LinkToFieldRangeIndex, 1);
  // No inspection task: the in-use flag reads as "handled".
  EXPECT_EQ(head->vqFieldByName(u"InUse")->DisplayLabel(), u"Afgreiddur");
  EXPECT_EQ(head->vqFieldByName(u"ProjectNumber")->DisplayLabel(), u"Fastnúmer");
  EXPECT_EQ(head->vqFieldByName(u"ProjectNumber")->Viewid, 9728);

  auto line = Open<TTableSoLine>();
  EXPECT_EQ(line->vqFieldByName(u"BatchExpiryDate")->LinkToField, line->vqFieldByName(u"ItemCode"));
  EXPECT_EQ(line->vqFieldByName(u"BatchExpiryDate")->LinkToFieldRangeIndex, 3);
  EXPECT_EQ(line->vqFieldByName(u"BatchExpiryDate")->SubViewid, 1);
  // A field named in two rows keeps the later row's option.
  EXPECT_EQ(line->vqFieldByName(u"DiscountPercent")->FieldOptions, foSumKindAVG);
  // A weighted average needs its two source fields, as a ratio of sums differs from a mean of
  // percentages: 10 of 100 and 90 of 300 give 100 of 400, or 25 percent, while the mean of 10 and
  // 30 is 20.
  TvqField* margin = line->vqFieldByName(u"MarginRatioPercent");
  EXPECT_EQ(margin->FieldOptions, foSumKindWeightedAVG);
  EXPECT_EQ(margin->NumeratorField, line->vqFieldByName(u"MarginRatio"));
  EXPECT_EQ(margin->DenominatorField, line->vqFieldByName(u"NetAmount"));
  EXPECT_EQ(line->vqFieldByName(u"ExtraTag")->FieldOptions, foUppercase);
}

TEST_F(SoFieldSetup, AmountsWithoutDecimalsFollowTheirSwitch) {
  EXPECT_FALSE(database->SoCalcAmountWithoutDecimals());
  // The second call must see the new value at once, so an answer remembered from the first call
  // would fail here.
  database->SetGeCtrlNumber(kAmountsWithoutDecimals, 1);
  EXPECT_TRUE(database->SoCalcAmountWithoutDecimals());
}

}  // namespace
}  // namespace brennic::test
