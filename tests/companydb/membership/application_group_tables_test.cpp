// Application groups: one code per group, and either a customer group and an association or a
// job title that no other job-title group has; sub-groups need a code; an application's sub-group
// line needs a sub-group that exists and an amount, and takes its description from the sub-group.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/or/application_group_tables.h"
#include "tables/or/application_subgroup_line_table.h"
#include "tables/or/member_application_group_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Customer group K1, association F1 (general group type 41); the ordinary group NY and the
// job-title group ST1 for the title Rafvirki.
class ApplicationGroups : public PlannedCompanyTest {
 protected:
  ApplicationGroups()
      : PlannedCompanyTest({u"ORMEAPGR", u"ORASUBGR", u"ARGROUPS", u"GEGROUPS", u"GEMEMO",
                            u"ORAPSUBL", u"CURHEADS", u"GEDEFREC"}) {
    Add(8449, {{u"GroupId", S(u"K1")}});
    Add(IDTABLEGEGROUPS, {{u"GroupType", I(41)}, {u"Group", S(u"F1")}});
    Group(u"NY", false, u"", u"K1", u"F1");
    Group(u"ST1", true, u"Rafvirki", u"", u"");
  }
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  static void Fill(TTableORMemberApplicationGroup& groups, const char16_t* code, bool jobTitleGroup,
                   const char16_t* jobTitle, const char16_t* customerGroup,
                   const char16_t* association) {
    ORMemberApplicationGroupObject& row = *groups.Obj();
    row.ApplicationType()->SetAsString(code);
    row.IsJobTitleApplication()->SetAsBoolean(jobTitleGroup);
    row.JobTitle()->SetAsString(jobTitle);
    row.GroupId()->SetAsString(customerGroup);
    row.Group()->SetAsString(association);
  }
  void Group(const char16_t* code, bool jobTitleGroup, const char16_t* jobTitle,
             const char16_t* customerGroup, const char16_t* association) {
    auto groups = database->Factory<TTableORMemberApplicationGroup>();
    groups->Insert();
    Fill(*groups, code, jobTitleGroup, jobTitle, customerGroup, association);
    groups->Post();
  }
};

TEST_F(ApplicationGroups, AGroupNeedsItsOwnCodeAndEitherGroupAndAssociationOrAFreeJobTitle) {
  const struct Case {
    bool edit;  // of the stored group NY
    const char16_t *code;
    bool jobTitleGroup;
    const char16_t *jobTitle, *customerGroup, *association;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {false, u"NY", false, u"", u"K1", u"F1",
       {u"Færsla með auðkennið NY er nú þegar til."}, u"ApplicationType"},
      {true, u"NY", false, u"", u"K1", u"F1", {}, u""},
      {false, u"", false, u"", u"K1", u"F1", {u"Skrá þarf inn auðkenni umsókninar."},
       u"ApplicationType"},
      {false, u"ST2", true, u"Smiður", u"", u"", {}, u""},
      {false, u"ST3", true, u"Rafvirki", u"", u"",
       {u"Þegar er til umsóknarflokkur fyrir Rafvirki starfsheitið."}, u"IsJobTitleApplication"},
      {false, u"OR2", false, u"Rafvirki", u"K1", u"F1", {}, u""},
      {false, u"OR3", false, u"", u"", u"",
       {u"Skrá þarf inn flokkur umsókninar.", u"Skrá þarf inn félag."}, u"GroupId"},
      {false, u"OR4", false, u"", u"K9", u"F9",
       {u"Flokkurinn K9 er ekki til.", u"Félag F9 er ekki til"}, u"GroupId"},
  };
  auto groups = database->Factory<TTableORMemberApplicationGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.code));
    if (c.edit) {
      groups->SetIndexNumber(1);
      ASSERT_TRUE(groups->Findkey({Variant::Str(u"NY")}));
      groups->Edit();
    } else {
      groups->Insert();
    }
    Fill(*groups, c.code, c.jobTitleGroup, c.jobTitle, c.customerGroup, c.association);
    ExpectCollected(*database, *groups, c.messages, c.focus);
    groups->Cancel();
  }
}

