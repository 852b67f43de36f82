// BOM journal heads and fabrication rows over real files: a head deleted without its line table
// takes its own lines and no other journal's, a head needs its code, and a fabrication row needs an
// existing item and a quantity that is not zero.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/in_records.h"
#include "tables/bom_fixture.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_journal_tables.h"

namespace brennic::test {
namespace bom_journal_heads_test {

// Journals are entered through the real head table, but their lines are put straight into the
// file. The head table is thus never given a line table, which is the situation the delete test
// needs.
class BomJournalHeads : public BomTest {
 protected:
  // A stored journal with lines of the ids; its record id.
  int32_t AddJournal(TTableInBOMJournalHead& heads, std::initializer_list<int32_t> lineIds) {
    heads.Insert();
    heads.Obj()->BOMJournalCode()->SetAsString(u"FR");
    heads.Post();
    // Read after Post, when the stored head has its id; the lines are tied to the journal through
    // HeadId.
    const int32_t id = heads.Obj()->RecordId()->GetAsInteger();
    int32_t sequence = 0;
    for (const int32_t lineId : lineIds) {
      AddRow(IDTABLEINBOMJOURNALLINE, {{u"HeadId", Variant::Integer(id)}, {u"SequenceNumber", Variant::Integer(++sequence)},
                                       {u"LineId", Variant::Integer(lineId)}});
    }
    return id;
  }
  // The line ids of the journal lines, in file order.
  String LineIds() {
    // Reads every line in the file whatever its head, so that lines lost from another journal show
    // up as well as lines left behind.
    String ids;
    const std::unique_ptr<TvqTable> lines = Plain(IDTABLEINBOMJOURNALLINE);
    for (lines->First(); !lines->Eof(); lines->Next()) ids += lines->vqFieldByName(u"LineId")->GetAsString() + u" ";
    return ids;
  }
};

TEST_F(BomJournalHeads, AHeadDeletedWithoutItsLineTableTakesItsOwnLinesAndNoOtherJournals) {
  auto heads = Open<TTableInBOMJournalHead>();
  // The line ids tell the journals apart: tens digit for the journal, units digit for the line.
  // The journal to be deleted lies in the middle and has three lines, so a delete that stops too
  // early or runs on into a neighbour changes the list.
  AddJournal(*heads, {11, 12});
  AddJournal(*heads, {21, 22, 23});
  AddJournal(*heads, {31});
  ASSERT_EQ(LineIds(), u"11 12 21 22 23 31 ");
  heads->SetIndexNumber(0);
  heads->First();
  heads->Next();
  heads->Delete();
  EXPECT_EQ(LineIds(), u"11 12 31 ");
  // Only the one head has gone, too.
  EXPECT_EQ(Plain(IDTABLEINBOMJOURNALHEAD)->GetRecordCount(), 2);
}

TEST_F(BomJournalHeads, AHeadNeedsItsJournalCode) {
  auto heads = Open<TTableInBOMJournalHead>();
  // The empty code must give exactly one message and the filled one none, so the rule neither
  // misses nor reports too much.
  for (const char16_t* code : {u"", u"FR"}) {
    SCOPED_TRACE(ToUtf8(code));
    heads->Insert();
    heads->Obj()->BOMJournalCode()->SetAsString(code);
    const Collected collected = Collect(*heads);
    // The message is built from the field's own label, so the test holds if the label is changed.
    EXPECT_EQ(CollectedMessages(collected.text),
              *code == 0 ? std::vector<String>{u"Skrá þarf inn " + heads->Obj()->BOMJournalCode()->DisplayLabel()}
                         : std::vector<String>{});
    if (*code == 0) {
      EXPECT_EQ(collected.focus, u"BOMJournalCode");
    }
    // Nothing is stored; the row is dropped so that the next round can insert afresh.
    heads->Cancel();
  }
}

TEST_F(BomJournalHeads, AFabricationRowNeedsAnExistingItemAndAQuantityOfItsKind) {
  AddItem(u"C1", 0);
  auto rows = Open<TTableInBOMFabricateItems>();
  // The reference is taken once and serves every round: the object belongs to the table and shows
  // the row being entered.
  InBOMFabricateItemsObject& row = *rows->Obj();
  const String item = row.ItemCode()->DisplayLabel(), used = row.UsedQuantity()->DisplayLabel(),
               bom = row.BOMQuantity()->DisplayLabel();
  const struct {
    const char* name;
    // Decides which quantity must not be zero: the used one for an ordinary row, the bill's for a
    // row from a journal, where nothing may have been used yet. The two last pairs of cases give
    // the same quantities to both kinds and expect opposite results.
    bool fromJournal;
    const char16_t* itemCode;
    double usedQuantity, bomQuantity;
    String message;  // empty: the row passes
    // The focus goes to UsedQuantity even when the bill quantity is the one missing.
    const char16_t* focus;
  } cases[] = {
      {"no item", false, u"", 1, 0, item + u" þarf að fylla út.", u"ItemCode"},
      {"an unknown item", false, u"NONE", 1, 0, item + u" er ekki til.", u"ItemCode"},
      {"nothing used", false, u"C1", 0, 1, used + u" íhluts má ekki vera 0.", u"UsedQuantity"},
      {"used, no bill quantity", false, u"C1", 1, 0, u"", u""},
      {"from a journal: no bill quantity", true, u"C1", 1, 0, bom + u" íhluts má ekki vera 0.", u"UsedQuantity"},
      {"from a journal: nothing used yet", true, u"C1", 0, 1, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the row is entered, so that the whole entry and its validation run under the same
    // rule.
    rows->FromBOMJournal = c.fromJournal;
    rows->Insert();
    row.ItemCode()->SetAsString(c.itemCode);
    row.UsedQuantity()->SetAsFloat(c.usedQuantity);
    row.BOMQuantity()->SetAsFloat(c.bomQuantity);
    const Collected collected = Collect(*rows);
    EXPECT_EQ(CollectedMessages(collected.text), c.message.empty() ? std::vector<String>{} : std::vector<String>{c.message});
    // A row that passes has no field to point to, so the focus is only compared when a message is
    // expected.
    if (!c.message.empty()) {
      EXPECT_EQ(collected.focus, c.focus);
    }
    rows->Cancel();
  }
}

}  // namespace bom_journal_heads_test
}  // namespace brennic::test
