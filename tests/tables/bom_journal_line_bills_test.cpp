// The bill a BOM journal line orders, over real files: its quantity in the unit of the bill's item
// when the company uses unit codes, and the line's own text and unit kept when another bill is
// chosen on an edit.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/in_records.h"
#include "tables/bom_fixture.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"

namespace brennic::test {
namespace bom_journal_line_bills_test {

// The number of the company setting that turns on unit codes for items; UseUnitCodes writes 1 or 0
// to it.
constexpr int32_t kItemUnitCodes = 25738;

class BomJournalLineBills : public BomTest {
 protected:
  // One KS of KIT is 4 pieces, the factor behind the unit figures. U1 makes 40 KIT at a time and
  // has a unit through its item; U2's item KIT2 has no sale unit code, so that bill has no unit to
  // give.
  BomJournalLineBills() {
    AddItem(u"KIT", 4, 0, 0, {{u"SaleUnitCode", Variant::Str(u"KS")}});
    AddItem(u"KIT2", 4);
    AddRow(IDTABLEINITEMUNITCODELINK, {{u"ItemCode", Variant::Str(u"KIT")}, {u"UnitCode", Variant::Str(u"KS")},
                                       {u"UnitQuantity", Variant::Double(4)}});
    for (const char16_t* item : {u"KIT", u"KIT2"}) AddStock(item, u"A", 0);
    AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U1")}, {u"Description", Variant::Str(u"Saft")},
                              {u"ItemCode", Variant::Str(u"KIT")}, {u"OptimalProducedQuantity", Variant::Double(40)},
                              {u"Warehouse", Variant::Str(u"A")}});
    AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U2")}, {u"Description", Variant::Str(u"Sulta")},
                              {u"ItemCode", Variant::Str(u"KIT2")}, {u"Warehouse", Variant::Str(u"A")}});
    OpenBomJournal(heads, lines);
  }
  // The head holds a plain pointer to lines, and members are destroyed in reverse order, lines
  // first. Detaching here keeps the head from being left with a pointer to a destroyed table.
  ~BomJournalLineBills() override { heads->ActiveDetail(nullptr); }
  void UseUnitCodes(bool on) {
    database->SetGeCtrlNumber(kItemUnitCodes, on ? 1 : 0);
    database->ClearStoreValue();
  }

  std::unique_ptr<TTableInBOMJournalHead> heads;
  std::unique_ptr<TTableInBOMJournalLine> lines;
};

TEST_F(BomJournalLineBills, WithUnitCodesTheLineCountsInUnitsOfTheBillsItem) {
  // With unit codes, U1's 40 pieces are 40 / 4 = 10 units, 3 units are 12 pieces and 20 pieces are
  // 5 units. Without them a unit counts as one piece, and both quantities are always the same.
  const struct {
    bool unitCodes;
    double unitsOfTheBill, quantityOf3Units, unitsOf20;
  } cases[] = {
      {true, 10, 12, 5},
      {false, 40, 3, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unitCodes);
    UseUnitCodes(c.unitCodes);
    lines->Insert();
    InBOMJournalLineObject& line = *lines->Obj();
    // Choosing the bill fills in the line: the unit of its item and its quantity of 40. The unit
    // is filled in whether or not the company uses unit codes.
    line.BOMNumber()->SetAsString(u"U1");
    EXPECT_EQ(line.UnitCode()->GetAsString(), u"KS");
    EXPECT_DOUBLE_EQ(line.Quantity()->GetAsFloat(), 40);
    EXPECT_DOUBLE_EQ(line.UnitQuantity()->GetAsFloat(), c.unitsOfTheBill);
    // The two quantities follow each other both ways; first the pieces are derived from the units,
    // then the units from the pieces.
    line.UnitQuantity()->SetAsFloat(3);
    EXPECT_DOUBLE_EQ(line.Quantity()->GetAsFloat(), c.quantityOf3Units);
    line.Quantity()->SetAsFloat(20);
    EXPECT_DOUBLE_EQ(line.UnitQuantity()->GetAsFloat(), c.unitsOf20);
    lines->Cancel();
  }
}

