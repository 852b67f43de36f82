// The sales head's totals and counters as its lines are stored, edited and deleted over real
// files, and the head operations that prepare a head for copied lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/so_records.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/system/currency_tables.h"

namespace brennic::test {
namespace {

// Stores, edits and deletes sales lines under a stored head and compares the totals and counters
// the head ends up with. NewHead posts a head and attaches a lines table to it; after that
// AddLine, EditLine or a delete on the lines table is what moves the head, and Totals reads the
// result back. The lines take their figures as given, so the expected numbers rest on the head's
// arithmetic alone. Both tables are fixture members, so NewHead must run before any line helper.
struct LineFigures {
  double net = 0, tax = 0, discount = 0, taxRoundOff = 0;
  double netCur = 0, curTax = 0, curDiscount = 0, curTaxRoundOff = 0;
  double self = 0, withTax = 0, payerPercent = 0;
  bool payerAmountUsed = false;
};

// Filled by position, both in Totals and in the expected values of the cases. All members are
// doubles, so a changed order would still compile and compare the wrong figures.
struct HeadTotals {
  double net, tax, total, taxRoundOff, netCur, curTax, curTotal, self, payer;
};

class SoHeadLineCounters : public PlannedTablesTest {
 protected:
  // C1 is the customer NewHead puts on each head. ISK becomes the local currency, and the two
  // decimals set here are what the 2.41 and 3.61 expectations round to.
  SoHeadLineCounters()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS",  u"GENUMBER", u"ARCUST",   u"GESPERSN",
                           u"SOHMISC", u"GETASKS",  u"SOHEAD",   u"SOLINE",   u"USERS",
                           u"GEEMPL",  u"CURHEADS", u"GECURHE",  u"CURLINES", u"ARPTERM",
                           u"ARPMODE", u"ARDLVRER", u"INCPWH",   u"INITEMS",  u"INTRANS",
                           u"INITMWH", u"INWHOUSE", u"INBARCOD", u"SOLINEX",  u"GEMEMO",
                           u"GELINKS", u"PJTRANS",  u"PJPJLINE", u"PJJLINE",  u"PJJOB",
                           u"PJJBAL",  u"PJTAXCOD"}) {
    AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"C1")}});
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->SetGeCtrlNumber(kCurrencies, 1);
    Currency(u"ISK", 2);
    Currency(u"EUR", 2);
    database->ClearStoreValue();
  }

  // Looks the code up first, so a second call changes the row instead of adding a duplicate. The
  // test without decimals relies on this to take ISK from 2 to 0.
  void Currency(const char16_t* code, int32_t decimals) {
    auto currencies = Open<TTableCurrencyHead>();
    currencies->SetIndexNumber(1);
    if (currencies->Findkey({Variant::Str(code)})) {
      currencies->Edit();
    } else {
      currencies->Insert();
      currencies->CurrencyCode()->SetAsString(code);
    }
    currencies->NumberOfDecimals()->SetAsInteger(decimals);
    currencies->Post();
    database->ClearStoreValue();
  }

  // A stored head in the currency with the lines attached.
  void NewHead(const char16_t* currency = u"") {
    // New tables for each head, so flags set on the previous pair, such as NoSICalc, do not carry
    // over.
    heads = Open<TTableSoHead>();
    lines = Open<TTableSoLine>();
    // The figures are the line's as given: no recalculation of its own overwrites them.
    lines->NoCalc = true;
    heads->Insert();
    heads->Obj()->Customer()->SetAsString(u"C1");
    heads->Obj()->CurrencyCode()->SetAsString(currency);
    heads->Post();
    // The head is posted before the lines are attached, so the lines get a stored head to count
    // on.
    heads->ActiveDetail(lines.get());
  }

  // Writes every figure, also those left out of the braces: an edit with only net and tax sets the
  // others to 0 and keeps none of the old ones. The line must already be in insert or edit state.
  void Fill(const LineFigures& f) {
    SOLineObject& line = *lines->Obj();
    line.NetAmount()->SetAsFloat(f.net);
    line.Tax()->SetAsFloat(f.tax);
    line.Discount()->SetAsFloat(f.discount);
    line.TaxRoundOff()->SetAsFloat(f.taxRoundOff);
    line.NetCurAmount()->SetAsFloat(f.netCur);
    line.CurTaxAmount()->SetAsFloat(f.curTax);
    line.CurDiscount()->SetAsFloat(f.curDiscount);
    line.CurTaxRoundOff()->SetAsFloat(f.curTaxRoundOff);
    line.SelfAmountShare()->SetAsFloat(f.self);
    line.NetAmountWithTax()->SetAsFloat(f.withTax);
    line.PayerPercentAmount()->SetAsFloat(f.payerPercent);
    line.PayerShareAmountUsed()->SetAsBoolean(f.payerAmountUsed);
  }
  // The line's own post works out the own share unless its head is posting: the figures here
  // are the line's as given.
  void StoreLine() {
    const FlagScope posting(heads->InPosting, true);
    lines->Post();
  }
  void AddLine(const LineFigures& f) {
    lines->Insert();
    Fill(f);
    StoreLine();
  }
  // Edits the row the table stands on, which after AddLine is the line just stored.
  void EditLine(const LineFigures& f) {
    lines->Edit();
    Fill(f);
    StoreLine();
  }

  // Reads the record as it stands in memory, without a refresh, so changes not yet posted are
  // seen.
  double Head(TvqField* (SOHeadObject::*field)() const) {
    return (heads->Obj()->*field)()->GetAsFloat();
  }
  HeadTotals Totals() {
    heads->Refresh();
    const SOHeadObject& h = *heads->Obj();
    return {h.NetAmount()->GetAsFloat(),      h.TotalTax()->GetAsFloat(),
            h.TotalAmount()->GetAsFloat(),    h.TaxRoundOff()->GetAsFloat(),
            h.NetCurAmount()->GetAsFloat(),   h.TotalCurTaxAmount()->GetAsFloat(),
            h.TotalCurAmount()->GetAsFloat(), h.TotalSelfShare()->GetAsFloat(),
            h.TotalPayerShare()->GetAsFloat()};
  }

  std::unique_ptr<TTableSoHead> heads;
  std::unique_ptr<TTableSoLine> lines;
};