TEST_F(ApplicationGroups, TheTextsOfAGroupAreItsMemos) {
  {
    auto groups = database->Factory<TTableORMemberApplicationGroup>();
    groups->SetIndexNumber(1);
    ASSERT_TRUE(groups->Findkey({Variant::Str(u"NY")}));
    const int32_t id = groups->Obj()->RecordId()->GetAsInteger();
    database->InsertUpdateGeMemo(IDTABLEORMEMBERAPPLICATIONGROUP, id, 101, 0, u"Velkomin", 0, nullptr);
    database->InsertUpdateGeMemo(IDTABLEORMEMBERAPPLICATIONGROUP, id, 103, 0, u"Nýr félagi", 0, nullptr);
    for (TvqField* text : {groups->AcceptText(), groups->DenialText(), groups->AddToMemoText()}) {
      text->SetActive(true);
    }
    groups->Refresh();
    ASSERT_TRUE(groups->Findkey({Variant::Str(u"NY")}));
    EXPECT_EQ(groups->AcceptText()->GetAsString(), u"Velkomin");
    EXPECT_EQ(groups->DenialText()->GetAsString(), u"");
    EXPECT_EQ(groups->AddToMemoText()->GetAsString(), u"Nýr félagi");
  }
}

TEST_F(ApplicationGroups, ASubGroupNeedsACode) {
  auto subGroups = database->Factory<TTableORApplicationSubGroups>();
  subGroups->Insert();
  const String label = subGroups->Obj()->ApplSupgroup()->DisplayLabel();
  subGroups->Obj()->ApplSupgroup()->SetAsString(u" ");
  ExpectCollected(*database, *subGroups, {u"Fylla þarf út \"" + label + u"\"."}, u"ApplSupgroup");
  subGroups->Cancel();
}

// The sub-group SG1 "Ferðir"; a line of SG1 or of the unknown SG9, with an amount.
TEST_F(ApplicationGroups, ASubGroupLineNeedsAKnownSubGroupAndAnAmountThatIsNotZero) {
  Add(IDTABLEORAPPLICATIONSUBGROUPS, {{u"ApplSupgroup", S(u"SG1")}, {u"Description", S(u"Ferðir")}});
  auto lines = database->Factory<TTableORApplicationSubGroupLine>();
  const String subGroup = lines->Obj()->ApplSupgroup()->DisplayLabel();
  const String amount = lines->Obj()->Amount()->DisplayLabel();
  const struct Case {
    const char16_t* subGroupCode;
    double amount;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {u"SG1", 1500, {}, u""},
      {u"SG1", 0, {amount + u" má ekki vera 0."}, u"Amount"},
      {u"SG1", 0.00005, {amount + u" má ekki vera 0."}, u"Amount"},
      {u"SG9", 1500, {u"\"" + subGroup + u"\" \"SG9\" er ekki til."}, u"ApplSupgroup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.subGroupCode) + " " + std::to_string(c.amount));
    lines->Insert();
    lines->Obj()->ApplSupgroup()->SetAsString(c.subGroupCode);
    lines->Obj()->Amount()->SetAsFloat(c.amount);
    ExpectCollected(*database, *lines, c.messages, c.focus);
    lines->Cancel();
  }
}

TEST_F(ApplicationGroups, AChangedSubGroupFillsOnlyAnEmptyDescription) {
  Add(IDTABLEORAPPLICATIONSUBGROUPS, {{u"ApplSupgroup", S(u"SG1")}, {u"Description", S(u"Ferðir")}});
  auto lines = database->Factory<TTableORApplicationSubGroupLine>();
  lines->Insert();
  lines->Obj()->ApplSupgroup()->SetAsString(u"SG1");
  EXPECT_EQ(lines->Obj()->Description()->GetAsString(), u"Ferðir");
  lines->Obj()->ApplSupgroup()->SetAsString(u"SG9");
  EXPECT_EQ(lines->Obj()->Description()->GetAsString(), u"Ferðir") << "a description kept";
  lines->Cancel();
  lines->Insert();
  lines->Obj()->Description()->SetAsString(u"Námskeið");
  lines->Obj()->ApplSupgroup()->SetAsString(u"SG1");
  EXPECT_EQ(lines->Obj()->Description()->GetAsString(), u"Námskeið") << "a typed description";
  lines->Cancel();
  lines->Insert();
  lines->Obj()->ApplSupgroup()->SetAsString(u"SG9");
  EXPECT_EQ(lines->Obj()->Description()->GetAsString(), u"") << "an unknown sub-group";
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
