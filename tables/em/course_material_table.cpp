/*
 * Sets up, fills and checks the course material rows, each tying an item to a course and a
 * semester. The calculated fields are declared from one table of rows, then found again by name
 * and kept as pointers when the record fields are created. The look-up step fills them from the
 * company database's own tables, and validation tests the three keys against the same database.
 * The course and semester check is a free function that takes its message ids from the caller.
 */
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/cr/crm_person.h"
#include "tables/em/course_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kMaterialViewItems = 9216;
constexpr int32_t kMaterialViewCourses = 11375;
constexpr int32_t kMaterialViewGroups = 10336;
// Serves as the sub-view of the semester field, in the semester check and in the start date
// look-up; all three must use the same group type, or a semester picked from the list could fail
// validation.
constexpr int32_t kMaterialSemesterGroupType = 21;

struct MaterialCalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
};
// DoCreateFields finds these fields by the same name strings, so a name changed here must be
// changed there too.
constexpr MaterialCalcField kMaterialCalcFields[] = {
    {u"CourseDescription", ftString, 51, u"Námskeiðslýsing", 3041427},
    {u"Students", ftInteger, 4, u"Fjöldi á námskeiði", 3042455},
    {u"SupervisorNumber", ftString, 13, u"Númer umsj.manns", 3041428},
    {u"SupervisorName", ftString, 51, u"Nafn umsj.manns", 3041429},
    {u"SupervisorPhone", ftString, 21, u"Sími umsj.manns.", 3041430},
    {u"SupervisorEmail", ftString, 101, u"Netfang umsj.manns.", 3041431},
    {u"CourseDateFrom", ftDate, 8, u"Dagsetning frá.", 3043724},
};

bool MaterialFieldActive(const TvqField* field) { return field != nullptr && field->Active(); }

}  // namespace

// Only collects failures; the caller must raise them. Each field yields at most one message,
// missing or unknown, and both fields are tested: an empty course with an unknown semester gives
// two.
void ValidateCourseAndSemester(TvqTable& table, TValidationMessages& messages, TvqField* course,
                               TvqField* semester, const TCourseSemesterMessageIds& ids) {
  TvqDefaultDatabase& company = DefaultDatabase(table);
  const String courseNumber = course->GetAsString();
  const String semesterCode = semester->GetAsString();
  if (courseNumber.empty()) {
    messages.Fail(u"Skrá þarf inn námskeið", ids.courseMissing, course);
  } else if (!company.EMCourseExists(courseNumber, false)) {
    messages.Fail(u"Námskeið er ekki til.", ids.courseUnknown, course);
  }
  if (semesterCode.empty()) {
    messages.Fail(u"Skrá þarf inn misseri.", ids.semesterMissing, semester);
  } else if (!company.GeGroupsExists(kMaterialSemesterGroupType, semesterCode)) {
    messages.Fail(u"Misseri er ekki til.", ids.semesterUnknown, semester);
  }
}

TTableEMCourseMaterial::TTableEMCourseMaterial()
    : TBoundTable(u"COMPANY", IDTABLEEMCOURSEMATERIAL) {}

void TTableEMCourseMaterial::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (const MaterialCalcField& field : kMaterialCalcFields) {
    AddLookupField(field.name, FormatCatalogMessage(field.label, {}, field.labelId), field.type,
                   field.size, nullptr, false, 0, 0);
  }
}

