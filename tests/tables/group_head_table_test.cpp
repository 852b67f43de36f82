// The data-group heads over a small sample installation: a new head takes the caller's group
// type, and a head's delete takes its lines with it, all or nothing.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "platform/exception.h"
#include "support/raised_message.h"
#include "tables/ge/group_head_table.h"
#include "tables/ge/rule_and_group_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Checks what a new data-group head is given on insert and what its delete does to its lines.
// Heads and lines are written through their own tables, and the counts are read on tables opened
// anew. AddHeadWithLines leaves the head table on the row it just posted; the delete tests rely on
// that and delete the current head without looking it up.
constexpr int32_t kGroupType = 7;

class GroupHeads : public PlannedTablesTest {
 protected:
  GroupHeads() : PlannedTablesTest({u"GEGHEAD", u"GEGLINE"}) {}

  // A new head with two lines; its RecordId.
  int32_t AddHeadWithLines(TTableGEGroupHead& heads, const String& number) {
    heads.Insert();
    heads.vqFieldByName(u"Number")->SetAsString(number);
    // Posted before the lines are made, since they need the id of the stored head.
    heads.Post();
    const int32_t headId = heads.RecordId()->GetAsInteger();
    auto lines = Open<TTableGEGroupLine>();
    for (const char16_t* member : {u"M1", u"M2"}) {
      lines->Insert();
      lines->vqFieldByName(u"HeadId")->SetAsInteger(headId);
      lines->vqFieldByName(u"MemberNumber")->SetAsString(member);
      lines->Post();
    }
    return headId;
  }
  int LineCount(int32_t headId) {
    auto lines = Open<TTableGEGroupLine>();
    lines->SetIndexNumber(0);
    // Limits index 0 to one head by its first field, so the loop counts that head's lines only.
    lines->SetRange(Variant::Integer(headId));
    int count = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) ++count;
    return count;
  }
  int HeadCount() {
    auto heads = Open<TTableGEGroupHead>();
    int count = 0;
    for (heads->First(); !heads->Eof(); heads->Next()) ++count;
    return count;
  }
};

TEST_F(GroupHeads, ANewHeadBelongsToTheCallersGroupType) {
  auto heads = Open<TTableGEGroupHead>();
  // Must be set before Insert, which is when the new row takes it.
  heads->fGroupType = kGroupType;
  heads->Insert();
  EXPECT_EQ(heads->vqFieldByName(u"GroupTypeRecordId")->GetAsInteger(), kGroupType);
  heads->Cancel();
}

TEST_F(GroupHeads, DeletingAHeadDeletesItsOwnLinesOnly) {
  auto heads = Open<TTableGEGroupHead>();
  const int32_t kept = AddHeadWithLines(*heads, u"A");
  const int32_t deleted = AddHeadWithLines(*heads, u"B");
  // The head table stands on B, the last one added.
  heads->Delete();
  EXPECT_EQ(LineCount(deleted), 0);
  EXPECT_EQ(LineCount(kept), 2);
  EXPECT_EQ(HeadCount(), 1);
}

TEST_F(GroupHeads, AFailedLineDeleteLeavesTheHeadAndEveryLine) {
  auto heads = Open<TTableGEGroupHead>();
  const int32_t headId = AddHeadWithLines(*heads, u"A");
  int deletes = 0;
  // The first line delete goes through and the second raises, so two lines left afterwards mean
  // that the first was put back.
  heads->Lines().BeforeDelete = [&deletes](DataSetCore&) {
    if (++deletes == 2) throw Exception(u"injected");
  };
  const String raised = RaisedMessage([&] { heads->Delete(); });
  EXPECT_NE(raised.find(u"injected"), String::npos) << ToUtf8(raised);
  EXPECT_EQ(LineCount(headId), 2);
  EXPECT_EQ(HeadCount(), 1);
}

}  // namespace
}  // namespace brennic::test
