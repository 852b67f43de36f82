// The sub-groups of the member groups (ORGRLINE.DAT in the company folder, index 0 = HeadId,
// SequenceNumber, index 1 = LineId, index 2 = HeadId, SubGroup). A new sub-group takes its
// sequence number on index 0 and, left at 0, its LineId from the file's counter, so that one
// head can take several new sub-groups and links can name each. The rest of the rules come with
// the member-organisation module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGroupline : public TBoundTable<ORGrouplineObject> {
 public:
  TTableORGroupline();

 protected:
  String ClassName() const override { return u"_TTableORGroupline"; }
};

}  // namespace brennic
