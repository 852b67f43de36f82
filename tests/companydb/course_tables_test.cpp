// The course catalogue: a new course's defaults, its extra texts in the memo store, its delete
// with everything keyed by it, the weekday slot labels, the checks of courses and students.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/em/course_tables.h"
#include "tables/ge/ge_memo_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The first of five consecutive memo ids: the extra description is 200 and the extra texts 1 to 4
// are 201 to 204.
constexpr int32_t kExtraDescMemo = 200;

// Company ALFA with a seminar booking type SEM, semester group V26 and item KURS.
class Courses : public PlannedCompanyTest {
 protected:
  // Adds no rows. The tests put in the booking types, groups and items they need, which lets the
  // first one begin without a seminar type.
  Courses()
      : PlannedCompanyTest({u"EMCOURSE", u"EMCOUMAT", u"EMCOUSEM", u"EMCOUSTU", u"GEMEMO",
                            u"EMBOTYPE", u"EMLOCAT", u"INITEMS", u"GEGROUPS", u"GEEMPL",
                            u"USERS", u"CURHEADS", u"CURLINES", u"INBARCOD", u"GEPERSON"}) {}
  // Rows added this way are not held to the checks of the course tables: a later test uses it to
  // add material for a course ANN that does not exist.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // Booking type 1 marks SEM as the seminar type, the one a newly inserted course takes as its
  // default.
  void AddSeminarType() {
    Add(IDTABLEEMBOOKINGTYPE, {{u"Code", S(u"SEM")}, {u"BookingType", I(1)}});
  }
  // A course with the extra texts given (empty ones left out), posted through its class.
  int32_t AddCourse(const char16_t* number, std::vector<String> texts = {}) {
    auto courses = database->Factory<TTableEMCourses>();
    courses->Insert();
    courses->Obj()->Courses()->SetAsString(number);
    // The position in the list decides the memo: texts[0] goes to 200, texts[1] to 201 and so on.
    // More than five texts would run past the ids that Memos reads.
    for (size_t i = 0; i < texts.size(); ++i) Extra(*courses, i)->SetAsString(texts[i]);
    courses->Post();
    // The record id is needed because memos and students are keyed by it, whereas material and
    // semesters are keyed by the course number.
    return courses->RecordId()->GetAsInteger();
  }
  // Joins the description and the numbered texts into one range from 0, so loops can treat the
  // five alike.
  static TvqField* Extra(TTableEMCourses& courses, size_t i) {
    return i == 0 ? courses.ExtraDesc() : courses.ExtraText(i);
  }
  // A memo that does not exist reads as an empty string, and a stored one comes back with a line
  // break after it: "Einn" reads as "Einn\r\n". Use HasGeMemo to tell a missing memo from an empty
  // one.
  String Memo(int32_t course, int32_t memoId) {
    return database->GetGeMemo(IDTABLEEMCOURSES, course, memoId, 0);
  }
  std::vector<String> Memos(int32_t course) {
    std::vector<String> texts;
    for (int32_t id = kExtraDescMemo; id < kExtraDescMemo + 5; ++id) texts.push_back(Memo(course, id));
    return texts;
  }
  int RowCount(int32_t tableId) {
    auto rows = database->Factory(tableId, u"COMPANY");
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) ++count;
    return count;
  }
};

TEST_F(Courses, ANewCourseIsActiveWithTheSeminarBookingTypeOrFailsWithoutOne) {
  // The pass without a seminar type has to come first, as the type added in the second pass stays
  // in the table.
  for (const bool seminarType : {false, true}) {
    SCOPED_TRACE(seminarType);
    if (seminarType) AddSeminarType();
    auto courses = database->Factory<TTableEMCourses>();
    courses->Insert();
    EXPECT_TRUE(courses->Obj()->Active()->GetAsBoolean());
    EXPECT_EQ(courses->Obj()->BookingType()->GetAsString(), seminarType ? u"SEM" : u"");
    // With the number filled in, the missing booking type is the only thing left to report.
    courses->Obj()->Courses()->SetAsString(u"NAM");
    const std::vector<String> expected =
        seminarType ? std::vector<String>{}
                    : std::vector<String>{u"Engin bókunartegund uppsett fyrir námskeið."};
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *courses).text), expected);
    // The validation runs on the open insert without posting it, and Cancel drops the row so
    // nothing is stored.
    courses->Cancel();
  }
}

