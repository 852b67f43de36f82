// A sales head's checks of its lines over real files: the items of the lines, their ledger codes
// and the sums of the lines against the head's currency totals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/string_list.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// The defaults describe a line that passes every check against a default Head. Cases fill the
// members by position, so their order must not change without changing the cases too.
struct Line {
  const char16_t* item = u"I1";  // I2 uses serial numbers, I3 is inactive
  Variant quantity = Variant::Double(1);
  double net = 100, tax = 24;
  const char16_t* ledgerCode = u"S";
};

// Agrees with the default Line: 100 net and 24 tax make 124. Cases name the leading members by
// position, so {5} means origin 5 with the usual amounts.
struct Head {
  int32_t origin = 0, typeOfSalesOrder = 0, refCredit = 0;
  double net = 100, tax = 24, total = 124;
};

// Checked does the work for all tests here: it stores a head and a line, attaches the line table
// to the head, runs Validate and returns the raised text. The constructor supplies valid
// surroundings, so that a refusal comes from the one thing a case alters.
class SoHeadLineChecks : public PlannedTablesTest {
 protected:
  SoHeadLineChecks()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"SOLINEX", u"USERS", u"GEEMPL",
                           u"INCPWH", u"GEPERIOD", u"CURHEADS", u"GECURHE", u"ARTRANS", u"ARCBAL",
                           u"SORUPAY", u"SORUPM", u"ARPTERM", u"ARPMODE", u"ARDLVRER", u"INITEMS",
                           u"INBARCOD", u"GEDIM1", u"USERCOMP", u"INSERLTR", u"INSERIAL", u"INITMWH"}),
        clock(EncodeDate(2024, 3, 15) + 0.5, 0, "UTC0") {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    AddPlainRow(IDTABLECURRENCYHEADS, {{u"CurrencyCode", Variant::Str(u"ISK")},
                                       {u"NumberOfDecimals", Variant::Integer(2)}},
                u"COMMON");
    // The period spans the whole of 2024, so the heads' invoice date of 15 March falls inside it.
    AddPlainRow(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(u"2024")},
                                          {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                                          {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
    AddPlainRow(IDTABLEGESALESPERSONS, {{u"Number", Variant::Str(u"S1")}});
    AddBareCustomer(*database, u"C1");
    // One item for each rule: I1 is ordinary, I2 needs a quantity and I3 is refused as inactive.
    // All three have sales code S and purchase code P, against which the lines' ledger codes are
    // compared.
    const struct {
      const char16_t* code;
      bool serial, inactive;
    } items[] = {{u"I1", false, false}, {u"I2", true, false}, {u"I3", false, true}};
    for (const auto& item : items) {
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item.code)},
                                   {u"ItemClass", Variant::Integer(0)},
                                   {u"UseSerialNumbers", Variant::Boolean(item.serial)},
                                   {u"Inactive", Variant::Boolean(item.inactive)},
                                   {u"SalesLedgerCode", Variant::Str(u"S")},
                                   {u"PurchaseLedgerCode", Variant::Str(u"P")}});
    }
  }

  // A stored head of one line, opened with its lines attached as a form shows them (controls
  // enabled); the text its checks raise. The warnings go to the caller's list.
  String Checked(const Head& h, const Line& l, StringList* warnings = nullptr) {
    // The amounts are written straight into the row, so that head and line can be made to
    // disagree. The exchange rate is 1, which lets the currency amounts and the local ones be the
    // same figures.
    const int32_t id = AddPlainRow(
        IDTABLESOHEAD, {{u"SalesType", Variant::Integer(0)},
                        {u"Origin", Variant::Integer(h.origin)},
                        {u"TypeOfSalesOrder", Variant::Integer(h.typeOfSalesOrder)},
                        {u"RefCreditInvoiceNumber", Variant::Integer(h.refCredit)},
                        {u"Customer", Variant::Str(u"C1")},
                        {u"SalesPerson", Variant::Str(u"S1")},
                        {u"CurrencyCode", Variant::Str(u"ISK")},
                        {u"Exchange", Variant::Double(1)},
                        {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, 15))},
                        {u"NetCurAmount", Variant::Double(h.net)},
                        {u"TotalCurTaxAmount", Variant::Double(h.tax)},
                        {u"TotalCurAmount", Variant::Double(h.total)},
                        {u"NetAmount", Variant::Double(h.net)},
                        {u"TotalTax", Variant::Double(h.tax)},
                        {u"TotalAmount", Variant::Double(h.total)}});
    AddPlainRow(IDTABLESOLINE, {{u"HeadId", Variant::Integer(id)},
                                {u"SequenceNumber", Variant::Integer(1)},
                                {u"ItemCode", Variant::Str(l.item)},
                                {u"Quantity", l.quantity},
                                {u"NetCurAmount", Variant::Double(l.net)},
                                {u"CurTaxAmount", Variant::Double(l.tax)},
                                {u"SalesLedgerCode", Variant::Str(l.ledgerCode)}});
    heads = Open<TTableSoHead>();
    lines = Open<TTableSoLine>();
    lines->NoCalc = true;
    heads->SetIndexNumber(0);
    EXPECT_TRUE(heads->Findkey({Variant::Integer(id)}));
    // The head table is given a plain pointer, and the member keeps ownership of the line table.
    heads->ActiveDetail(lines.get());
    lines->EnableControls();
    // When Validate raises nothing the text is kNothingRaised, so a passing head can be told from
    // one that failed with some message.
    const String text = RaisedMessage([&] { heads->Validate(warnings); });
    // The stored rows go before the next case, but both tables stay open as members, so a test can
    // still look at their state after the checks.
    for (int32_t table : {IDTABLESOLINE, IDTABLESOHEAD}) {
      std::unique_ptr<TvqTable> rows = database->Factory(table, u"COMPANY");
      for (rows->First(); !rows->Eof();) rows->Delete();
    }
    return text;
  }

  // Stands at noon on 15 March 2024 in UTC, the invoice date of the stored heads, so the checks do
  // not depend on the day the tests run.
  test_support::PinnedClock clock;
  std::unique_ptr<TTableSoHead> heads;
  std::unique_ptr<TTableSoLine> lines;
};

