// The master a line table creates itself: it follows the current line's head, reads each head
// from the file once, stands blank for a head with no row, and is owned by its line table.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table_class_registry.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "records/head_line_tables.h"

namespace brennic::test {
namespace {

int gKeyReads = 0;

int16_t CountingEntry(uint16_t operation, void* positionBlock, void* dataBuffer,
                      uint32_t* dataLength, void* keyBuffer, uint8_t keyLength, int8_t keyNumber,
                      void* clientId) {
  if (operation == engine::kOpGetEqual) ++gKeyReads;
  return BTRCALLID(operation, positionBlock, dataBuffer, dataLength, keyBuffer, keyLength,
                   keyNumber, clientId);
}

class LineMaster : public HeadLineTest {
 protected:
  BaseHeadTable* SelfCreatedMaster(TestLines& lines) {
    return lines.GetMaster(*FindTableClassByName(u"_TTestHead14"));
  }
};

// Index 1 orders the lines by name, so that the walk meets heads 1, 2, 1, 2.
TEST_F(LineMaster, ASelfCreatedMasterReadsEachHeadOnceAndThenGoesBackByPosition) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{1, 3, 2, "H1"}, {2, 3, 2, "H2"}});
  CreateLineTable(Dir(), LineLayout::Filler27,
                  {{1, 1, 1, "A"}, {2, 1, 1, "B"}, {1, 2, 2, "C"}, {2, 2, 2, "D"}});
  TestLines* lines = OpenLines();
  lines->SetIndexNumber(1);
  BaseHeadTable* master = SelfCreatedMaster(*lines);
  EXPECT_TRUE(lines->MasterIsSelfCreated());
  EXPECT_TRUE(lines->MasterActive());
  EXPECT_EQ(master->DetailTable(), nullptr);
  gKeyReads = 0;
  SetRecordManagerEntry(&CountingEntry);
  std::vector<int32_t> heads;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    lines->Edit();
    heads.push_back(master->RecordId()->GetAsInteger());
    lines->Cancel();
  }
  SetRecordManagerEntry(nullptr);
  EXPECT_EQ(heads, (std::vector<int32_t>{1, 2, 1, 2}));
  // Each head once by key (head 1 when the walk comes back to it), then by its position.
  EXPECT_EQ(gKeyReads, 2);
  EXPECT_EQ(lines->MasterRecords().size(), 2u);
  for (const auto& [id, position] : lines->MasterRecords()) EXPECT_NE(position, 0) << id;
}

// The head search answers true also for a missing head; the master must not stay on another head,
// whose counters the line's writes would change.
TEST_F(LineMaster, ALineWhoseHeadHasNoRowIsWrittenWithoutAnyHead) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{1, 3, 2, "H1"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{1, 1, 1, "A"}, {9, 1, 4, "ORPHAN"}});
  const std::vector<StoredHead> heads = StoredHeads();
  TestLines* lines = OpenLines();
  lines->Last();
  BaseHeadTable* master = SelfCreatedMaster(*lines);
  EXPECT_EQ(lines->MasterRecords().at(9), 0);
  EXPECT_EQ(master->RecordId()->GetAsInteger(), 9);
  lines->Edit();
  lines->SetName(u"EDITED");
  lines->Post();
  EXPECT_EQ(StoredHeads(), heads);
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{1, 1, "A"}, {9, 4, "EDITED"}}));
  const String refused = MessageOf([&] { lines->Insert(); });
  EXPECT_NE(refused.find(u"9"), String::npos) << ToUtf8(refused);
  EXPECT_NE(refused.find(u"LINE27.DAT"), String::npos) << ToUtf8(refused);
  EXPECT_EQ(lines->State(), dsBrowse);
  lines->Last();
  lines->Delete();
  EXPECT_EQ(StoredHeads(), heads);
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{1, 1, "A"}}));
  // A line of a head that exists moves the master there again, and its writes reach the head.
  lines->First();
  lines->Edit();
  EXPECT_EQ(master->RecordId()->GetAsInteger(), 1);
  lines->Cancel();
  lines->Insert();
  EXPECT_EQ(lines->FixedNumber(), 3u);
  lines->SetName(u"NEW");
  lines->Post();
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{1, 4, 3, "H1"}}));
}