TEST_F(Courses, ACourseIsRefusedForAMissingNumberAndUnknownCodesNamingTheLastField) {
  AddSeminarType();
  Add(IDTABLEEMLOCATION, {{u"LocationId", I(5)}});
  Add(IDTABLEINITEMS, {{u"ItemCode", S(u"KURS")}});
  const struct Case {
    const char16_t *number, *location, *item, *bookingType;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {u"NAM", u"", u"", u"SEM", {}, u""},
      {u"NAM", u"5", u"KURS", u"SEM", {}, u""},
      {u"", u"", u"", u"SEM", {u"Skrá þarf inn námskeið"}, u"Courses"},
      {u"NAM", u"6", u"", u"SEM", {u"Staðsetning er ekki til."}, u"LocationId"},
      {u"NAM", u"", u"ENGIN", u"SEM", {u"Vörunúmer er ekki til."}, u"ItemCode"},
      {u"NAM", u"", u"", u"XX", {u"Bókunartegund XX er ekki til."}, u"BookingType"},
      {u"", u"", u"ENGIN", u"SEM",
       {u"Skrá þarf inn námskeið", u"Vörunúmer er ekki til."}, u"ItemCode"},
  };
  auto courses = database->Factory<TTableEMCourses>();
  // The checks do not stop at the first error. A course with no number and the unknown item ENGIN
  // gives both messages, and the focus moves on from Courses to ItemCode. An empty location or
  // item is accepted; only a code that is filled in must exist.
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.number) + "/" + ToUtf8(c.location) + "/" + ToUtf8(c.item));
    courses->Insert();
    courses->Obj()->Courses()->SetAsString(c.number);
    courses->Obj()->LocationId()->SetAsString(c.location);
    courses->Obj()->ItemCode()->SetAsString(c.item);
    courses->Obj()->BookingType()->SetAsString(c.bookingType);
    ExpectCollected(*database, *courses, c.messages, c.focus);
    // One table serves all the cases, so the insert is given up before the next case starts its
    // own.
    courses->Cancel();
  }
}

TEST_F(Courses, OnlyTheEditedExtraTextsAreWrittenAndAnEmptyOneRemovesItsMemo) {
  AddSeminarType();
  const int32_t course = AddCourse(u"NAM", {u"Lýsing", u"Einn", u"Tveir", u"Þrír", u"Fjórir"});
  ASSERT_EQ(Memos(course), (std::vector<String>{u"Lýsing\r\n", u"Einn\r\n", u"Tveir\r\n",
                                                u"Þrír\r\n", u"Fjórir\r\n"}));
  auto courses = database->Factory<TTableEMCourses>();
  // The extra fields are activated before the course is found, so their texts are loaded along
  // with the record.
  for (size_t i = 0; i < TTableEMCourses::kExtraTextCount; ++i) Extra(*courses, i)->SetActive(true);
  // Index 1 finds a course by its number; the memos are then reached by its record id.
  courses->SetIndexNumber(1);
  ASSERT_TRUE(courses->Findkey({S(u"NAM")}));
  EXPECT_EQ(courses->ExtraText(3)->GetAsString(), u"Þrír");
  // Changed behind the table: a post that did not edit the text must not write it back.
  database->InsertUpdateGeMemo(IDTABLEEMCOURSES, course, 201, 0, u"Annar", 1, database.get());
  courses->Edit();
  courses->ExtraText(2)->SetAsString(u"");
  courses->Post();
  // Memo 201 keeps "Annar" although the table had loaded "Einn", which shows that the post skipped
  // the text nobody edited. Only 202 was edited, and it is gone.
  EXPECT_EQ(Memos(course), (std::vector<String>{u"Lýsing\r\n", u"Annar\r\n", u"", u"Þrír\r\n",
                                                u"Fjórir\r\n"}));
  // The empty text above would look the same for a memo stored blank, so this checks that the row
  // itself was removed.
  EXPECT_FALSE(database->HasGeMemo(IDTABLEEMCOURSES, course, 202, 0));
}

// A memo store that refuses to write the course's fourth text.
class MemosRefusingText3 : public TTableGEMemo {
 protected:
  void InternalPost() override {
    // The check comes before the inherited post, so 203 is never written while the course's other
    // memos are stored as usual.
    if (vqFieldByName(u"MiscId")->GetAsInteger() == 203) throw Exception(u"memo 203 refused");
    TTableGEMemo::InternalPost();
  }
};

