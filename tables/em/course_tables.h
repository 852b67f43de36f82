// The courses and their students, in the company folder. Each binds its record definition; the
// rules come with the event-management module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class EMCoursesObject;
class EMCourseStudentsObject;

class TTableEMCourses : public TvqTable {
 public:
  TTableEMCourses();
  EMCoursesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableEMCourses"; }

 private:
  EMCoursesObject* fObj = nullptr;
};

class TTableEMCourseStudents : public TvqTable {
 public:
  TTableEMCourseStudents();
  EMCourseStudentsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableEMCourseStudents"; }

 private:
  EMCourseStudentsObject* fObj = nullptr;
};

}  // namespace brennic