// Another table object deletes the heads and stores them again under the same ids. The master
// must write the line's own head as it is stored now, not fail on a record that is gone.
TEST_F(LineMaster, AHeadStoredAgainByAnotherTableIsFoundAgainBeforeTheLineWritesIt) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{1, 3, 2, "H1"}, {2, 2, 1, "H2"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{1, 1, 1, "A"}, {2, 1, 1, "B"}, {1, 2, 2, "C"}});
  TestLines* lines = OpenLines();
  lines->SetIndexNumber(1);
  BaseHeadTable* master = SelfCreatedMaster(*lines);
  // A, B, C: heads 1, 2, 1; both places are remembered.
  for (lines->First(); !lines->Eof(); lines->Next()) {
    lines->Edit();
    lines->Cancel();
  }
  const int32_t firstHeadPlace = lines->MasterRecords().at(1);
  auto plain = std::make_unique<TvqTable>(&db);
  plain->SetTableName(HeadFileName(HeadLayout::Filler14));
  plain->Open();
  for (plain->First(); !plain->Eof();) plain->Delete();
  TestHead* heads = OpenHead();
  for (const auto& [id, name] : {std::pair{2, u"H2b"}, std::pair{1, u"H1b"}}) {
    heads->Insert();
    heads->RecordId()->SetAsInteger(id);
    heads->SetName(name);
    heads->Post();
  }
  ASSERT_TRUE(plain->Findkey({Variant::Integer(1)}));
  ASSERT_NE(static_cast<int32_t>(plain->GetBookmark()), firstHeadPlace);

  // From line B (head 2) to line A (head 1), whose remembered place holds no record now.
  ASSERT_TRUE(lines->Findkey({Variant::Str(u"B")}));
  lines->Edit();
  EXPECT_EQ(master->RecordId()->GetAsInteger(), 2);
  lines->Cancel();
  lines->First();
  lines->Edit();
  EXPECT_EQ(master->RecordId()->GetAsInteger(), 1);
  lines->SetName(u"A2");
  lines->Post();
  EXPECT_EQ(master->RecordId()->GetAsInteger(), 1);
  EXPECT_NE(lines->MasterRecords().at(1), 0) << "the head is there: the master must not stand blank";
  // The master stands on head 1 when it is deleted and stored again once more: a new line is
  // numbered from the head as stored, whose counters it moves.
  for (plain->First(); !plain->Eof();) plain->Delete();
  for (const auto& [id, name] : {std::pair{2, u"H2c"}, std::pair{1, u"H1c"}}) {
    heads->Insert();
    heads->RecordId()->SetAsInteger(id);
    heads->SetName(name);
    heads->Post();
  }
  lines->Insert();
  lines->SetName(u"NEW");
  lines->Post();
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{1, 2, 1, "H1c"}, {2, 1, 0, "H2c"}}));
  EXPECT_EQ(StoredLines(),
            (std::vector<StoredLine>{{1, 1, "NEW"}, {1, 1, "A2"}, {1, 2, "C"}, {2, 1, "B"}}));
}

// The line table frees the master it created; a master that goes first is forgotten. Either way
// the database frees nothing twice (the sanitizers watch the rest).
TEST_F(LineMaster, ASelfCreatedMasterGoesWithItsLineTable) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{1, 3, 2, "H1"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{1, 1, 1, "A"}});
  const int before = db.DataSetCount();
  TestLines* lines = OpenLines();
  SelfCreatedMaster(*lines);
  EXPECT_EQ(db.DataSetCount(), before + 2);
  delete lines;
  EXPECT_EQ(db.DataSetCount(), before);
  lines = OpenLines();
  delete SelfCreatedMaster(*lines);
  EXPECT_EQ(lines->MasterTable(), nullptr);
  EXPECT_FALSE(lines->MasterIsSelfCreated());
  SelfCreatedMaster(*lines);  // left to the database
}

TEST_F(LineMaster, AKeySearchWithoutMatchOnAnAttachedLineTableAnswersFalse) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{1, 3, 2, "H1"}, {2, 2, 1, "H2"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{1, 1, 1, "A"}, {1, 2, 2, "B"}, {2, 1, 1, "X"}});
  TestHead* head = OpenHead();
  TestLines* lines = OpenLines();
  head->ActiveDetail(lines);
  const auto namesInView = [&] {
    std::vector<String> names;
    for (lines->First(); !lines->Eof(); lines->Next()) names.push_back(lines->Name());
    return names;
  };
  EXPECT_FALSE(lines->Findkey({Variant::Integer(1), Variant::Integer(7)}));
  EXPECT_EQ(namesInView(), (std::vector<String>{u"A", u"B"}));
  EXPECT_TRUE(lines->Findkey({Variant::Integer(1), Variant::Integer(2)}));
  EXPECT_EQ(lines->Name(), u"B");
  EXPECT_NE(MessageOf([&] { lines->Findkey({Variant::Integer(2), Variant::Integer(1)}); }), u"");
  EXPECT_EQ(namesInView(), (std::vector<String>{u"A", u"B"}));
}

// Attached through the line table without ranging, the lines show every head until the head
// ranges them.
TEST_F(LineMaster, AMasterAttachedWithoutRangingLeavesTheLinesUnranged) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{1, 3, 2, "H1"}, {2, 2, 1, "H2"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{1, 1, 1, "A"}, {2, 1, 1, "X"}});
  TestHead* head = OpenHead();
  TestLines* lines = OpenLines();
  lines->ActiveMaster(head, false);
  EXPECT_EQ(head->DetailTable(), lines);
  EXPECT_FALSE(lines->RangeStartActive());
  head->Next();
  EXPECT_TRUE(lines->RangeStartActive());
  lines->Last();
  EXPECT_EQ(lines->Name(), u"X");
}

}  // namespace
}  // namespace brennic::test