TEST_F(Courses, AMemoWriteThatFailsLeavesTheCourseAndItsMemosAsTheyWere) {
  AddSeminarType();
  const int32_t course = AddCourse(u"NAM", {u"Lýsing", u"Einn"});
  const std::vector<String> before = Memos(course);
  // Registering under the same table id replaces the class for memo tables made from now on, in
  // whatever database. That is why it must be put back afterwards.
  RegisterTableClass({u"_TTableGEMemo", IDTABLEGEMEMO,
                      [] { return static_cast<TvqTable*>(new MemosRefusingText3()); }});
  struct Restore {
    // Done in a destructor so that the standard classes return even when an ASSERT leaves the test
    // early; later tests in the same run would otherwise get the refusing memo store.
    ~Restore() { RegisterTableClasses(); }
  } restore;
  // A database of its own, opened after the registration on the same folders, so its memo table is
  // made from the replacing class. It is declared after restore and is therefore destroyed before
  // the classes are put back.
  auto company = std::make_unique<TvqDefaultDatabase>();
  company->LogOn(installation.TableDefinitionFolder(), installation.DataFolder(), u"Admin",
                 u"ALFA", u"IS", u"", nullptr, u"");
  {
    // The inner block ends the table's life before company.reset(), because the table works on
    // that database.
    TTableEMCourses courses;
    courses.SetDatabase(company.get());
    courses.Open();
    courses.SetIndexNumber(1);
    ASSERT_TRUE(courses.Findkey({S(u"NAM")}));
    courses.Edit();
    courses.Obj()->Description()->SetAsString(u"Nýtt heiti");
    // The edit touches the course row, an existing memo and a new one. Only 203 is refused, so the
    // other two changes show whether the whole post is undone.
    courses.ExtraDesc()->SetAsString(u"Ný lýsing");
    courses.ExtraText(3)->SetAsString(u"Þrír");
    EXPECT_NE(RaisedMessage([&] { courses.Post(); }).find(u"memo 203 refused"), String::npos);
    courses.Cancel();
  }
  // The second database is closed first, and the result is then read through the fixture's own
  // database with a newly made table.
  company.reset();
  auto courses = database->Factory<TTableEMCourses>();
  courses->SetIndexNumber(1);
  ASSERT_TRUE(courses->Findkey({S(u"NAM")}));
  // AddCourse sets no description, so empty is the state from before the edit.
  EXPECT_EQ(courses->Obj()->Description()->GetAsString(), u"");
  EXPECT_EQ(Memos(course), before);
}

TEST_F(Courses, ADeletedCourseTakesItsMaterialSemestersMemosAndStudentsButNoOtherCourses) {
  AddSeminarType();
  const int32_t gone = AddCourse(u"NAM", {u"Lýsing", u"", u"Tveir"});
  const int32_t kept = AddCourse(u"ANN", {u"Önnur"});
  // Material and semesters refer to the course by number and students by record id, as the two
  // loops show. A delete has to use the right key for each table.
  for (const char16_t* course : {u"NAM", u"ANN"}) {
    Add(IDTABLEEMCOURSEMATERIAL, {{u"Course", S(course)}, {u"Group", S(u"V26")}});
    Add(IDTABLEEMCOURSEMATERIAL, {{u"Course", S(course)}, {u"Group", S(u"H26")}});
    Add(IDTABLEEMCOURSESEMESTER, {{u"Course", S(course)}, {u"Group", S(u"V26")}});
  }
  for (const int32_t course : {gone, kept}) {
    Add(IDTABLEEMCOURSESTUDENTS, {{u"Course", I(course)}, {u"Student", S(u"100")}});
    Add(IDTABLEEMCOURSESTUDENTS, {{u"Course", I(course)}, {u"Student", S(u"200")}});
  }
  auto courses = database->Factory<TTableEMCourses>();
  courses->SetIndexNumber(1);
  ASSERT_TRUE(courses->Findkey({S(u"NAM")}));
  courses->Delete();

  // Five empty texts: memos 200 and 202 were removed, and the others never held a text.
  EXPECT_EQ(Memos(gone), std::vector<String>(5));
  EXPECT_EQ(Memo(kept, kExtraDescMemo), u"Önnur\r\n");
  const struct {
    int32_t tableId;
    const char16_t* field;
    Variant kept;
    int count;
  } remaining[] = {
      {IDTABLEEMCOURSEMATERIAL, u"Course", S(u"ANN"), 2},
      {IDTABLEEMCOURSESEMESTER, u"Course", S(u"ANN"), 1},
      {IDTABLEEMCOURSESTUDENTS, u"Course", I(kept), 2},
  };
  for (const auto& r : remaining) {
    SCOPED_TRACE(r.tableId);
    auto rows = database->Factory(r.tableId, u"COMPANY");
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      // Compared as text because Course is a string in two of the tables and an integer in the
      // student table. A row of the deleted course fails here, and a lost row of ANN fails at the
      // count.
      EXPECT_EQ(rows->vqFieldByName(r.field)->GetAsString(), r.kept.AsString());
      ++count;
    }
    EXPECT_EQ(count, r.count);
  }
}

