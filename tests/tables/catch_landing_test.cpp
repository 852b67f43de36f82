// Catch landings: the head's delete of its lines with or without an active line table (and its
// rollback when a later line refuses), the names of the ship, harbour, method and fish type, the
// line's buyer and seller names from the company's customers and vendors, the head record a line
// reads, and labels that share one message id.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/pr_records.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/row_count.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/catch_landing_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Each test runs on an installation planned with the catch head and line tables, the registers
// behind their names, and the control and user tables. Tables are opened through the inherited
// Open, and rows are put in with AddPlainRow or AddClassRow.
class CatchLandings : public PlannedTablesTest {
 protected:
  CatchLandings()
      : PlannedTablesTest({u"PRCATCHH", u"PRCATCHL", u"ARCUST", u"APVEND", u"SHIPS", u"FISHTYPE",
                           u"LANDHARB", u"FISHMETH", u"GECTRLN", u"GECTRLS", u"USERS"}) {}

  // A landing of two lines; its record id.
  int32_t AddLanding() {
    // The record id returned here is the landing's key: the lines point to it through HeadId, and
    // index 0 of the head table is searched by it.
    const int32_t head = AddPlainRow(IDTABLEPRCATCHHEAD, {{u"Ship", S(u"1010")}});
    for (int32_t sequence : {1, 2}) {
      AddPlainRow(IDTABLEPRCATCHLINE,
                  {{u"HeadId", I(head)}, {u"SequenceNumber", I(sequence)}, {u"FishType", S(u"ÞOR")}});
    }
    return head;
  }
  // Counts through a line object of its own, so the cursor, index and range of the test's tables
  // stay as they are. The range gives just the first key part of index 0, the head, which takes in
  // its lines of every sequence number.
  int32_t LinesOf(int32_t head) {
    auto lines = Open<TTablePrCatchLine>();
    lines->SetIndexNumber(0);
    lines->SetRange({I(head)});
    int32_t n = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) ++n;
    return n;
  }
};

// The second line refuses, after the first is gone: the refusal must take the first one back.
class RefusingCatchLine : public TTablePrCatchLine {
 public:
  bool CanDelete(String& errorText) override {
    if (vqFieldByName(u"SequenceNumber")->GetAsInteger() != 2) return true;
    errorText = u"Línan er í uppgjöri";
    return false;
  }
};

struct LandingDeleteCase {
  const char* name;
  // detailActive hands the head an open line table to delete through; lineRefuses puts
  // RefusingCatchLine in the registry in place of the usual line class.
  bool detailActive, lineRefuses;
  const char16_t* raised;
};

TEST_F(CatchLandings, AHeadsDeleteTakesItsLinesOrStopsAtALineThatMayNotGo) {
  const LandingDeleteCase cases[] = {
      {"no line table active", false, false, kNothingRaised},
      {"through the active line table", true, false, kNothingRaised},
      {"a line that may not go", false, true, u"Línan er í uppgjöri"},
  };
  for (const LandingDeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // This landing is the control: its two lines must still be there after each case, so a delete
    // that ignores the head id would show.
    const int32_t other = AddLanding();
    const int32_t deleted = AddLanding();
    auto heads = Open<TTablePrCatchHead>();
    auto lines = Open<TTablePrCatchLine>();
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({I(deleted)}));
    if (c.detailActive) heads->ActiveDetail(lines.get());
    // A copy, not a reference into the registry, because registering the refusing class under the
    // same name replaces what is found there.
    const TableClassInfo original = *FindTableClassByName(u"_TTablePrCatchLine");
    if (c.lineRefuses) {
      // With no active line table, the head gets its line object from the class registry, so a
      // class registered under this name is the one whose CanDelete is asked.
      RegisterTableClass({u"_TTablePrCatchLine", IDTABLEPRCATCHLINE,
                          [] { return static_cast<TvqTable*>(new RefusingCatchLine()); }});
    }
    // Puts the usual class back at the end of each pass, also when an assertion leaves the test
    // early. Otherwise later cases and tests would get lines that refuse.
    const RestoreOnExit registerAgain([&original] { RegisterTableClass(original); });
    EXPECT_EQ(RaisedMessage([&] { heads->Delete(); }), c.raised);
    // This compares addresses, not texts. It works because the cases that succeed hold the
    // constant itself.
    const bool gone = c.raised == kNothingRaised;
    EXPECT_EQ(heads->Findkey({I(deleted)}), !gone);
    EXPECT_EQ(LinesOf(deleted), gone ? 0 : 2);
    EXPECT_EQ(LinesOf(other), 2);
    // The line table is declared after the head table and so is destroyed first. Detaching it
    // keeps the head from holding a pointer to a destroyed object.
    if (c.detailActive) heads->ActiveDetail(nullptr);
  }
}

