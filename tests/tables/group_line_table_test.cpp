// The sub-groups of the member groups over a small sample installation: new sub-groups of one
// head are numbered, so that several can be added and each has its own LineId.
#include <gtest/gtest.h>

#include <set>

#include "db/field/field.h"
#include "tables/or/group_line_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class GroupLines : public PlannedTablesTest {
 protected:
  GroupLines() : PlannedTablesTest({u"ORGRHEAD", u"ORGRLINE"}) {}

  void AddLine(TTableORGroupline& lines, const char16_t* code, int32_t lineId = 0) {
    lines.Insert();
    lines.vqFieldByName(u"HeadId")->SetAsInteger(7);
    lines.vqFieldByName(u"SubGroup")->SetAsString(code);
    if (lineId != 0) lines.vqFieldByName(u"LineId")->SetAsInteger(lineId);
    lines.Post();
  }
};

TEST_F(GroupLines, NewSubGroupsOfOneHeadTakeTheirOwnSequenceNumbersAndLineIds) {
  auto lines = Open<TTableORGroupline>();
  AddLine(*lines, u"A");
  AddLine(*lines, u"B");
  AddLine(*lines, u"C", 500);  // a LineId given is kept
  std::set<int32_t> sequences, lineIds;
  lines->SetIndexNumber(0);
  for (lines->First(); !lines->Eof(); lines->Next()) {
    sequences.insert(lines->vqFieldByName(u"SequenceNumber")->GetAsInteger());
    lineIds.insert(lines->vqFieldByName(u"LineId")->GetAsInteger());
  }
  EXPECT_EQ(sequences.size(), 3u);
  EXPECT_EQ(sequences.count(0), 0u);
  EXPECT_EQ(lineIds.size(), 3u);
  EXPECT_EQ(lineIds.count(0), 0u);
  EXPECT_EQ(lineIds.count(500), 1u);
}

}  // namespace
}  // namespace brennic::test
