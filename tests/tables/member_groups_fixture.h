// A company with the member-group files, the customer file, the memo and action-log files and
// the point-calculation rules, and the rows the member-group tests build on.
#pragma once

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "tables/or/group_head_table.h"
#include "tables/or/group_line_table.h"
#include "tables/or/group_link_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

// PERSISTENT: the group types the tests use.
inline constexpr uint8_t kCustomerGroups = 1, kMemberGroups = 11, kItemGroups = 12;

// Public, so that a table of cases can build on it.
class MemberGroupsTest : public PlannedTablesTest {
 public:
  using PlannedTablesTest::AddPlainRow;
  using PlannedTablesTest::database;
  using PlannedTablesTest::Open;
  using PlannedTablesTest::RowsWith;

  MemberGroupsTest()
      : PlannedTablesTest({u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"ARCUST", u"GEMEMO",
                           u"ORPORULE", u"GEACTLOG", u"ARGROUPS", u"INITEMS", u"INGROUPS",
                           u"CRPROSP", u"NATION"}) {}

  // A stored head; its RecordId.
  int32_t AddHead(const String& code, uint8_t groupType, bool allowMulti = false) {
    auto heads = Open<TTableORGrouphead>();
    heads->SetGroupType(groupType);
    heads->Insert();
    heads->Obj()->Group()->SetAsString(code);
    heads->Obj()->AllowMultiSelection()->SetAsBoolean(allowMulti);
    heads->Post();
    return heads->Obj()->RecordId()->GetAsInteger();
  }
  // A stored sub-group of the head; its LineId.
  int32_t AddSubGroup(int32_t headId, const String& code, uint8_t groupType = 11) {
    auto lines = Open<TTableORGroupline>();
    lines->SetGroupType(groupType);
    lines->Insert();
    lines->Obj()->HeadId()->SetAsInteger(headId);
    lines->Obj()->SubGroup()->SetAsString(code);
    lines->Post();
    return lines->Obj()->LineId()->GetAsInteger();
  }
  // A link as it stands in the file, without the link table's checks.
  void AddPlainLink(int32_t headId, int32_t lineId, const String& member) {
    AddPlainRow(IDTABLEORGROUPLINK, {{u"HeadId", Variant::Integer(headId)},
                                     {u"LineId", Variant::Integer(lineId)},
                                     {u"Member", Variant::Str(member)}});
  }
  // A customer row keyed as the customer file keys numbers (right-justified in 12).
  int32_t AddCustomer(const String& number, bool dead = false, bool blocked = false) {
    return AddPlainRow(IDTABLEARCUSTOMERS,
                       {{u"Number", Variant::Str(String(12 - number.size(), u' ') + number)},
                        {u"Name", Variant::Str(u"N " + number)},
                        {u"Dead", Variant::Boolean(dead)},
                        {u"Blocked", Variant::Boolean(blocked)}});
  }
};

}  // namespace brennic::test
