// The lines of the grant applications (ORAPLINE.DAT in the company folder, index 0 = HeadId,
// SequenceNumber, index 1 = LineId): the look-up class and the line class on the same file.
// Both bind ORApplicationLineObject; the rules come with the member-organisation module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORApplicationLineLookup : public TBoundTable<ORApplicationLineObject> {
 public:
  TTableORApplicationLineLookup();

 protected:
  String ClassName() const override { return u"_TTableORApplicationLineLookup"; }
};

class TTableORApplicationLine : public TTableORApplicationLineLookup {
 protected:
  String ClassName() const override { return u"_TTableORApplicationLine"; }
};

}  // namespace brennic