TEST_F(CatchLandings, ALineNamesItsBuyerAndSellerAndLeavesTheirTablesOnTheRowFound) {
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", S(u"10")}, {u"Name", S(u"Kaupandi hf")}});
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", S(u"20")}, {u"Name", S(u"Annar")}});
  AddClassRow(IDTABLEAPVENDORS, {{u"Number", S(u"77")}, {u"Name", S(u"Seljandi ehf")}});
  // The first case finds both parties. In the second, buyer 99 and seller 1 match no row, and both
  // names must come out empty although the same line object has just shown real names.
  const struct {
    const char16_t* buyer;
    const char16_t* seller;
    const char16_t* buyerName;
    const char16_t* sellerName;
  } cases[] = {{u"10", u"77", u"Kaupandi hf", u"Seljandi ehf"}, {u"99", u"1", u"", u""}};
  auto lines = Open<TTablePrCatchLine>();
  // The two name fields are switched on before a line is read, as the test reads their values
  // after each Findkey.
  lines->Buyer()->SetActive(true);
  lines->Seller()->SetActive(true);
  TvqTable& customers = tables::ARCustomerTable(*database);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.buyer));
    const int32_t head = AddPlainRow(IDTABLEPRCATCHHEAD, {{u"Ship", S(u"1010")}});
    AddPlainRow(IDTABLEPRCATCHLINE, {{u"HeadId", I(head)}, {u"SequenceNumber", I(1)},
                                     {u"ARCustomerNumber", S(c.buyer)},
                                     {u"APVendorNumber", S(c.seller)}});
    // Sets the customers to another index on purpose. The buyer's lookup has to move them to index
    // 1, so the check further down can't pass just because the index was right from the start.
    customers.SetIndexNumber(0);
    lines->SetIndexNumber(0);
    ASSERT_TRUE(lines->Findkey({I(head), I(1)}));
    EXPECT_EQ(lines->Buyer()->GetAsString(), c.buyerName);
    EXPECT_EQ(lines->Seller()->GetAsString(), c.sellerName);
    EXPECT_EQ(customers.IndexNumber(), 1);
    // A row under the cursor is expected just for a buyer that was found. For buyer 99 the test
    // says nothing about where the customer table stands.
    if (*c.buyerName != u'\0') {
      EXPECT_EQ(customers.vqFieldByName(u"Name")->GetAsString(), c.buyerName);
    }
  }
}

TEST_F(CatchLandings, ALineReadsItsHeadOnlyThroughAHeadTableAndTheHeadKeepsViewsOfNoRegistryRow) {
  const int32_t first = AddLanding();
  const int32_t second = AddLanding();
  auto lines = Open<TTablePrCatchLine>();
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({I(second), I(1)}));
  // The line has a valid HeadId here, but no head table has been set yet, so asking for the head
  // record raises an error instead of returning an empty record.
  EXPECT_EQ(RaisedMessage([&] { lines->PRCatchHeadObj(); }),
            u"Error _TTablePRCatchLine.GetPRCatchHeadObj");
  auto heads = Open<TTablePrCatchHead>();
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({I(first)}));
  lines->SetPRCatchHeadTable(heads.get());
  // The head table stood on the first landing while the line belongs to the second. Getting the
  // second id shows that the head is looked up by the line's HeadId and not taken from the current
  // row.
  EXPECT_EQ(lines->PRCatchHeadObj().RecordId()->GetAsInteger(), second);
  EXPECT_EQ(heads->Obj()->Ship()->Viewid, 12149);
  EXPECT_EQ(heads->Obj()->LandingHarbour()->Viewid, 12148);
  EXPECT_EQ(heads->Obj()->FishingMethod()->Viewid, 12147);
}

