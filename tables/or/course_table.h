// The courses of the members' education register (ORCOURSE.DAT, index 1 by course). A course
// names its education-history report; its miscellaneous rows go with it.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableGeMisc;

class TTableORCourse : public TBoundTable<ORCourseObject> {
 public:
  TTableORCourse();
  ~TTableORCourse() override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  // The course's miscellaneous rows and the course in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORCourse"; }

 private:
  TTableGeMisc* fTableGeMisc = nullptr;
};

}  // namespace brennic
