// The head's writes that span its lines: a delete takes the lines with it or nothing, an edit
// rewrites the lines only when the class asks for it, a line's post writes the head's pending
// edit and leaves it editing, and scrolling follows with the lines unless switched off.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "platform/exception.h"
#include "records/head_line_tables.h"

namespace brennic::test {
namespace {


class HeadTable : public HeadLineTest {
 protected:
  // Head 5 with three lines, head 6 with one.
  void CreateTwoHeads() {
    CreateHeadTable(Dir(), HeadLayout::Filler14, {{5, 4, 3, "H5"}, {6, 2, 1, "H6"}});
    CreateLineTable(Dir(), LineLayout::Filler27,
                    {{5, 1, 1, "A"}, {5, 2, 2, "B"}, {5, 3, 3, "C"}, {6, 1, 1, "X"}});
    head = OpenHead();
    lines = OpenLines();
    head->ActiveDetail(lines);
  }
  TestHead* head = nullptr;
  TestLines* lines = nullptr;
};

TEST_F(HeadTable, ADeleteTakesItsLinesWithIt) {
  CreateTwoHeads();
  head->Delete();
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{6, 2, 1, "H6"}}));
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{6, 1, "X"}}));
  EXPECT_FALSE(head->UpdatingDetail());
  EXPECT_FALSE(lines->MasterUpdating());
  EXPECT_FALSE(lines->BoolProp(tbpDoNotCalcFields));
  lines->EnableControls();  // a table starts with its controls disabled once
  EXPECT_FALSE(lines->ControlsDisabled());
}

TEST_F(HeadTable, ADeleteWhoseThirdLineRefusesDeletesNothing) {
  CreateTwoHeads();
  lines->BeforeDelete = [](DataSetCore& ds) {
    if (static_cast<TestLines&>(ds).Name() == u"C") throw Exception(u"C stays");
  };
  EXPECT_EQ(MessageOf([&] { head->Delete(); }), u"C stays");
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 4, 3, "H5"}, {6, 2, 1, "H6"}}));
  EXPECT_EQ(StoredLines(),
            (std::vector<StoredLine>{{5, 1, "A"}, {5, 2, "B"}, {5, 3, "C"}, {6, 1, "X"}}));
  // The flags and the line table's state are back, and the head can be deleted after all.
  EXPECT_FALSE(head->UpdatingDetail());
  EXPECT_FALSE(lines->MasterUpdating());
  lines->EnableControls();  // a table starts with its controls disabled once
  EXPECT_FALSE(lines->ControlsDisabled());
  EXPECT_FALSE(head->InDeleteProcess());
  lines->BeforeDelete = nullptr;
  head->Delete();
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{6, 1, "X"}}));
}

// Only lines of the full chain are rewritten; a raw line table keeps its lines as they are.
TEST_F(HeadTable, AnEditedHeadLeavesTheLinesOfARawLineTable) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{5, 3, 2, "H5"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{5, 1, 1, "A"}, {5, 2, 2, "B"}});
  head = OpenHead();
  auto* raw = new TestRawLines(LineFileName(LineLayout::Filler27), &db);
  raw->Open();
  head->ActiveDetail(raw);
  head->Edit();
  head->SetName(u"NEW");
  head->Post();
  EXPECT_EQ(raw->refreshed, 0);
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 3, 2, "NEW"}}));
  EXPECT_FALSE(raw->MasterUpdating());
}

// A head that scrolls onto the head its lines stand on does not move them.
TEST_F(HeadTable, LinesThatStandOnTheHeadStayWhereTheyAre) {
  CreateTwoHeads();
  lines->Next();
  ASSERT_EQ(lines->Name(), u"B");
  head->First();
  EXPECT_EQ(lines->Name(), u"B");
  head->Next();
  head->Prior();
  EXPECT_EQ(lines->Name(), u"A");
}

class HeadTableSwitch : public HeadTable, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(OnOff, HeadTableSwitch, ::testing::Bool());