TEST_F(SoHeadLineChecks, EachLineRuleRefusesItsHeadAndLetsTheOthersPass) {
  // A credit line has negative quantity and amounts, and its ledger code is compared with the
  // item's purchase code. P therefore passes and S, right for a sale, is refused.
  const Line credit{u"I1", Variant::Double(-1), -100, -24, u"P"};
  // The 3 is the typeOfSalesOrder that makes the head a credit one here. Its sums are negative
  // like the line's: -100 - 24 = -124.
  const Head creditHead{0, 3, 0, -100, -24, -124};
  // The last cases mark out the tolerance. An ordinary head is refused when its tax is off by
  // 0.01, while for origin 5 a total of 124.05 against 124 passes and 124.11 does not.
  const struct {
    const char* what;
    Head head;
    Line line;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {"lines adding up to the head", {}, {}, u""},
      {"a serial item without quantity", {}, {u"I2", Variant::Double(0)},
       u"Magn má ekki vera 0 í línu 1, vörunúmer I2"},
      {"a serial item with quantity", {}, {u"I2"}, u""},
      {"the same at the point of sale", {5}, {u"I2", Variant::Double(0)}, u""},
      {"an inactive item", {}, {u"I3"}, u"Vörunúmer er óvirkt í línu 1, vörunúmer I3"},
      {"another ledger code than the item's", {}, {u"I1", Variant::Double(1), 100, 24, u"X"},
       u"Bókunarflokkur er rangur í línu 1, bókunarflokkur X"},
      {"any ledger code for origin 6", {6}, {u"I1", Variant::Double(1), 100, 24, u"X"}, u""},
      {"a credit line checks the purchase code", creditHead, credit, u""},
      {"a credit line with the sales code", creditHead, {u"I1", Variant::Double(-1), -100, -24, u"S"},
       u"Bókunarflokkur er rangur í línu 1, bókunarflokkur S"},
      {"a head total off by half a unit", {0, 0, 0, 100, 24, 124.5}, {},
       u"Summa lína á reikningi stemmir ekki við summu í haus reiknings.\nMismunur á samtalstölum "
       u"er : 0,500000"},
      {"a head tax off by a cent", {0, 0, 0, 100, 24.01, 124}, {},
       u"Summa lína á reikningi stemmir ekki við summu í haus reiknings."},
      {"a point of sale off by 5 cents", {5, 0, 0, 100, 24, 124.05}, {}, u""},
      {"a point of sale off by 11 cents", {5, 0, 0, 100, 24, 124.11}, {},
       u"Mismunur á samtalstölum er : 0,110000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const String text = Checked(c.head, c.line);
    if (*c.refusal == 0) {
      EXPECT_EQ(text, kNothingRaised);
    } else {
      // Part of the text is enough, since the raised message may hold more than the case names.
      // The text is printed on failure to show what was raised instead.
      EXPECT_NE(text.find(c.refusal), String::npos) << ToUtf8(text);
    }
  }
}

TEST_F(SoHeadLineChecks, ACreditInvoicesLineSumsOnlyWarn) {
  StringList warnings;
  // RefCreditInvoiceNumber 7 makes the difference: the total of 125 against the lines' 124 would
  // refuse an ordinary head, but here it goes into the list and nothing is raised.
  EXPECT_EQ(Checked({0, 0, 7, 100, 24, 125}, {}, &warnings), kNothingRaised);
  // ASSERT stops the test if the count is wrong, so the index 1 below is not used on a shorter
  // list.
  ASSERT_EQ(warnings.Count(), 2);
  EXPECT_NE(warnings[1].find(u"Mismunur á samtalstölum er : 1,000000"), String::npos)
      << ToUtf8(warnings[1]);
}

TEST_F(SoHeadLineChecks, AFailingLineLeavesTheLineTablesControlsEnabled) {
  // The inactive item makes the check raise while it is at the line, so it leaves by an exception
  // and not by its normal end.
  EXPECT_NE(Checked({}, {u"I3"}), kNothingRaised);
  // Checked enabled the controls before validating, so they must be enabled again after the
  // exception; otherwise a form showing the lines would stay frozen after a refused head.
  EXPECT_FALSE(lines->ControlsDisabled());
}

}  // namespace
}  // namespace brennic::test
