// The member-group links over a small sample installation: the links of one sub-group are
// numbered, and the no-log flag lasts for one delete only.
#include <gtest/gtest.h>

#include <set>

#include "db/field/field.h"
#include "tables/or/group_link_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class GroupLinks : public PlannedTablesTest {
 protected:
  GroupLinks()
      : PlannedTablesTest({u"ORGRLINK", u"ORGRHEAD", u"ORGRLINE", u"ARCUST", u"GEACTLOG"}) {}

  void AddLink(TTableORGrouplink& links, const char16_t* member) {
    links.Insert();
    links.vqFieldByName(u"HeadId")->SetAsInteger(7);
    links.vqFieldByName(u"LineId")->SetAsInteger(21);
    links.vqFieldByName(u"Member")->SetAsString(member);
    links.Post();
  }
};

TEST_F(GroupLinks, LinksOfOneSubGroupAreNumberedAndTheNoLogFlagLastsOneDelete) {
  auto links = Open<TTableORGrouplink>();
  EXPECT_EQ(links->GroupType(), TTableORGrouplink::kMemberGroupType);
  for (const char16_t* member : {u"M1", u"M2", u"M3"}) AddLink(*links, member);
  std::set<int32_t> sequences;
  links->SetIndexNumber(0);
  for (links->First(); !links->Eof(); links->Next()) {
    sequences.insert(links->vqFieldByName(u"SequenceNumber")->GetAsInteger());
  }
  EXPECT_EQ(sequences.size(), 3u);
  EXPECT_EQ(sequences.count(0), 0u);

  links->NOTLoggDelete = true;
  links->First();
  links->Delete();
  EXPECT_FALSE(links->NOTLoggDelete);
}

}  // namespace
}  // namespace brennic::test
