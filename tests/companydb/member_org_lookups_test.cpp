// The member-organisation lookups over a small company: groups with their sub-group lines and
// member links, remittance journal lines, career rows of one start date, memberships found by
// application number, general groups by type, transaction-type colours, the origin rows of
// imported remittances and unions registered as membership companies.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/me_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

constexpr uint32_t kMarch1 = PackDateRec(2024, 3, 1);

using test_support::S;
using test_support::I;
String Label(TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->DisplayLabel();
}

// Group G1 (type 11) with sub-groups A (members M1) and B (none); journal 1 with supporter S1;
// member M1's two open jobs from 1 March, at C1/W1 and C2/W2, and M2's ended job at C3;
// memberships of application numbers 5 (type 16) and 6 (type 2); general groups of types 3 and 5
// only; transaction type 4 in colour 255; origin row 1 of an imported remittance; the union
// 0101302989 whose code is "X1" and a membership company of labour-union number 0.
class MemberOrgLookups : public PlannedCompanyTest {
 protected:
  MemberOrgLookups()
      : PlannedCompanyTest({u"ARCUST", u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"ORJHEAD",
                            u"ORJLINE", u"DOFUNDS", u"ORPJHEAD", u"ORMEMCAH", u"ORMEMSHP", u"GEGROUPS", u"GETRTYP",
                            u"IDBXMLH", u"STETTARF", u"MEMBCOMP", u"GEDEFREC", u"GEDEFHEA"}) {
    TvqDefaultDatabase& db = *database;
    headId =
        InsertRowInto(tables::ORGroupheadTable(db), {{u"GroupType", I(11)}, {u"Group", S(u"G1")}});
    InsertRowInto(tables::ORGrouplineTable(db), {{u"HeadId", I(headId)},
                                                 {u"SequenceNumber", I(1)},
                                                 {u"LineId", I(21)},
                                                 {u"SubGroup", S(u"A")},
                                                 {u"Description", S(u"Flokkur A")}});
    InsertRowInto(tables::ORGrouplineTable(db), {{u"HeadId", I(headId)},
                                                 {u"SequenceNumber", I(2)},
                                                 {u"LineId", I(22)},
                                                 {u"SubGroup", S(u"B")}});
    InsertRowInto(tables::ORGrouplinkTable(db), {{u"HeadId", I(headId)},
                                                 {u"SequenceNumber", I(3)},
                                                 {u"LineId", I(21)},
                                                 {u"Member", S(u"M1")}});
    journalId = InsertRowInto(tables::ORJournalHeadTable(db), {{u"BatchId", I(1)}});
    InsertRowInto(tables::ORJournalLineTable(db),
                  {{u"HeadId", I(journalId)}, {u"SequenceNumber", I(4)}, {u"Supporter", S(u"S1")}});
    for (const auto& [company, workplace] : {std::pair{u"C1", u"W1"}, {u"C2", u"W2"}}) {
      const int32_t id =
          InsertRowInto(tables::ORMemCareerTable(db), {{u"Member", S(u"M1")},
                                                       {u"DateFrom", Variant::UInt32(kMarch1)},
                                                       {u"Company", S(company)},
                                                       {u"Workplace", S(workplace)}});
      (company == std::u16string_view(u"C1") ? careerC1 : careerC2) = id;
    }
    InsertRowInto(tables::ORMemCareerTable(db), {{u"Member", S(u"M2")},
                                                 {u"DateFrom", Variant::UInt32(kMarch1)},
                                                 {u"DateTo", Variant::UInt32(kMarch1 + 1)},
                                                 {u"Company", S(u"C3")}});
    InsertRowInto(
        tables::ORMemberShipTable(db),
        {{u"Member", S(u"M1")}, {u"ApplicationNumber", I(5)}, {u"MembershipType", I(16)}});
    InsertRowInto(tables::ORMemberShipTable(db),
                  {{u"Member", S(u"M2")}, {u"ApplicationNumber", I(6)}, {u"MembershipType", I(2)}});
    for (int32_t type : {3, 5}) {
      InsertRowInto(tables::GeGroupsTable(db), {{u"GroupType", I(type)}, {u"Group", S(u"1")}});
    }
    InsertRowInto(tables::GeTransTypeTable(db), {{u"TransTypeId", I(4)}, {u"Color", I(255)}});
    originId = InsertRowInto(tables::IDBXMLHeadTable(db),
                             {{u"OriginMd5HashID", I(77)}, {u"OriginIdentifier", S(u"O-1")}});
    InsertRowInto(tables::StettarfelogTable(db),
                  {{u"SSNumber", S(u"0101302989")}, {u"Code", S(u"X1")}});
    InsertRowInto(tables::MembershipCompanyTable(db),
                  {{u"Number", S(u"MC0")}, {u"LaborUnionNumber", I(0)}});
  }

  int32_t headId = 0, journalId = 0, careerC1 = 0, careerC2 = 0, originId = 0;
};

