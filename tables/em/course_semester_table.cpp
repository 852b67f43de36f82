/*
 * Binds the company's course semester rows, sets the lookup views of their group and course codes
 * and hands their checks to the rules shared with the material rows.
 */
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/em/course_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kSemesterViewGroups = 10336;
constexpr int32_t kSemesterViewCourses = 11375;

}  // namespace

TTableEMCourseSemester::TTableEMCourseSemester()
    : TBoundTable(u"COMPANY", IDTABLEEMCOURSESEMESTER) {}

void TTableEMCourseSemester::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Group()->Viewid = kSemesterViewGroups;
  Obj()->Course()->Viewid = kSemesterViewCourses;
}

void TTableEMCourseSemester::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  // Group is passed as the semester code. The four ids follow the field order courseMissing,
  // courseUnknown, semesterMissing, semesterUnknown.
  ValidateCourseAndSemester(*this, messages, Obj()->Course(), Obj()->Group(),
                            {3042466, 3042467, 3042468, 3042469});
  messages.RaiseIfAny();
}

}  // namespace brennic
