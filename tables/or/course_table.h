// The courses: ORCOURSE.DAT in the company folder, index 1 by course. Binds ORCourseObject; the
// rules come with the member-organisation module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class ORCourseObject;

class TTableORCourse : public TvqTable {
 public:
  TTableORCourse();
  ORCourseObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORCourse"; }

 private:
  ORCourseObject* fObj = nullptr;
};

}  // namespace brennic