TEST_F(MemberOrgLookups, EachAnswersAsThePartSays) {
  TvqDefaultDatabase& db = *database;
  TvqTable& heads = tables::ORGroupheadTable(db);
  TvqTable& lines = tables::ORGrouplineTable(db);
  TvqTable& links = tables::ORGrouplinkTable(db);
  TvqTable& journalHeads = tables::ORJournalHeadTable(db);
  TvqTable& journalLines = tables::ORJournalLineTable(db);
  const String march1 = FromAnsi(DateRecToStr(kMarch1));
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"a link of a missing sub-group is 0 without raising",
       [&] { return FloatToStr(db.ORGrouplinkExists(11, u"G1", u"Z", u"M1", true)); }, u"0"},
      {"a member's link gives its sequence number",
       [&] { return FloatToStr(db.ORGrouplinkExists(11, u"G1", u"A", u"M1", true)); }, u"3"},
      {"a sub-group without the member raises ending with the link's member label",
       [&] { return raised([&] { db.ORGrouplinkExists(11, u"G1", u"B", u"M1", true); }); },
       Label(heads, u"Group") + u":G1 " + Label(lines, u"SubGroup") + u":B " +
           Label(links, u"Member") + u" \"M1\" er ekki til."},
      {"a sub-group line gives its sequence number",
       [&] { return FloatToStr(db.ORGrouplineExists(11, u"G1", u"B", false)); }, u"2"},
      {"a missing line of an existing group raises with the group in the caption",
       [&] { return raised([&] { db.ORGrouplineExists(11, u"G1", u"Z", true); }); },
       Label(heads, u"Group") + u":G1 " + Label(lines, u"SubGroup") + u" \"Z\" er ekki til."},
      {"a sub-group of head 12 raises with the key text 12/A",
       [&] { return raised([&] { db.ORSubGroupExists(12, u"A", true); }); },
       Label(lines, u"HeadId") + u"/" + Label(lines, u"SubGroup") + u" \"12/A\" er ekki til."},
      {"a sub-group by group code raises with both codes",
       [&] { return raised([&] { db.ORSubGroupExists(11, u"G1", u"Z", true); }); },
       Label(heads, u"Group") + u"/" + Label(lines, u"SubGroup") + u" \"G1/Z\" er ekki til."},
      {"a sub-group's name by group code", [&] { return db.ORSubGroupName(11, u"G1", u"A"); },
       u"Flokkur A"},
      {"a journal line gives its sequence number",
       [&] { return FloatToStr(db.ORJLineExists(journalId, u"S1", true)); }, u"4"},
      {"a missing journal line raises with the head's record id",
       [&] { return raised([&] { db.ORJLineExists(journalId, u"S9", true); }); },
       Label(journalHeads, u"RecordId") + u":" + IntToStr(journalId) + u" " +
           Label(journalLines, u"Supporter") + u" \"S9\" er ekki til."},
      {"of two jobs from one day the one at the company and workplace",
       [&] { return IntToStr(db.ORMemCareerExists(u"M1", kMarch1, u"C2", u"W2", true)); },
       IntToStr(careerC2)},
      {"a job at another company raises the career caption",
       [&] { return raised([&] { db.ORMemCareerExists(u"M1", kMarch1, u"C3", u"W1", true); }); },
       u"Vinnuferill \"M1 [" + march1 + u"]\" er ekki til."},
      {"the employer of the open career row", [&] { return db.ORMemberLastEmployer(u"M1"); },
       u"C1"},
      {"without an open row the employer of the member's last row",
       [&] { return db.ORMemberLastEmployer(u"M2"); }, u"C3"},
      {"a member without career rows has no employer",
       [&] { return db.ORMemberLastEmployer(u"M0"); }, u""},
      {"a membership of application type 16",
       [&] { return Yes(db.ORMemberShipApplicationExists(5)); }, u"yes"},
      {"a membership of another type is no membership application",
       [&] { return Yes(db.ORMemberShipApplicationExists(6)); }, u"no"},
      {"a group type without groups, though a later type has some",
       [&] { return Yes(db.GeGroupsExists(static_cast<TComboBox_GeGroups>(4))); }, u"no"},
      {"a group type with groups",
       [&] { return Yes(db.GeGroupsExists(static_cast<TComboBox_GeGroups>(5))); }, u"yes"},
      {"the colour of a transaction type", [&] { return IntToStr(db.GeTransTypeColor(4)); },
       u"255"},
      {"a missing transaction type is white", [&] { return IntToStr(db.GeTransTypeColor(9)); },
       u"16777215"},
      {"a union whose code is no whole number looks up labour-union number 0",
       [&] { return Yes(db.IsMembershipCompany(u"0101302989")); }, u"yes"},
      {"a national id of no union", [&] { return Yes(db.IsMembershipCompany(u"1212802019")); },
       u"no"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

TEST_F(MemberOrgLookups, TheOriginReadersSearchOnlyWhenTheTableIsNotOnTheRow) {
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(db.ORSALMd5HashID(originId), 77);
  // The row goes through another object: only a second search would notice.
  auto other = db.Factory(IDITABLESBIBXMLSKILAGREINARHEAD, u"COMPANY");
  other->SetIndexNumber(0);
  ASSERT_TRUE(other->Findkey({I(originId)}));
  other->Delete();
  EXPECT_EQ(db.ORSALMd5HashID(originId), 77);
  EXPECT_EQ(db.ORSALOriginIdentifier(originId), u"O-1");
  EXPECT_EQ(db.ORSALSenderEmail(originId + 1), u"");
  EXPECT_EQ(db.ORSALMd5HashID(originId), 0);
}

TEST_F(MemberOrgLookups, TheGroupCountLeavesNoRangeAndCalculatedFieldsOn) {
  TvqDefaultDatabase& db = *database;
  InsertRowInto(tables::GeGroupsTable(db), {{u"GroupType", I(5)}, {u"Group", S(u"2")}});
  EXPECT_EQ(db.GeGroupsRecordCount(5), 2);
  EXPECT_EQ(db.GeGroupsRecordCount(4), 0);
  TvqTable& groups = tables::GeGroupsTable(db);
  EXPECT_FALSE(groups.RangeStartActive());
  EXPECT_FALSE(groups.BoolProp(tbpDoNotCalcFields));
}

}  // namespace
}  // namespace brennic::test
