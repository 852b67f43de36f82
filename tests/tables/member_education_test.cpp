// The members' education rows over real table files: their checks as the database collects them,
// the names a master's and a company's number bring, the descriptions of course, graduation and
// school with their labels, the hidden spare fields, and the misc values a deleted row takes along.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/or_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/or/mem_education_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Date fields take their packed day as an unsigned 32-bit variant, so the rows below can list
// dates beside strings and integers.
Variant EducationDate(int year, int month, int day) {
  return Variant::UInt32(PackDateRec(year, month, day));
}

// The constructor stores what the checks and look-ups need to find: member M1, a company under the
// number 5501012345, course C1, graduation G1 and school S1. Codes outside this set, such as X9,
// C9 and G9, serve as the ones that do not exist.
class MemberEducation : public PlannedCompanyTest {
 protected:
  MemberEducation()
      : PlannedCompanyTest({u"ARCUST", u"ORMEMEDU", u"ORCOURSE", u"ORGRADUA", u"ORINSTIT",
                            u"GEMISC", u"ORJLINE", u"ORPJLINE", u"ORJHEAD", u"ORPJHEAD",
                            u"GEDEFREC", u"DOFUNDS"}) {
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", S(u"M1")}, {u"Name", S(u"Félagi")}, {u"RecType", I(2)}});
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", S(u"5501012345")}, {u"Name", S(u"Skólinn hf.")}});
    InsertRowInto(tables::ORCourseTable(*database),
                  {{u"Course", S(u"C1")}, {u"Description", S(u"Rafvirkjun")}});
    InsertRowInto(tables::ORGraduationTable(*database),
                  {{u"Graduation", S(u"G1")}, {u"Description", S(u"Sveinspróf")},
                   {u"Alias", S(u"Sveinn")}});
    InsertRowInto(tables::ORInstitutionTable(*database),
                  {{u"Number", S(u"S1")}, {u"Name", S(u"Iðnskólinn")},
                   {u"CountryCode", S(u"IS")}, {u"Address1", S(u"Skólavegi 1")},
                   {u"Connection", S(u"Aðildarskóli")}});
  }
  // Each call makes a table object of its own, owned by the caller, so a test can write through
  // one and read back through another with different fields switched on.
  std::unique_ptr<TTableORMemEducation> Open() {
    return database->Factory<TTableORMemEducation>();
  }
};

// The expected texts are put together from the fields' display labels, so a changed label does not
// break the test but a changed wording does.
TEST_F(MemberEducation, RowsAreCheckedForTheMemberDatesCourseAndGraduation) {
  auto rows = Open();
  const auto label = [&](const char16_t* field) { return rows->vqFieldByName(field)->DisplayLabel(); };
  // A missing start date is reported for M1 but not for the unknown X9, so a failed member check
  // keeps the date check from adding its message. An end equal to the start passes, while 2
  // January to 1 January is refused. Unknown course and graduation codes do not stop each other:
  // both messages come, the course first.
  const struct Case {
    const char* what;
    std::initializer_list<std::pair<const char16_t*, Variant>> values;
    std::vector<String> expected;
  } cases[] = {
      {"a number that is no member, without dates, gets the member message only",
       {{u"Member", S(u"X9")}},
       {label(u"Member") + u" \"X9\" er ekki til."}},
      {"no start date", {{u"Member", S(u"M1")}}, {u"\"" + label(u"DateFrom") + u"\" þarf að fylla út."}},
      {"an open end", {{u"Member", S(u"M1")}, {u"DateFrom", EducationDate(2020, 1, 1)}}, {}},
      {"an end on the start",
       {{u"Member", S(u"M1")},
        {u"DateFrom", EducationDate(2020, 1, 1)},
        {u"DateTo", EducationDate(2020, 1, 1)}},
       {}},
      {"an end before the start",
       {{u"Member", S(u"M1")},
        {u"DateFrom", EducationDate(2020, 1, 2)},
        {u"DateTo", EducationDate(2020, 1, 1)}},
       {u"\"" + label(u"DateFrom") + u"\" má ekki vera stærri en \"" + label(u"DateTo") + u"\""}},
      {"a known course and graduation",
       {{u"Member", S(u"M1")}, {u"DateFrom", EducationDate(2020, 1, 1)}, {u"Course", S(u"C1")},
        {u"Graduation", S(u"G1")}},
       {}},
      {"a course and a graduation that do not exist: two errors in one raise",
       {{u"Member", S(u"M1")}, {u"DateFrom", EducationDate(2020, 1, 1)}, {u"Course", S(u"C9")},
        {u"Graduation", S(u"G9")}},
       {label(u"Course") + u" \"C9\" er ekki til.", label(u"Graduation") + u" \"G9\" er ekki til."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rows->Insert();
    for (const auto& [name, value] : c.values) rows->vqFieldByName(name)->SetAsVariant(value);
    // The whole list is compared, so the number and order of the messages count too, and an empty
    // list means that the row is accepted.
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *rows).text), c.expected);
    // Without the Cancel the next case would start with this row's insert still open in the shared
    // table object.
    rows->Cancel();
  }
}

