// The member movements, import log, report samples and salary statements over real table files:
// the checks of a movement and a salary statement as the database collects them, a movement's
// member field when the rows name customers, the movement's kind and group descriptions, and the
// person fields the three tables with a person fill from the party a row names.
#include "tables/or/member_movement_tables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/cr/crm_person.h"
#include "tests/tables/member_table_files.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Fills movements, report samples and salary statements with chosen values and compares the
// collected messages, the looked-up descriptions and the person names with what is expected. The
// fixture's constructor stores the ground the tests stand on: customer M1, three general groups
// and one movement of M1 that starts on 1 January 2020 and has no end. The validation cases cancel
// each row they fill in, so they leave that ground as it was. Dates are handed to the fields in
// packed form, which is what this helper makes.
Variant MovementDay(int year, int month, int day) {
  return Variant::UInt32(PackDateRec(year, month, day));
}

using MovementValues = std::initializer_list<std::pair<const char16_t*, Variant>>;

class MemberMovementTables : public PlannedCompanyTest {
 protected:
  MemberMovementTables()
      : PlannedCompanyTest({BRENNIC_MEMBER_TABLE_FILES, u"ORMEMMOV", u"ORREPSAM", u"ORRSK201",
                            u"GEGROUPS"}) {
    // The one customer stored, so a case that names X9 names an unknown member.
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", S(u"M1")}, {u"Name", S(u"Jón Jónsson")}, {u"RecType", I(2)}});
    const struct {
      int32_t type;
      const char16_t* code;
      const char16_t* description;
    } groups[] = {{14, u"K1", u"Kjörinn"}, {15, u"G1", u"Stjórn"}, {15, u"K1", u"Flokkur K1"}};
    // K1 exists under type 14 and type 15 with different descriptions, so a lookup that ignored
    // the type could show the wrong one. G1 exists under 15 alone, which makes it a valid group
    // but an invalid kind.
    for (const auto& group : groups) {
      InsertRowInto(tables::GeGroupsTable(*database), {{u"GroupType", I(group.type)},
                                                       {u"Group", S(group.code)},
                                                       {u"Description", S(group.description)}});
    }
    // This open-ended movement is the row the duplicate-start case collides with, the row the edit
    // case changes and the first row of the description test.
    InsertRowInto(*database->Factory<TTableORMemberMovements>(),
                  {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2020, 1, 1)}});
  }
};