// Compares within 1e-9 because sums such as 2.4 + 0.006 are not exact in binary.
void ExpectTotals(const HeadTotals& got, const HeadTotals& want) {
  EXPECT_NEAR(got.net, want.net, 1e-9);
  EXPECT_NEAR(got.tax, want.tax, 1e-9);
  EXPECT_NEAR(got.total, want.total, 1e-9);
  EXPECT_NEAR(got.taxRoundOff, want.taxRoundOff, 1e-9);
  EXPECT_NEAR(got.netCur, want.netCur, 1e-9);
  EXPECT_NEAR(got.curTax, want.curTax, 1e-9);
  EXPECT_NEAR(got.curTotal, want.curTotal, 1e-9);
  EXPECT_NEAR(got.self, want.self, 1e-9);
  EXPECT_NEAR(got.payer, want.payer, 1e-9);
}

struct TotalsCase {
  const char* title;
  const char16_t* currency;
  std::function<void()> run;
  HeadTotals expected;
  int32_t lineCounter;
};

TEST_F(SoHeadLineCounters, EachStoredLineMovesTheHeadTotalsByItsOwnFigures) {
  const LineFigures plain{.net = 100, .tax = 24};
  const TotalsCase cases[] = {
      {"a line in local currency, copied to the currency totals",
       u"",
       [&] { AddLine(plain); },
       {100, 24, 124, 0, 100, 24, 124, 0, 0},
       1},
      {"the line deleted again",
       u"",
       [&] {
         AddLine(plain);
         lines->Delete();
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       0},
      {"an edit takes the stored figures off first",
       u"",
       [&] {
         // 100 and 24 must come off before 150 and 36 go on; otherwise the net would be 250. The
         // counter stays at 1.
         AddLine(plain);
         EditLine({.net = 150, .tax = 36});
       },
       {150, 36, 186, 0, 150, 36, 186, 0, 0},
       1},
      {"the tax round-off applied once, also after an edit",
       u"",
       [&] {
         // 2.4 + 0.006 = 2.406, which rounds to 2.41. After the edit the head's round-off must
         // still be 0.006 and not 0.012.
         AddLine({.net = 10, .tax = 2.4, .taxRoundOff = 0.006});
         EditLine({.net = 10, .tax = 2.4, .taxRoundOff = 0.006});
       },
       {10, 2.41, 12.41, 0.006, 10, 2.41, 12.41, 0, 0},
       1},
      {"a foreign head sums the currency figures and their round-off",
       u"EUR",
       [&] {
         // The currency tax is 2.4 + 1.2 + 0.006 = 3.606, rounded to 3.61, and the total is 15 +
         // 3.61. The local round-off stays 0, as only the currency figure was given.
         AddLine({.net = 1500, .tax = 360, .netCur = 10, .curTax = 2.4, .curTaxRoundOff = 0.006});
         AddLine({.net = 750, .tax = 180, .netCur = 5, .curTax = 1.2});
       },
       {2250, 540, 2790, 0, 15, 3.61, 18.61, 0, 0},
       2},
      {"a line that leaves the currency totals alone",
       u"EUR",
       [&] {
         // Has to come before the line is stored. The local total still rises to 1860, while the
         // line's 10 and 2.4 stay out of the currency totals.
         lines->SetFixedFieldsFromHeadChange(9);
         AddLine({.net = 1500, .tax = 360, .netCur = 10, .curTax = 2.4});
       },
       {1500, 360, 1860, 0, 0, 0, 0, 0, 0},
       1},
      {"payer shares by amount and by percent of the amount with tax",
       u"",
       [&] {
         // The first line gives 30 as an amount. The second ends at 50 percent of 124 = 62, so 92
         // in all; whatever its first version with -25 added must be gone again.
         AddLine(
             {.net = 100, .tax = 24, .withTax = 124, .payerPercent = 30, .payerAmountUsed = true});
         AddLine({.net = 100, .tax = 24, .withTax = 124, .payerPercent = -25});
         EditLine({.net = 100, .tax = 24, .withTax = 124, .payerPercent = 50});
       },
       {200, 48, 248, 0, 200, 48, 248, 0, 92},
       2},
      {"a payer share of exactly half a unit is nudged up",
       u"",
       [&] { AddLine({.net = 0.25, .withTax = 0.25, .payerPercent = 50}); },
       {0.25, 0, 0.25, 0, 0.25, 0, 0.25, 0, 0.1251},
       1},
      {"a self share that is only the round-off goes to the payer",
       u"",
       [&] { AddLine({.net = 100, .taxRoundOff = 0.003, .self = -0.003}); },
       {100, 0, 100, 0.003, 100, 0, 100, 0, 100},
       1},
      {"a real self share stays",
       u"",
       [&] { AddLine({.net = 100, .tax = 24, .self = 20}); },
       {100, 24, 124, 0, 100, 24, 124, 20, 0},
       1},
  };
  // The lines are detached at the end of each round, before NewHead replaces both tables.
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.title);
    NewHead(c.currency);
    c.run();
    ExpectTotals(Totals(), c.expected);
    EXPECT_EQ(heads->Obj()->LineCounter()->GetAsInteger(), c.lineCounter);
    heads->ActiveDetail(nullptr);
  }
}

