// The course catalogue: the courses ("EMCOURSE", by number on index 1), the material handed out
// on a course in a semester ("EMCOUMAT"), the participants of a course in a semester
// ("EMCOUSEM"), both on index 2 by course number, and the students enrolled on a course
// ("EMCOUSTU", index 1 = course record id, student). A semester is a general group of type 21.
// A course's five extra texts live in the company memo store under its record id.
#pragma once

#include <array>
#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TCRMPerson;
class TTableEMCourseMaterial;
class TTableEMCourseSemester;
class TTableEMCourseStudents;

class TTableEMCourses : public TBoundTable<EMCoursesObject> {
 public:
  static constexpr size_t kExtraTextCount = 5;
  TTableEMCourses();
  ~TTableEMCourses() override;

  TvqField* ExtraDesc() const { return fExtraTexts[0]; }
  // 1 to 4.
  TvqField* ExtraText(size_t number) const { return fExtraTexts.at(number); }
  TCRMPerson& CRMSupervisor() const { return *fCRMSupervisor; }
  // The weekly slot of weekday 1 (Sunday) to 7 (Saturday); null for any other index.
  TvqField* GetTimeFromFields(int index) const;
  TvqField* GetTimeToFields(int index) const;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  // With the edited extra texts, in one transaction.
  void InternalPost() override;
  // With the course's material, semesters, students and memos, in one transaction.
  void InternalDelete() override;
  String PhysicalTableName() const override { return u"EMCOURSE.DAT"; }
  String ClassName() const override { return u"_TTableEMCourses"; }

 private:
  std::unique_ptr<TCRMPerson> fCRMSupervisor;
  std::array<TvqField*, kExtraTextCount> fExtraTexts{};
  // Made on the course table's own database at the first delete, then reused.
  TTableEMCourseMaterial* fTableEmCourseMaterial = nullptr;
  TTableEMCourseSemester* fTableEMCourseSemester = nullptr;
  TTableEMCourseStudents* fTableEMCourseStudents = nullptr;
};

class TTableEMCourseMaterial : public TBoundTable<EMCourseMaterialObject> {
 public:
  TTableEMCourseMaterial();
  TvqField* CourseDescription() const { return fCourseDescription; }
  TvqField* CourseDateFrom() const { return fCourseDateFrom; }
  TvqField* Students() const { return fStudents; }
  TvqField* SupervisorNumber() const { return fSupervisorNumber; }
  TvqField* SupervisorName() const { return fSupervisorName; }
  TvqField* SupervisorPhone() const { return fSupervisorPhone; }
  TvqField* SupervisorEmail() const { return fSupervisorEmail; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableEMCourseMaterial"; }

 private:
  TvqField* fCourseDescription = nullptr;
  TvqField* fCourseDateFrom = nullptr;
  TvqField* fStudents = nullptr;
  TvqField* fSupervisorNumber = nullptr;
  TvqField* fSupervisorName = nullptr;
  TvqField* fSupervisorPhone = nullptr;
  TvqField* fSupervisorEmail = nullptr;
};

class TTableEMCourseSemester : public TBoundTable<EMCourseSemesterObject> {
 public:
  TTableEMCourseSemester();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableEMCourseSemester"; }
};

class TTableEMCourseStudents : public TBoundTable<EMCourseStudentsObject> {
 public:
  TTableEMCourseStudents();
  ~TTableEMCourseStudents() override;
  TvqField* SchoolName() const { return fSchoolName; }
  TvqField* StudentName() const { return fStudentName; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalOpen() override;
  // Validates first, whoever posts.
  void InternalPost() override;
  String ClassName() const override { return u"_TTableEMCourseStudents"; }

 private:
  TvqField* fSchoolName = nullptr;
  TvqField* fStudentName = nullptr;
  // The duplicate test's own table: looking the pair up must not move the row being posted.
  TTableEMCourseStudents* fPairLookup = nullptr;
};

// The rules the material and semester rows share: a course number that names a course and a
// semester code that names a general group of type 21, with the table's own message ids.
struct TCourseSemesterMessageIds {
  int32_t courseMissing, courseUnknown, semesterMissing, semesterUnknown;
};
class TValidationMessages;
void ValidateCourseAndSemester(TvqTable& table, TValidationMessages& messages, TvqField* course,
                               TvqField* semester, const TCourseSemesterMessageIds& ids);

}  // namespace brennic
