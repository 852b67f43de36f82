// The reason codes that documents offer (GERECODE) and the job titles (GEJOBTIT) of a company.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeReasonCode : public TBoundTable<GeReasonCodeObject> {
 public:
  TTableGeReasonCode() : TBoundTable(u"COMPANY", IDTABLEGEREASONCODES) {}

 protected:
  String ClassName() const override { return u"_TTableGeReasonCode"; }
};

// A title needs its code and its text.
class TTableGeJobTitles : public TBoundTable<GeJobTitleObject> {
 public:
  TTableGeJobTitles() : TBoundTable(u"COMPANY", IDTABLEGEJOBTITLES) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGeJobTitles"; }
};

}  // namespace brennic