// The lines copy the head's name in RefreshHead; a class that answers false writes the head only.
TEST_P(HeadTableSwitch, AnEditedHeadRewritesItsLinesOnlyWhenItsClassAsks) {
  const bool rewrite = GetParam();
  CreateTwoHeads();
  head->canDeleteDetailLines = rewrite;
  lines->onRefreshHead = [](TestLines& line, BaseHeadTable* master) {
    if (line.State() == dsEdit) line.SetName(static_cast<TestHead*>(master)->Name());
  };
  lines->Next();
  const TBookmark onB = lines->GetBookmark();
  head->Edit();
  head->SetName(u"NEW");
  head->Post();
  EXPECT_EQ(lines->GetBookmark(), onB);
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 4, 3, "NEW"}, {6, 2, 1, "H6"}}));
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{5, 1, rewrite ? "NEW" : "A"},
                                                    {5, 2, rewrite ? "NEW" : "B"},
                                                    {5, 3, rewrite ? "NEW" : "C"},
                                                    {6, 1, "X"}}));
  EXPECT_FALSE(lines->HeadIsRefreshingDetails());
  EXPECT_FALSE(lines->BoolProp(tbpDisableDoAfterScroll));
}

TEST_F(HeadTable, ALinePostedWhileTheHeadIsEditedPostsTheHeadAndLeavesItEditing) {
  CreateTwoHeads();
  head->Edit();
  head->SetName(u"EDITED");
  AddLine(*lines, u"D");
  EXPECT_EQ(head->State(), dsEdit);
  EXPECT_EQ(StoredHeads().front(), (StoredHead{5, 5, 4, "EDITED"}));
  head->SetName(u"AGAIN");
  head->Post();
  EXPECT_EQ(StoredHeads().front(), (StoredHead{5, 5, 4, "AGAIN"}));
}

// The line's own write fails (a duplicate RecordId) after the head was written: the head is back
// in the file as it was, and still editing with the user's change and its old counters.
TEST_F(HeadTable, ALinePostThatFailsAfterTheHeadWasWrittenLeavesTheHeadAsItWas) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{5, 2, 1, "H5"}});
  CreateLineTable(Dir(), LineLayout::OwnRecordId, {{5, 1, 1, "A", 40}});
  head = OpenHead();
  lines = OpenLines(LineLayout::OwnRecordId);
  head->ActiveDetail(lines);
  for (bool editing : {false, true}) {
    SCOPED_TRACE(editing);
    if (editing) {
      head->Edit();
      head->SetName(u"EDITED");
    }
    lines->Insert();
    lines->RecordId()->SetAsInteger(40);
    EXPECT_NE(MessageOf([&] { lines->Post(); }), u"");
    EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 2, 1, "H5"}}));
    EXPECT_EQ(StoredLines(LineLayout::OwnRecordId), (std::vector<StoredLine>{{5, 1, "A"}}));
    EXPECT_EQ(head->State(), editing ? dsEdit : dsBrowse);
    EXPECT_EQ(head->NextLine(), 2u);
    EXPECT_EQ(head->LineCounter()->GetAsInteger(), 1);
    EXPECT_EQ(head->Name(), editing ? u"EDITED" : u"H5");
    EXPECT_FALSE(head->UpdatingDetail());
  }
  head->Post();
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 2, 1, "EDITED"}}));
}

TEST_P(HeadTableSwitch, AScrolledHeadTakesItsLinesAlongUnlessAfterScrollIsOff) {
  const bool disabled = GetParam();
  CreateTwoHeads();
  ASSERT_EQ(lines->HeadId()->GetAsInteger(), 5);
  head->SetBoolProp(tbpDisableDoAfterScroll, disabled);
  head->Next();
  EXPECT_EQ(lines->HeadId()->GetAsInteger(), disabled ? 5 : 6);
}

}  // namespace
}  // namespace brennic::test