TEST_F(BomJournalLineBills, AnotherBillOnAnEditKeepsTheLinesOwnTextAndUnitAndTheStoredBillGivesItsOwn) {
  UseUnitCodes(true);
  lines->Insert();
  InBOMJournalLineObject& line = *lines->Obj();
  // Entered before the bill to show that on a new line the bill's text replaces even a text
  // already there.
  line.Text()->SetAsString(u"Mín lýsing");
  line.BOMNumber()->SetAsString(u"U1");
  EXPECT_EQ(line.Text()->GetAsString(), u"Saft") << "a new line takes the bill's";
  line.Text()->SetAsString(u"Mín lýsing");
  // From here U1 is the stored bill, the one that later choices on the edit are measured against.
  lines->Post();
  lines->Edit();
  line.BOMNumber()->SetAsString(u"U2");
  EXPECT_EQ(line.Text()->GetAsString(), u"Mín lýsing");
  EXPECT_EQ(line.UnitCode()->GetAsString(), u"KS");
  // Going back to the stored bill takes its text again, over the line's own.
  line.BOMNumber()->SetAsString(u"U1");
  EXPECT_EQ(line.Text()->GetAsString(), u"Saft");
  // With both emptied, the other bill may fill them. U2 gives its text, while the unit stays empty
  // as KIT2 has none.
  line.Text()->SetAsString(u"");
  line.UnitCode()->SetAsString(u"");
  line.BOMNumber()->SetAsString(u"U2");
  EXPECT_EQ(line.Text()->GetAsString(), u"Sulta") << "an empty text takes the other bill's";
  EXPECT_EQ(line.UnitCode()->GetAsString(), u"");
  lines->Cancel();
}

// The stored bill chosen again on an edit empties the line's six options and shows the bill's
// option memos as their comments (as a memo field shows a page: without its line end), none of
// them marked as changed; another bill leaves them.
TEST_F(BomJournalLineBills, TheStoredBillChosenAgainShowsTheBillsOptionsAndMarksNoneChanged) {
  lines->Insert();
  InBOMJournalLineObject& line = *lines->Obj();
  line.BOMNumber()->SetAsString(u"U1");
  lines->Post();
  // The option memos are stored under the bill's record id, not the line's. They are added after
  // the line is posted, so the line was stored without them.
  const int32_t bill = lines->InBOMHeadObj()->RecordId()->GetAsInteger();
  for (int32_t i = 1; i <= 6; ++i) {
    database->InsertUpdateGeMemo(IDTABLEINBOMHEAD, bill, TTableInBOMHead::OptionTextMemo_Miscid(i), 0,
                                 u"Val " + IntToStr(i), 0, nullptr);
  }
  // Returns the six options paired with their comments, and on the way checks that no field counts
  // as modified, so each call tests the flags as well as giving the texts.
  const auto options = [&] {
    std::vector<std::pair<String, String>> shown;
    for (int32_t i = 1; i <= 6; ++i) {
      shown.emplace_back(lines->OptionTextMemo_Field(i, false)->GetAsString(),
                         lines->OptionTextMemo_Field(i, true)->GetAsString());
      EXPECT_FALSE(lines->OptionTextMemo_Field(i, false)->Modified()) << i;
      EXPECT_FALSE(lines->OptionTextMemo_Field(i, true)->Modified()) << i;
    }
    return shown;
  };
  // The other bill comes first. Its choice is cancelled at the end of the round, so U1 is still
  // the stored bill in the second.
  const struct {
    const char* name;
    const char16_t* bill;
    bool billsOptions;
  } cases[] = {{"another bill", u"U2", false}, {"the stored bill again", u"U1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Edit();
    // Gives the line texts of its own and clears the modified marks that setting them leaves. A
    // mark found afterwards can then only come from choosing the bill.
    for (int32_t i = 1; i <= 6; ++i) {
      lines->OptionTextMemo_Field(i, false)->SetAsString(u"Línunnar " + IntToStr(i));
      lines->OptionTextMemo_Field(i, false)->SetModified(false);
      lines->OptionTextMemo_Field(i, true)->SetAsString(u"Athugasemd " + IntToStr(i));
      lines->OptionTextMemo_Field(i, true)->SetModified(false);
    }
    line.BOMNumber()->SetAsString(c.bill);
    // For the stored bill, option 3 is expected empty with the comment "Val 3"; for another bill
    // it keeps "Línunnar 3" and "Athugasemd 3".
    std::vector<std::pair<String, String>> expected;
    for (int32_t i = 1; i <= 6; ++i) {
      expected.emplace_back(
          c.billsOptions ? String() : u"Línunnar " + IntToStr(i),
          (c.billsOptions ? u"Val " : u"Athugasemd ") + IntToStr(i));
    }
    EXPECT_EQ(options(), expected);
    lines->Cancel();
  }
}

}  // namespace bom_journal_line_bills_test
}  // namespace brennic::test