TEST_F(MemberEducation, NumbersBringNamesAndCodesBringTheirDescriptions) {
  auto rows = Open();
  ORMemberEducationHistoryObject& row = *rows->Obj();
  rows->Insert();
  // The name is typed before any number is set, so the check below can tell a name left alone from
  // one that an unknown number has blanked.
  row.MasterName()->SetAsString(u"Handskrifað");
  row.MasterSSNumber()->SetAsString(u"0000000000");
  EXPECT_EQ(row.MasterName()->GetAsString(), u"Handskrifað") << "no customer: the name stays";
  // Setting the number does the look-up at once: the names are read back before any post, and the
  // one typed by hand is replaced because this number has a customer.
  row.MasterSSNumber()->SetAsString(u"5501012345");
  row.CompanySSNumber()->SetAsString(u"5501012345");
  EXPECT_EQ(row.MasterName()->GetAsString(), u"Skólinn hf.");
  EXPECT_EQ(row.CompanyName()->GetAsString(), u"Skólinn hf.");
  rows->Cancel();

  // The descriptions are read through a second table object, so this row has to be stored and not
  // merely entered.
  InsertRowInto(*rows, {{u"Member", S(u"M1")}, {u"DateFrom", EducationDate(2020, 1, 1)},
                        {u"Course", S(u"C1")}, {u"Graduation", S(u"G1")},
                        {u"Institution", S(u"S1")}});
  // The values are those the constructor stored under C1, G1 and S1; the row itself holds nothing
  // but the codes.
  const struct {
    const char16_t* field;
    const char16_t* label;
    const char16_t* value;
  } shown[] = {{u"CourseDesc", u"Námslýsing", u"Rafvirkjun"},
               {u"GraduationDesc", u"Útskriftarlýsing", u"Sveinspróf"},
               {u"GraduationAlias", u"Útskrift - samheiti", u"Sveinn"},
               {u"InstitutionDesc", u"Skóli - Nafn", u"Iðnskólinn"},
               {u"InstitutionCountry", u"Skóli - Land", u"IS"},
               {u"InstitutionAddress1", u"Skóli - Heimili", u"Skólavegi 1"},
               {u"InstitutionConnection", u"Skóli - tengsl", u"Aðildarskóli"}};
  auto shownRows = Open();
  // The description fields are switched on before First, so that the row is read with them active.
  for (const auto& s : shown) shownRows->vqFieldByName(s.field, true)->SetActive(true);
  shownRows->First();
  for (const auto& s : shown) {
    TvqField* field = shownRows->vqFieldByName(s.field, true);
    EXPECT_EQ(field->DisplayLabel(), s.label) << ToUtf8(s.field);
    EXPECT_EQ(field->GetAsString(), s.value) << ToUtf8(s.field);
  }
  // The loop builds the names Grade1 to Grade10; each of these fields must be hidden and keep one
  // decimal.
  for (int grade = 1; grade <= 10; ++grade) {
    TvqField* field = shownRows->vqFieldByName(u"Grade" + IntToStr(grade));
    EXPECT_FALSE(field->VisibleSystemState()) << grade;
    EXPECT_EQ(field->Decimals, 1) << grade;
  }
}