TEST_F(MemberMovementTables, AMovementAndASalaryStatementAreCheckedAsTheyAreEntered) {
  auto movements = database->Factory<TTableORMemberMovements>();
  // The switch is read when the fields are made, as the table opens.
  auto customerMovements = std::make_unique<TTableORMemberMovements>();
  customerMovements->SetUseCustomers(true);
  customerMovements->SetDatabase(database.get());
  customerMovements->Open();
  auto statements = database->Factory<TTableORRsk201>();
  // Labels are read from the table, so the expected messages follow a change of label and the test
  // checks just the wording around them.
  const auto label = [&](const char16_t* field) {
    return movements->vqFieldByName(field)->DisplayLabel();
  };
  // Two checks share this text, the length and being a number. 24 fails the first and 20x4 the
  // second, giving it once each, while x fails both and gives it twice.
  const String yearMessage = u"Almanaksár verður að vera fjögurra stafa ártal";
  const String laterStart = u"\"" + label(u"DateFrom") + u"\" má ekki vera stærri en \"" +
                            label(u"DateTo") + u"\"";
  const String sameStart = u"Þegar er til \"" + movements->DisplayName() +
                           u"\" með þessari dagsetningu frá: \"" +
                           DateToStr(EncodeDate(2020, 1, 1)) + u"\".";
  enum class Table { kMovements, kCustomerMovements, kStatements };
  const struct Case {
    const char* what;
    Table table;
    bool editExisting;
    // An initializer list does not own its elements. They live as long as cases because they are
    // written in its braces; a Case returned from a helper would be left with dangling values.
    MovementValues values;
    std::vector<String> expected;
  } cases[] = {
      {"a valid movement", Table::kMovements, false,
       {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2021, 1, 1)}, {u"AType", S(u"K1")},
        {u"Group", S(u"G1")}},
       {}},
      {"an unknown member gets the member message alone", Table::kMovements, false,
       {{u"Member", S(u"X9")}, {u"DateFrom", MovementDay(2020, 1, 1)},
        {u"DateTo", MovementDay(2019, 1, 1)}, {u"AType", S(u"Z")}},
       {label(u"Member") + u" \"X9\" er ekki til."}},
      {"no start date", Table::kMovements, false,
       {{u"Member", S(u"M1")}, {u"DateTo", MovementDay(2019, 1, 1)}},
       {u"\"" + label(u"DateFrom") + u"\" þarf að fylla út."}},
      {"no end date", Table::kMovements, false,
       {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2021, 1, 1)}}, {}},
      {"the end on the start", Table::kMovements, false,
       {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2021, 1, 1)},
        {u"DateTo", MovementDay(2021, 1, 1)}},
       {}},
      {"the end a day before the start", Table::kMovements, false,
       {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2021, 1, 1)},
        {u"DateTo", MovementDay(2020, 12, 31)}},
       {laterStart}},
      {"a second movement of the member on the same start", Table::kMovements, false,
       {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2020, 1, 1)}}, {sameStart}},
      {"the existing movement saved again", Table::kMovements, true,
       {{u"Description", S(u"Breytt")}}, {}},
      {"a kind and a group that are no general groups of their types", Table::kMovements, false,
       {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2021, 1, 1)}, {u"AType", S(u"G1")},
        {u"Group", S(u"X1")}},
       {label(u"AType") + u" G1 er ekki til.", label(u"Group") + u" X1 er ekki til."}},
      {"rows of customers name the member field so and check the members", Table::kCustomerMovements,
       false, {{u"Member", S(u"X9")}, {u"DateFrom", MovementDay(2021, 1, 1)}},
       {u"Skuldunautur \"X9\" er ekki til."}},
      {"a salary statement of 2024", Table::kStatements, false,
       {{u"Year", S(u"2024")}, {u"Member", S(u"M1")}}, {}},
      {"the year 24: the length", Table::kStatements, false,
       {{u"Year", S(u"24")}, {u"Member", S(u"M1")}}, {yearMessage}},
      {"the year 20x4: no number", Table::kStatements, false,
       {{u"Year", S(u"20x4")}, {u"Member", S(u"M1")}}, {yearMessage}},
      {"the year x: both", Table::kStatements, false, {{u"Year", S(u"x")}, {u"Member", S(u"M1")}},
       {yearMessage, yearMessage}},
      {"a statement of an unknown member", Table::kStatements, false,
       {{u"Year", S(u"2024")}, {u"Member", S(u"X9")}}, {u"Félagsmaður nr: X9 er ekki til"}},
      {"a statement without a member", Table::kStatements, false, {{u"Year", S(u"2024")}},
       {u"Slá verður inn númer félagsmanns.", u"Félagsmaður nr:  er ekki til"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The casts give the three table types one common reference type, which the conditional needs;
    // no table is copied.
    TvqTable& table = c.table == Table::kMovements ? static_cast<TvqTable&>(*movements)
                      : c.table == Table::kCustomerMovements
                          ? static_cast<TvqTable&>(*customerMovements)
                          : static_cast<TvqTable&>(*statements);
    // The edit case moves to the constructor's movement and saves it with its start unchanged,
    // which shows that a row does not count as a duplicate of itself.
    if (c.editExisting) {
      table.First();
      table.Edit();
    } else {
      table.Insert();
    }
    // Values are set in the order listed, before any check is asked for.
    for (const auto& [name, value] : c.values) table.vqFieldByName(name)->SetAsVariant(value);
    // The messages are gathered instead of stopping at the first, so their number and order are
    // compared too. An unknown member with a wrong end date and kind must still give one message.
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, table).text), c.expected);
    // Drops the row without storing it. Several cases use 1 January 2021 for M1 and would collide
    // on the start date if an earlier one were kept.
    table.Cancel();
  }
  // The customer switch changes both the label and the view of the member field; the table opened
  // without it keeps its own view.
  EXPECT_EQ(customerMovements->Obj()->Member()->DisplayLabel(), u"Skuldunautur");
  EXPECT_EQ(customerMovements->Obj()->Member()->Viewid, 8448);
  EXPECT_EQ(movements->Obj()->Member()->Viewid, 10569);
}