// Each name comes from its own register, and a code no register holds shows an empty name rather
// than the one of the row read before.
TEST_F(CatchLandings, TheHeadAndTheLineShowTheNamesOfTheirRegisters) {
  AddPlainRow(IDTABLESHIPS, {{u"Code", S(u"1010")}, {u"Name", S(u"Gnúpur")}}, u"COMMON");
  AddPlainRow(IDTABLELANDINGHARBOURS, {{u"Code", S(u"RVK")}, {u"Description", S(u"Reykjavík")}},
              u"COMMON");
  AddPlainRow(IDTABLEFISHINGMETHODS, {{u"Code", S(u"V1")}, {u"Description", S(u"Lína")}},
              u"COMMON");
  AddPlainRow(IDTABLEFISHTYPES, {{u"Code", S(u"ÞOR")}, {u"Description", S(u"Þorskur")}}, u"COMMON");
  // The order matters: the known codes come first, so the same table objects already hold four
  // names when the unknown codes are read. A name left over from the first row would fail the
  // second case.
  const struct {
    const char16_t *ship, *harbour, *method, *fish;
    const char16_t *shipName, *harbourName, *methodName, *fishName;
  } cases[] = {
      {u"1010", u"RVK", u"V1", u"ÞOR", u"Gnúpur", u"Reykjavík", u"Lína", u"Þorskur"},
      {u"2020", u"ISA", u"V9", u"ÝSA", u"", u"", u"", u""},
  };
  auto heads = Open<TTablePrCatchHead>();
  auto lines = Open<TTablePrCatchLine>();
  for (TvqField* name : {heads->ShipName(), heads->HarbourName(), heads->FishingMethodName(),
                         lines->FishTypeCombo()}) {
    name->SetActive(true);
  }
  heads->SetIndexNumber(0);
  lines->SetIndexNumber(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.ship));
    const int32_t head = AddPlainRow(
        IDTABLEPRCATCHHEAD,
        {{u"Ship", S(c.ship)}, {u"LandingHarbour", S(c.harbour)}, {u"FishingMethod", S(c.method)}});
    AddPlainRow(IDTABLEPRCATCHLINE,
                {{u"HeadId", I(head)}, {u"SequenceNumber", I(1)}, {u"FishType", S(c.fish)}});
    ASSERT_TRUE(heads->Findkey({I(head)}));
    EXPECT_EQ(heads->ShipName()->GetAsString(), c.shipName);
    EXPECT_EQ(heads->HarbourName()->GetAsString(), c.harbourName);
    EXPECT_EQ(heads->FishingMethodName()->GetAsString(), c.methodName);
    ASSERT_TRUE(lines->Findkey({I(head), I(1)}));
    EXPECT_EQ(lines->FishTypeCombo()->GetAsString(), c.fishName);
  }
}

// A catalogue keyed by id alone would give the four labels of id 3051512 one text.
TEST_F(CatchLandings, TheLabelsThatShareAnIdEachShowTheirOwnText) {
  // Shows which labels reach the hook with an id: id 0 gives back the text itself, and id 3051771
  // gives "#3051771".
  MessageFormatHook = [](const String& text, const FormatArgs&, int32_t id) {
    return id == 0 ? text : u"#" + FromUtf8(std::to_string(id));
  };
  // The hook is global, so it has to be cleared when this test ends or later tests would get
  // numbers in place of message texts.
  const RestoreOnExit unhook([] { MessageFormatHook = nullptr; });
  auto heads = Open<TTablePrCatchHead>();
  auto lines = Open<TTablePrCatchLine>();
  EXPECT_EQ(heads->ShipName()->DisplayLabel(), u"Skipsheiti");
  EXPECT_EQ(heads->HarbourName()->DisplayLabel(), u"Höfn");
  EXPECT_EQ(heads->FishingMethodName()->DisplayLabel(), u"Veiðiaðferð");
  EXPECT_EQ(lines->FishTypeCombo()->DisplayLabel(), u"Fisktegund");
  // The buyer's label is the counter-check. It comes out as its number, which proves the hook is
  // in force and that the four plain texts above did not appear merely because nothing was
  // formatted.
  EXPECT_EQ(lines->Buyer()->DisplayLabel(), u"#3051771");
}

}  // namespace
}  // namespace brennic::test