TEST_F(MemberEducation, ARowShowsTheEndOfTheMembersLastDuesLine) {
  InsertRowInto(*Open(), {{u"Member", S(u"M1")}, {u"DateFrom", EducationDate(2020, 1, 1)}});
  auto rows = Open();
  rows->First();
  // The line names the member as the row stores it.
  const String member = rows->Obj()->Member()->GetAsString();
  int32_t sequence = 0;
  // Both lines share head 1, so the rising sequence number tells them apart. The second one ends
  // on 31 December 2025, which is the day the row has to show rather than 30 June.
  for (const auto& [from, to] : {std::pair{PackDateRec(2025, 1, 1), PackDateRec(2025, 6, 30)},
                                 std::pair{PackDateRec(2025, 7, 1), PackDateRec(2025, 12, 31)}}) {
    InsertRowInto(tables::ORJournalLineTable(*database),
                  {{u"HeadId", I(1)}, {u"SequenceNumber", I(++sequence)},
                   {u"Supporter", Variant::Str(member)}, {u"DateFrom", Variant::UInt32(from)},
                   {u"DateTo", Variant::UInt32(to)}});
  }
  // A new table object is opened once the lines are stored, and its field is switched on before
  // the row is read, so the value cannot stem from an earlier read.
  auto shown = Open();
  TvqField* lastDateTo = shown->vqFieldByName(u"LastORDateTo", true);
  lastDateTo->SetActive(true);
  shown->First();
  EXPECT_EQ(lastDateTo->GetAsDate(), PackDateRec(2025, 12, 31));
}

TEST_F(MemberEducation, ADeletedRowTakesItsMiscValuesAlong) {
  auto rows = Open();
  // InsertRowInto returns the new record id, which the misc rows below use to point at their
  // owner.
  const int32_t gone =
      InsertRowInto(*rows, {{u"Member", S(u"M1")}, {u"DateFrom", EducationDate(2020, 1, 1)}});
  const int32_t kept =
      InsertRowInto(*rows, {{u"Member", S(u"M1")}, {u"DateFrom", EducationDate(2021, 1, 1)}});
  TvqTable& misc = tables::GeMiscTable(*database);
  // The first two rows belong to the deleted record and must both go, so removing a single match
  // is not enough. The third belongs to the other education row. The fourth carries the deleted
  // row's record id under another table id, so it survives only if the delete matches on both.
  for (const auto& [tableId, recordId] : {std::pair{IDTABLEORMEMEDUCATION, gone},
                                          std::pair{IDTABLEORMEMEDUCATION, gone},
                                          std::pair{IDTABLEORMEMEDUCATION, kept},
                                          std::pair{IDTABLEORMEMCAREER, gone}}) {
    InsertRowInto(misc, {{u"TableId", I(tableId)}, {u"HeadRecordId", I(recordId)}});
  }
  // The table still stands on the row inserted last, the one to keep, so the other has to be
  // sought by its record id in index 0 before the delete.
  rows->SetIndexNumber(0);
  ASSERT_TRUE(rows->Findkey({I(gone)}));
  rows->Delete();
  // The misc table object was filled before the delete, so it is refreshed before its rows are
  // read.
  misc.Refresh();
  String left;
  for (misc.First(); !misc.Eof(); misc.Next()) {
    // Record ids are not known beforehand, so each row is written as its table id and then 0 for
    // the deleted record's id or 1 for another. "10582/1" is thus the kept education row's value
    // and "10580/0" the career value that shares the deleted id.
    left += misc.vqFieldByName(u"TableId")->GetAsString() + u"/" +
            IntToStr(misc.vqFieldByName(u"HeadRecordId")->GetAsInteger() == gone ? 0 : 1) + u" ";
  }
  EXPECT_EQ(left, u"10582/1 10580/0 ");
}

}  // namespace
}  // namespace brennic::test