TEST_F(MemberMovementTables, AMovementShowsItsKindGroupAndMemberAndOpenMovementsSortLast) {
  InsertRowInto(*database->Factory<TTableORMemberMovements>(),
                {{u"Member", S(u"M1")}, {u"DateFrom", MovementDay(2021, 1, 1)},
                 {u"DateTo", MovementDay(2021, 6, 30)}, {u"AType", S(u"K1")},
                 {u"Group", S(u"K1")}});
  auto movements = database->Factory<TTableORMemberMovements>();
  movements->Open();
  ASSERT_NE(movements->ATypeDesc(), nullptr);
  // The description fields are switched on while the table is closed, so the open that follows
  // already includes them.
  movements->Close();
  movements->ATypeDesc()->SetActive(true);
  movements->GroupDesc()->SetActive(true);
  movements->Open();
  const struct {
    const char* what;
    const char16_t *kind, *group;
  } expected[] = {{"no kind or group", u"", u""},
                  {"the kind and group of one code, told apart by their types", u"Kjörinn",
                   u"Flokkur K1"}};
  movements->First();
  for (const auto& row : expected) {
    SCOPED_TRACE(row.what);
    ASSERT_FALSE(movements->Eof());
    EXPECT_EQ(movements->ATypeDesc()->GetAsString(), row.kind);
    EXPECT_EQ(movements->GroupDesc()->GetAsString(), row.group);
    movements->Next();
  }
  const ORMemberMovementsObject& row = *movements->Obj();
  // 0 stands for no end date and sorts after a real date. The second call swaps the arguments and
  // expects the opposite sign, as an ordering must give.
  EXPECT_EQ(row.DateTo()->OnSort(Variant::UInt32(0), MovementDay(2021, 6, 30)), 1);
  EXPECT_EQ(row.DateTo()->OnSort(MovementDay(2021, 6, 30), Variant::UInt32(0)), -1);
}

TEST_F(MemberMovementTables, EachTableWithAPersonShowsThePartyItsRowNames) {
  InsertRowInto(*database->Factory<TTableORReportSample>(),
                {{u"NumberType", I(1)}, {u"Number", S(u"M1")}, {u"PrintCount", I(2)}});
  InsertRowInto(*database->Factory<TTableORRsk201>(),
                {{u"Year", S(u"2024")}, {u"Member", S(u"M1")}, {u"Name", S(u"Á eyðublaði")}});
  auto movements = database->Factory<TTableORMemberMovements>();
  auto samples = database->Factory<TTableORReportSample>();
  auto statements = database->Factory<TTableORRsk201>();
  // The pointers lead into the three tables above, which stay owned by their own variables.
  const struct {
    const char* what;
    TvqTable* table;
    TCRMPerson* person;
    // The statement has a Name field of its own, so its person's name appears under _CrmName
    // instead.
    const char16_t* nameField;
  } cases[] = {
      {"a movement's member", movements.get(), &movements->CRMPerson(), u"Name"},
      {"a report sample's customer", samples.get(), &samples->CRMPerson(), u"Name"},
      {"a salary statement's member beside the form's own name", statements.get(),
       &statements->CRMPerson(), u"_CrmName"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.table->Open();
    // The person is switched on after the table is open; the Refresh and First that follow bring
    // the first row in again with the person's fields filled.
    c.person->SetActive(true);
    c.table->Refresh();
    c.table->First();
    EXPECT_EQ(c.table->vqFieldByName(c.nameField, true)->GetAsString(), u"Jón Jónsson");
  }
  // The name typed on the form stays beside the looked-up one: the same row shows both.
  EXPECT_EQ(statements->Obj()->Name()->GetAsString(), u"Á eyðublaði");
  EXPECT_EQ(statements->Obj()->RSKField149()->DisplayLabel(), u"Reitur 149");
}

}  // namespace
}  // namespace brennic::test
