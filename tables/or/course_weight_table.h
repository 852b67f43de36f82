// The weights of a course for a period of time (ORCWEIGHT.DAT, index 1 by course): one row per
// course and period, and no period may start or end inside another period of its course.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORCourseWeight : public TBoundTable<ORCourseWeightObject> {
 public:
  TTableORCourseWeight();
  // Walks the company database's own course-weight table: a caller that validates through that
  // instance must not rely on its position afterwards.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableORCourseWeight"; }
};

}  // namespace brennic