TEST_F(Courses, TheWeeklySlotsRunFromSundayToSaturday) {
  auto courses = database->Factory<TTableEMCourses>();
  const struct {
    int day;
    const char16_t *from, *to;
  } cases[] = {{1, u"Sun. frá", u"Sun. til"}, {2, u"Mán. frá", u"Mán. til"},
               {7, u"Lau. frá", u"Lau. til"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    // An ASSERT, since the lines after it use the pointer.
    ASSERT_NE(courses->GetTimeFromFields(c.day), nullptr);
    EXPECT_EQ(courses->GetTimeFromFields(c.day)->FieldName(), u"TimeFrom" + IntToStr(c.day));
    EXPECT_EQ(courses->GetTimeFromFields(c.day)->DisplayLabel(), c.from);
    EXPECT_EQ(courses->GetTimeToFields(c.day)->DisplayLabel(), c.to);
  }
  // The days run from 1 to 7, and a day outside them gives a null pointer instead of an error, so
  // a caller has to check before using the field.
  for (const int outside : {0, 8}) {
    EXPECT_EQ(courses->GetTimeFromFields(outside), nullptr);
    EXPECT_EQ(courses->GetTimeToFields(outside), nullptr);
  }
}

TEST_F(Courses, AStudentIsOnACourseOnceAndItsOwnRowPostsUnchanged) {
  auto students = database->Factory<TTableEMCourseStudents>();
  const struct Case {
    int32_t course;
    const char16_t* student;
    const char16_t* refusal;
  } cases[] = {
      {7, u"100", nullptr},
      {7, u"200", nullptr},
      {8, u"100", nullptr},
      {7, u"100", u"Nemandi er nú þegar í þessum áfanga"},
      {0, u"300", u"Áfangi má ekki vera tóm."},
      {7, u"", u"Nemandi má ekki vera tóm."},
  };
  // It is the pair that must be unique: 7/200 and 8/100 each share one half with 7/100 and are
  // accepted, but a second 7/100 is refused. Course 0 counts as empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.course << " " << ToUtf8(c.student));
    students->Insert();
    students->Obj()->Course()->SetAsInteger(c.course);
    students->Obj()->Student()->SetAsString(c.student);
    // The table checks every post itself.
    const String raised = RaisedMessage([&] { students->Post(); });
    if (c.refusal == nullptr) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    // A refused post leaves the insert open, so it must be cancelled before the next case inserts.
    // An accepted one has already closed it.
    if (c.refusal != nullptr) students->Cancel();
  }
  // The three accepted pairs and nothing from the three refusals.
  EXPECT_EQ(RowCount(IDTABLEEMCOURSESTUDENTS), 3);
  students->SetIndexNumber(1);
  ASSERT_TRUE(students->Findkey({I(7), S(u"200")}));
  students->Edit();
  // Only the result changes, so the duplicate check meets this very row under 7/200 and must not
  // take it for a second enrolment.
  students->Obj()->Result()->SetAsString(u"Staðið");
  EXPECT_EQ(RaisedMessage([&] { students->Post(); }), kNothingRaised);
  EXPECT_EQ(students->Obj()->Student()->GetAsString(), u"200");
  EXPECT_EQ(students->Obj()->Result()->GetAsString(), u"Staðið");
}

