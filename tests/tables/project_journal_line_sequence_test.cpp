// Where project journal lines stand in their journal: a line put between two neighbours with no
// number left between them moves the lines after it instead of being refused, and an edit of the
// head leaves the lines and their inventory rows as they are stored.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/project_journal_line_fixture.h"

namespace brennic::test {
namespace project_journal_line_sequence {
namespace {

class JournalLineSequence : public JournalLineTest {
 protected:
  void StoreLine(const char16_t* text, int32_t sequence = 0) {
    PjJournalLineObject& line = NewLine();
    line.Text()->SetAsString(text);
    if (sequence != 0) line.SequenceNumber()->SetAsInteger(sequence);
    lines->Post();
  }

  struct Stored {
    String text;
    int32_t sequence;
  };
  // The head's lines as the file holds them, in sequence order.
  std::vector<Stored> StoredLines() {
    const auto file = PlainTable(u"PJJLINE");
    file->SetIndexNumber(0);
    std::vector<Stored> stored;
    for (file->First(); !file->Eof(); file->Next()) {
      stored.push_back({file->vqFieldByName(u"Text")->GetAsString(),
                        file->vqFieldByName(u"SequenceNumber")->GetAsInteger()});
    }
    return stored;
  }
};

TEST_F(JournalLineSequence, ALineBetweenNeighboursWithoutRoomMovesTheLinesAfterIt) {
  OpenJournal(0);
  StoreLine(u"Fyrst", 5);
  StoreLine(u"Síðast", 6);
  lines->Last();
  ASSERT_EQ(lines->Obj()->Text()->GetAsString(), u"Síðast");
  // As a form that inserts above the current line has the table.
  lines->EnableControls();
  lines->Insert();
  lines->Obj()->Text()->SetAsString(u"Á milli");
  lines->Post();
  const std::vector<Stored> stored = StoredLines();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].text, u"Fyrst");
  EXPECT_EQ(stored[1].text, u"Á milli");
  EXPECT_EQ(stored[2].text, u"Síðast");
  EXPECT_EQ(stored[0].sequence, 5);
  EXPECT_LT(stored[0].sequence, stored[1].sequence);
  EXPECT_LT(stored[1].sequence, stored[2].sequence);
}

// A rewritten line of a stock item would take its inventory row out and write it anew.
TEST_F(JournalLineSequence, AnEditedHeadDoesNotRewriteItsLines) {
  // The inventory row's own rules ask for the line's (default) warehouse.
  AddRow(u"INWHOUSE", {{u"Code", Variant::Str(u"BG1")}});
  AddRow(u"INITMWH", {{u"ItemCode", Variant::Str(u"STOCK")}, {u"Warehouse", Variant::Str(u"BG1")}});
  AddItem(u"STOCK", {{u"ItemClass", Variant::Integer(0)}});
  OpenJournal(1);
  for (const double quantity : {2.0, 3.0}) {
    PjJournalLineObject& line = NewLine();
    line.ItemNumber()->SetAsString(u"STOCK");
    line.QuantityItem()->SetAsFloat(quantity);
    lines->Post();
  }
  const auto inventoryRows = [this] {
    std::vector<int32_t> ids;
    const auto rows = PlainTable(u"INTRANS");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      ids.push_back(rows->vqFieldByName(u"RecordId")->GetAsInteger());
    }
    return ids;
  };
  const std::vector<int32_t> before = inventoryRows();
  ASSERT_EQ(before.size(), 2u);
  heads->Edit();
  heads->Obj()->Description()->SetAsString(u"Mars");
  heads->Post();
  EXPECT_EQ(inventoryRows(), before);
}

}  // namespace
}  // namespace project_journal_line_sequence
}  // namespace brennic::test
