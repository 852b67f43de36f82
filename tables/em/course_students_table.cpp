/*
 * Holds the enrolment of students on courses, each row pairing a course record id with a student
 * code. Two display names are added as calculated fields, bound in DoCreateFields and filled in
 * DoLookupFields. A post validates first, which refuses a missing course or student and a pair
 * that is already stored. For that last test the table opens a second instance of its own class,
 * keeps it in fPairLookup for later posts and frees it in the destructor.
 */
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/em/course_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kStudentsViewCourses = 11375;
constexpr int32_t kStudentsByCourseAndStudent = 1;

}  // namespace

TTableEMCourseStudents::TTableEMCourseStudents()
    : TBoundTable(u"COMPANY", IDTABLEEMCOURSESTUDENTS) {}

TTableEMCourseStudents::~TTableEMCourseStudents() {
  // A database being destroyed frees its tables itself, so a delete here would free the lookup
  // twice. With no database at all it is deleted here.
  if (fPairLookup != nullptr && !(Database() != nullptr && Database()->Destroying())) {
    delete fPairLookup;
  }
}

void TTableEMCourseStudents::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"SchoolName", FormatCatalogMessage(u"Nafn skóla", {}, 3048093), ftString, 31,
                 nullptr, false, 0, 0);
  AddLookupField(u"StudentName", FormatCatalogMessage(u"Nafn nemanda", {}, 3048094), ftString,
                 31, nullptr, false, 0, 0);
}

void TTableEMCourseStudents::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Course()->FieldOptions = foLookup;
  fSchoolName = vqFieldByName(u"SchoolName", true);
  fStudentName = vqFieldByName(u"StudentName", true);
  if (fSchoolName != nullptr) {
    fSchoolName->SetDisplayLabel(FormatCatalogMessage(u"Nafn skóla", {}, 3048095));
  }
  if (fStudentName != nullptr) {
    fStudentName->SetDisplayLabel(FormatCatalogMessage(u"Nafn nemanda", {}, 3048096));
  }
}

void TTableEMCourseStudents::InternalOpen() {
  TBoundTable::InternalOpen();
  Obj()->Course()->Viewid = kStudentsViewCourses;
}

void TTableEMCourseStudents::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fStudentName != nullptr && fStudentName->Active()) {
    fStudentName->SetAsString(company.ORMemberName(Obj()->Student()->GetAsString()));
  }
  // The name comes from the course's ExtraDesc, read off the current row of the database's course
  // table once the course is known to exist. An unknown course leaves the field untouched.
  if (fSchoolName != nullptr && fSchoolName->Active() &&
      company.EMCourseExists(Obj()->Course()->GetAsInteger(), false)) {
    auto* courses = dynamic_cast<TTableEMCourses*>(&tables::EMCoursesTable(company));
    if (courses != nullptr && courses->ExtraDesc() != nullptr) {
      fSchoolName->SetAsString(courses->ExtraDesc()->GetAsString());
    }
  }
}

void TTableEMCourseStudents::InternalPost() {
  // A failure raises here, before the row is written.
  Validate(nullptr);
  TBoundTable::InternalPost();
}

void TTableEMCourseStudents::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqField* courseField = Obj()->Course();
  const int32_t course = courseField->GetAsInteger();
  const String student = Obj()->Student()->GetAsString();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  if (course == 0) messages.Fail(u"Áfangi má ekki vera tóm.", 3048097, courseField);
  if (student.empty()) {
    messages.Fail(u"Nemandi má ekki vera tóm.", 3048098, Obj()->Student());
  } else if (course != 0) {
    // Reached only with both halves of the pair given, since half a key could not show a
    // duplicate.
    TTableEMCourseStudents& pairs = *OpenTableForDatabase(Database(), fPairLookup, true);
    pairs.SetIndexNumber(kStudentsByCourseAndStudent);
    // A hit on the row itself is no duplicate: saving row 7 again finds row 7 and passes, while
    // finding row 5 for the same course and student fails.
    if (pairs.Findkey({Variant::Integer(course), Variant::Str(student)}) &&
        pairs.RecordId()->GetAsInteger() != RecordId()->GetAsInteger()) {
      messages.Fail(u"Nemandi er nú þegar í þessum áfanga", 3048099, courseField);
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
