// The company's action log: GEACTLOG.DAT in the company folder, one row per user action on a
// record. Binds GeActionLoggObject; its looked-up fields come with the general tables.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeActionLogg : public TBoundTable<GeActionLoggObject> {
 public:
  TTableGeActionLogg();

 protected:
  String ClassName() const override { return u"_TTableGeActionLogg"; }
};

}  // namespace brennic