TEST_F(Courses, MaterialAndSemesterRowsNeedAKnownCourseAndSemesterNamingTheLastField) {
  AddCourse(u"NAM");
  // Group type 21 is what makes V26 a semester. H26 exists as well but with type 20, so a check by
  // name alone would wrongly accept it.
  Add(IDTABLEGEGROUPS, {{u"GroupType", I(21)}, {u"Group", S(u"V26")}});
  Add(IDTABLEGEGROUPS, {{u"GroupType", I(20)}, {u"Group", S(u"H26")}});
  Add(IDTABLEINITEMS, {{u"ItemCode", S(u"BOK")}});
  const struct Case {
    const char16_t *course, *semester, *item;
    std::vector<String> material;
    std::vector<String> semesters;
    const char16_t* focus;
  } cases[] = {
      {u"NAM", u"V26", u"BOK", {}, {}, u""},
      {u"", u"V26", u"BOK", {u"Skrá þarf inn námskeið"}, {u"Skrá þarf inn námskeið"}, u"Course"},
      {u"ANN", u"V26", u"BOK", {u"Námskeið er ekki til."}, {u"Námskeið er ekki til."}, u"Course"},
      {u"NAM", u"", u"BOK", {u"Skrá þarf inn misseri."}, {u"Skrá þarf inn misseri."}, u"Group"},
      // A group of another type is no semester.
      {u"NAM", u"H26", u"BOK", {u"Misseri er ekki til."}, {u"Misseri er ekki til."}, u"Group"},
      {u"", u"H26", u"", {u"Skrá þarf inn námskeið", u"Misseri er ekki til.",
                          u"Verður að slá inn vörunúmer."},
       {u"Skrá þarf inn námskeið", u"Misseri er ekki til."}, u"ItemCode"},
      {u"NAM", u"V26", u"ENGIN", {u"Vörunúmer er ekki til."}, {}, u"ItemCode"},
  };
  auto material = database->Factory<TTableEMCourseMaterial>();
  auto semesters = database->Factory<TTableEMCourseSemester>();
  // The same course and semester go to both tables, and the item only to the material. With course
  // "", semester H26 and item "", the material gives three messages in that order with the focus
  // on ItemCode, and the semester row gives the first two.
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.course) + "/" + ToUtf8(c.semester) + "/" + ToUtf8(c.item));
    material->Insert();
    material->Obj()->Course()->SetAsString(c.course);
    material->Obj()->Group()->SetAsString(c.semester);
    material->Obj()->ItemCode()->SetAsString(c.item);
    ExpectCollected(*database, *material, c.material, c.focus);
    material->Cancel();
    semesters->Insert();
    semesters->Obj()->Course()->SetAsString(c.course);
    semesters->Obj()->Group()->SetAsString(c.semester);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *semesters).text), c.semesters);
    semesters->Cancel();
  }
}

TEST_F(Courses, AMaterialRowShowsItsCoursesSemesterFactsWhenTheyExist) {
  auto courses = database->Factory<TTableEMCourses>();
  courses->Insert();
  courses->Obj()->Courses()->SetAsString(u"NAM");
  courses->Obj()->Description()->SetAsString(u"Námskeið í C");
  courses->Obj()->Supervisor()->SetAsString(u"E1");
  courses->Post();
  // Tala1 holds the semester's start date as a number, and the material row shows it as
  // CourseDateFrom.
  Add(IDTABLEGEGROUPS, {{u"GroupType", I(21)}, {u"Group", S(u"V26")},
                        {u"Tala1", Variant::Double(EncodeDate(2026, 1, 12))}});
  Add(IDTABLEEMCOURSESEMESTER, {{u"Course", S(u"NAM")}, {u"Group", S(u"V26")},
                                {u"Participants", I(14)}});
  // The first pair has both a course and a semester, the second lacks the semester and the third
  // the course, so each source of the shown values is missing once.
  for (const auto& [course, semester] : {std::pair{u"NAM", u"V26"}, std::pair{u"NAM", u"H26"},
                                         std::pair{u"ANN", u"V26"}}) {
    Add(IDTABLEEMCOURSEMATERIAL, {{u"Course", S(course)}, {u"Group", S(semester)}});
  }
  const struct {
    const char16_t *course, *semester, *description, *supervisor;
    int32_t students;
    TDateTime from;
  } expected[] = {
      {u"NAM", u"V26", u"Námskeið í C", u"E1", 14, EncodeDate(2026, 1, 12)},
      {u"NAM", u"H26", u"Námskeið í C", u"E1", 0, 0},
      {u"ANN", u"V26", u"", u"", 0, EncodeDate(2026, 1, 12)},
  };
  auto material = database->Factory<TTableEMCourseMaterial>();
  // These fields are activated before First so that they are filled for the rows read.
  for (TvqField* field : {material->CourseDescription(), material->SupervisorNumber(),
                          material->SupervisorName()}) {
    field->SetActive(true);
  }
  material->First();
  // The rows are expected in the order they were added. NAM/H26 keeps the course's facts but has
  // no students or date; ANN/V26 has the date, which comes from the group alone, but no
  // description, supervisor or students, as the 14 belong to NAM and V26 together.
  for (const auto& e : expected) {
    SCOPED_TRACE(ToUtf8(e.course) + "/" + ToUtf8(e.semester));
    // Stops the test if rows are missing, before the checks below read fields past the end.
    ASSERT_FALSE(material->Eof());
    EXPECT_EQ(material->Obj()->Course()->GetAsString(), e.course);
    EXPECT_EQ(material->CourseDescription()->GetAsString(), e.description);
    EXPECT_EQ(material->SupervisorNumber()->GetAsString(), e.supervisor);
    EXPECT_EQ(material->Students()->GetAsInteger(), e.students);
    EXPECT_EQ(material->CourseDateFrom()->GetAsDateTime(), e.from);
    material->Next();
  }
}

}  // namespace
}  // namespace brennic::test
