// The choice lists of fields over a small sample installation: the group rule and its leading
// entries, the rules of the communication log, the sales lines and the activity links, and the
// lists that stay empty.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "platform/string_list.h"
#include "tables/ge/activity_link_table.h"
#include "tables/ge/communication_tables.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/veinsp_table.h"

namespace brennic::test {
namespace {

using Entries = std::vector<std::pair<String, intptr_t>>;

Entries EntriesOf(const StringList& list) {
  Entries entries;
  for (int i = 0; i < list.Count(); ++i) entries.emplace_back(list[i], list.Objects(i));
  return entries;
}

// The activity-link types 0 to 9 have texts; 10 has none.
class LinkTypeTexts : public EnumValueSource {
 public:
  String Text(int32_t listType, int32_t value, bool) const override {
    if (listType != 254 || value > 9) return String();
    return u"T" + String(1, static_cast<char16_t>(u'0' + value));
  }
  int32_t Count(int32_t) const override { return 30; }
};

class LookupLists : public PlannedTablesTest {
 protected:
  LookupLists()
      : PlannedTablesTest({u"GECOMMUN", u"GECSTAT", u"GEGROUPS", u"SOPLINE", u"SOVEINSP", u"GEACTLNK",
                           u"GECTRLN", u"USERS", u"CURHEADS", u"INITEMS", u"ARCUST", u"INITMWH"}) {}

  void AddGroup(int32_t type, const String& code, const String& description, int32_t color,
                const String& size = String()) {
    TvqTable& groups = tables::GeGroupsTable(*database);
    groups.Insert();
    groups.vqFieldByName(u"GroupType")->SetAsInteger(type);
    groups.vqFieldByName(u"Group")->SetAsString(code);
    groups.vqFieldByName(u"Description")->SetAsString(description);
    groups.vqFieldByName(u"Color")->SetAsInteger(color);
    groups.vqFieldByName(u"SO_Size")->SetAsString(size);
    groups.Post();
  }
  void AddRow(TvqTable& table, std::initializer_list<std::pair<const char16_t*, Variant>> values) {
    table.Insert();
    for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
    table.Post();
  }
  Entries ListFor(TvqTable& table, TvqField& field) {
    StringList list;
    list.Add(u"left from before");
    database->GetLookupList(&table, &field, list);
    return EntriesOf(list);
  }
  // A field that looks up the groups of groupType, on a table no rule knows.
  Entries GroupRuleList(int32_t groupType, int32_t viewId = 10336) {
    auto table = Open<TTableGeGroups>();
    TvqField* field = table->vqFieldByName(u"Description");
    field->Viewid = viewId;
    field->SubViewid = groupType;
    return ListFor(*table, *field);
  }
};

TEST_F(LookupLists, TheGroupRuleListsTheGroupsOfTheFieldsGroupType) {
  AddGroup(30, u"A", u"Alfa", 7);
  AddGroup(30, u"B", u"Beta", 8);
  AddGroup(5, u"K", u"Kappa", 9);
  AddGroup(68, u"S", u"Small", 1, u"36");
  AddGroup(68, u"L", u"Large", 2, u"44");
  const struct {
    int32_t groupType;
    int32_t viewId;
    Entries expected;
  } cases[] = {
      {30, 10336, {{u";", 0}, {u"A;Alfa", 7}, {u"B;Beta", 8}}},
      {5, 10336, {{u";", 0x1FFFFFFF}, {u"K;Kappa", 9}}},
      {68, 10336, {{u"L;Large", 44}, {u"S;Small", 36}}},
      {4, 10336, {{u";", 0x1FFFFFFF}}},
      {30, 10337, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.groupType);
    EXPECT_EQ(GroupRuleList(c.groupType, c.viewId), c.expected);
  }
  // The shared groups table has no range left behind.
  EXPECT_EQ(tables::GeGroupsTable(*database).GetRangeActiveCount(), 0);
}

TEST_F(LookupLists, SizeGroupsListTheirSizesTwice) {
  AddGroup(68, u"S", u"Small", 1, u"36");
  auto groups = Open<TTableGeGroups>();
  groups->SetGroupType(68);
  EXPECT_EQ(ListFor(*groups, *groups->vqFieldByName(u"Group")), (Entries{{u"36;36", 36}}));
}

TEST_F(LookupLists, TheCommunicationLogListsItsStatusesByName) {
  // Only these two: the statuses the table made for itself go first.
  TvqTable& own = tables::GeCommunicationStatusTable(*database);
  for (own.First(); !own.Eof();) own.Delete();
  AddRow(own, {{u"Number", Variant::Str(u"1")}, {u"Name", Variant::Str(u"Opið")}});
  AddRow(own, {{u"Number", Variant::Str(u"2")}, {u"Name", Variant::Str(u"Lokið")}});
  auto log = Open<TTableGECommunication>();
  TvqField* status = log->vqFieldByName(u"StatusID");
  const Entries statuses = ListFor(*log, *status);
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0].first, u"Lokið");
  EXPECT_EQ(statuses[1].first, u"Opið");
  EXPECT_NE(statuses[0].second, 0);
  // A field the rule does not know stays empty, even when it looks up the groups.
  TvqField* other = log->vqFieldByName(u"RecordId");
  other->Viewid = 10336;
  EXPECT_EQ(ListFor(*log, *other), Entries{});
}

TEST_F(LookupLists, SalesLinesListInspectionsForTheExactFeeFieldName) {
  TvqTable& types = tables::SOVehicleInspectionTypesTable(*database);
  // The list reads the property's own object, through its typed accessor.
  EXPECT_EQ(&database->GetSOVehicleInspectionTypesTable(), &types);
  AddRow(types, {{u"InspectionType", Variant::Str(u"Aðalskoðun")}, {u"IsInspection", Variant::Boolean(true)}});
  AddRow(types, {{u"InspectionType", Variant::Str(u"Þvottur")}, {u"IsInspection", Variant::Boolean(false)}});
  AddGroup(3, u"G", u"Gamma", 4);
  auto lines = Open<TTableSoPostedLine>();
  TvqField fee;
  fee.SetFieldName(u"ORFEEISSUE");
  fee.Viewid = 10336;
  fee.SubViewid = 3;
  const Entries inspections = ListFor(*lines, fee);
  ASSERT_EQ(inspections.size(), 2u);
  EXPECT_EQ(inspections[0], (std::pair<String, intptr_t>{u"", 0}));
  EXPECT_EQ(inspections[1].first, u"Aðalskoðun");
  // In lower case the name falls to the group rule.
  fee.SetFieldName(u"orfeeissue");
  EXPECT_EQ(ListFor(*lines, fee), (Entries{{u";", 0x1FFFFFFF}, {u"G;Gamma", 4}}));
}

TEST_F(LookupLists, ActivityLinksListTheLinkTypesOneToEight) {
  LinkTypeTexts texts;
  SetEnumValueSource(&texts);
  auto links = Open<TTableGeActivityLink>();
  const Entries types = ListFor(*links, *links->vqFieldByName(u"ActivityLinkType"));
  SetEnumValueSource(nullptr);
  Entries expected;
  for (int value = 1; value <= 8; ++value) {
    expected.emplace_back(u"T" + String(1, static_cast<char16_t>(u'0' + value)), value);
  }
  EXPECT_EQ(types, expected);
}

}  // namespace
}  // namespace brennic::test