void TTableEMCourseMaterial::DoCreateFields() {
  TBoundTable::DoCreateFields();
  EMCourseMaterialObject& o = *Obj();
  o.ItemCode()->Viewid = kMaterialViewItems;
  o.Course()->Viewid = kMaterialViewCourses;
  o.Group()->Viewid = kMaterialViewGroups;
  o.Group()->SubViewid = kMaterialSemesterGroupType;
  o.Group()->SetDisplayLabel(FormatCatalogMessage(u"Misseri", {}, 3042457));
  o.Course()->SetDisplayLabel(FormatCatalogMessage(u"Námskeið", {}, 3042458));
  o.Reference()->SetDisplayLabel(FormatCatalogMessage(u"Tilvísun", {}, 3042459));
  fCourseDescription = vqFieldByName(u"CourseDescription", true);
  fStudents = vqFieldByName(u"Students", true);
  fSupervisorNumber = vqFieldByName(u"SupervisorNumber", true);
  fSupervisorName = vqFieldByName(u"SupervisorName", true);
  fSupervisorPhone = vqFieldByName(u"SupervisorPhone", true);
  fSupervisorEmail = vqFieldByName(u"SupervisorEmail", true);
  fCourseDateFrom = vqFieldByName(u"CourseDateFrom", true);
  // Only these two are switched on here; DoLookupFields skips the work for a figure whose field is
  // inactive.
  if (fStudents != nullptr) fStudents->SetActive(true);
  if (fCourseDateFrom != nullptr) fCourseDateFrom->SetActive(true);
}

void TTableEMCourseMaterial::DoLookupFields() {
  TBoundTable::DoLookupFields();
  EMCourseMaterialObject& o = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String course = o.Course()->GetAsString();
  const String semester = o.Group()->GetAsString();
  // The activity tests come first, so no course is searched for when none of the three is wanted.
  // The values are then read without a further search, which relies on the exists check leaving
  // the company's table on the found row.
  if ((MaterialFieldActive(fSupervisorName) || MaterialFieldActive(fSupervisorPhone) ||
       MaterialFieldActive(fSupervisorEmail)) &&
      company.EMCourseExists(course, false)) {
    auto* courses = dynamic_cast<TTableEMCourses*>(&tables::EMCoursesTable(company));
    if (courses != nullptr) {
      const auto put = [](TvqField* to, const TvqField* from) {
        if (to != nullptr && from != nullptr) to->SetAsString(from->GetAsString());
      };
      put(fCourseDescription, courses->Obj()->Description());
      put(fSupervisorNumber, courses->Obj()->Supervisor());
      put(fSupervisorName, courses->CRMSupervisor().Field(CrmPersonField::Name));
      put(fSupervisorPhone, courses->CRMSupervisor().Field(CrmPersonField::Phone));
      put(fSupervisorEmail, courses->CRMSupervisor().Field(CrmPersonField::EMail));
    }
  }
  if (MaterialFieldActive(fStudents) && company.EMCourseSemesterExists(course, semester, false)) {
    fStudents->SetAsInteger(
        tables::EMCourseSemesterTAble(company).vqFieldByName(u"Participants")->GetAsInteger());
  }
  if (MaterialFieldActive(fCourseDateFrom) &&
      company.GeGroupsExists(kMaterialSemesterGroupType, semester)) {
    // The group's whole number is handed over as the date value itself, so it carries no time of
    // day.
    fCourseDateFrom->SetAsDateTime(
        tables::GeGroupsTable(company).vqFieldByName(u"Tala1")->GetAsInteger());
  }
}

void TTableEMCourseMaterial::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  EMCourseMaterialObject& o = *Obj();
  // Asks for the last failing field to be the one reported, so the order of the checks matters:
  // with an empty course and an unknown item, that is ItemCode.
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  ValidateCourseAndSemester(*this, messages, o.Course(), o.Group(),
                            {3042460, 3042461, 3042462, 3042463});
  const String item = o.ItemCode()->GetAsString();
  if (item.empty()) {
    messages.Fail(u"Verður að slá inn vörunúmer.", 3042464, o.ItemCode());
  } else if (!DefaultDatabase(*this).ItemCodeExists(item, false)) {
    messages.Fail(u"Vörunúmer er ekki til.", 3042465, o.ItemCode());
  }
  // Raising waits until all checks have run, so the user gets every failure at once.
  messages.RaiseIfAny();
}

}  // namespace brennic