TEST_F(SoHeadLineCounters, AmountsWithoutDecimalsRoundTheTotalIntoTheTaxRoundOff) {
  // Replaces the two decimals the constructor gave ISK.
  Currency(u"ISK", 0);
  database->SetGeCtrlNumber(kAmountsWithoutDecimals, 1);
  database->ClearStoreValue();
  NewHead();
  // 10.4 + 2.5 = 12.9 becomes 13, and the 0.1 added goes into the tax round-off.
  AddLine({.net = 10.4, .tax = 2.5});
  const HeadTotals totals = Totals();
  EXPECT_DOUBLE_EQ(totals.total, 13);
  EXPECT_NEAR(totals.taxRoundOff, 0.1, 1e-9);
}

TEST_F(SoHeadLineCounters, WithoutCalculationOnlyTheCountersMove) {
  NewHead();
  // Set after NewHead, which opens a new table each time.
  heads->NoSICalc = true;
  AddLine({.net = 100, .tax = 24});
  ExpectTotals(Totals(), {0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(heads->Obj()->LineCounter()->GetAsInteger(), 1);
  EXPECT_EQ(heads->Obj()->LineIdentifier()->GetAsInteger(), 1);
  heads->Edit();
  // A figure other than zero is needed here to show that ZeroTotals leaves the totals alone while
  // NoSICalc is on.
  heads->Obj()->NetAmount()->SetAsFloat(5);
  heads->ZeroTotals();
  EXPECT_DOUBLE_EQ(heads->Obj()->NetAmount()->GetAsFloat(), 5);
  heads->Cancel();
  heads->ActiveDetail(nullptr);
}

// The upgrade's rebuild: zeroed totals, every line stored again counts as new.
TEST_F(SoHeadLineCounters, StoringEveryLineAgainAfterZeroTotalsRebuildsTheTotals) {
  NewHead();
  AddLine({.net = 100, .tax = 24});
  AddLine({.net = 50, .tax = 12});
  AddLine({.net = 10, .tax = 0, .self = 10});
  heads->Refresh();
  const int32_t identifier = heads->Obj()->LineIdentifier()->GetAsInteger();
  const uint32_t nextLine = HeadLineNextSeqNumber(*heads->Obj()->FixedFiller());
  heads->Edit();
  heads->ZeroTotals();
  heads->Post();
  // Without this flag an unchanged line would take its stored 100 off and put 100 on again,
  // leaving the zeroed totals at zero.
  heads->LookAtAllLinesAsInInsertMode = true;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    lines->Edit();
    StoreLine();
  }
  ExpectTotals(Totals(), {160, 36, 196, 0, 160, 36, 196, 10, 0});
  // Each line stored again draws a new identifier, so three lines raise it by 3, yet the line
  // counter ends at 3 and not 6.
  EXPECT_EQ(heads->Obj()->LineIdentifier()->GetAsInteger(), identifier + 3);
  EXPECT_EQ(heads->Obj()->LineCounter()->GetAsInteger(), 3);
  EXPECT_EQ(HeadLineNextSeqNumber(*heads->Obj()->FixedFiller()), nextLine);
  heads->ActiveDetail(nullptr);
}

TEST_F(SoHeadLineCounters, ChangeSignNegatesTheTotalsAndReversesTheDocumentKind) {
  // Reversal is not its own inverse for every kind: 2 becomes 0, and 0 becomes 1. Kind 7 stays as
  // it is.
  const struct {
    int32_t type, reversed;
  } kinds[] = {{0, 1}, {1, 0}, {2, 0}, {3, 4}, {4, 3}, {7, 7}};
  NewHead();
  AddLine({.net = 100, .tax = 24, .self = 4});
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.type);
    heads->Edit();
    heads->Obj()->TypeOfSalesOrder()->SetAsInteger(k.type);
    heads->ChangeSign();
    EXPECT_EQ(heads->Obj()->TypeOfSalesOrder()->GetAsInteger(), k.reversed);
    EXPECT_DOUBLE_EQ(Head(&SOHeadObject::TotalAmount), -124);
    EXPECT_DOUBLE_EQ(Head(&SOHeadObject::TotalCurTaxAmount), -24);
    EXPECT_DOUBLE_EQ(Head(&SOHeadObject::TotalSelfShare), -4);
    // Drops the negated totals, so the next kind starts from 124 again.
    heads->Cancel();
  }
  // Two reversals bring kind 0 through 1 back to 0 and the net from -100 back to 100.
  heads->Edit();
  heads->ChangeSign();
  heads->ChangeSign();
  EXPECT_EQ(heads->Obj()->TypeOfSalesOrder()->GetAsInteger(), 0);
  EXPECT_DOUBLE_EQ(Head(&SOHeadObject::NetAmount), 100);
  heads->ZeroTotals();
  EXPECT_DOUBLE_EQ(Head(&SOHeadObject::NetAmount), 0);
  EXPECT_DOUBLE_EQ(Head(&SOHeadObject::TotalCurAmount), 0);
  heads->Cancel();
  heads->ActiveDetail(nullptr);
}

}  // namespace
}  // namespace brennic::test
