// The CAR register of returned goods: open entries (GECAR001.DAT), processed ones (GECAR002)
// and completed ones (GECAR003), all three rows of GECAREntryObject. The moves between the files
// and the other rules come with the module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeCARSystemItemsOpen : public TBoundTable<GECAREntryObject> {
 public:
  TTableGeCARSystemItemsOpen();

 protected:
  explicit TTableGeCARSystemItemsOpen(int32_t tableId);
  String ClassName() const override { return u"_TTableGeCARSystemItemsOpen"; }
};

class TTableGeCARSystemItemsProcessed : public TTableGeCARSystemItemsOpen {
 public:
  TTableGeCARSystemItemsProcessed();

 protected:
  String ClassName() const override { return u"_TTableGeCARSystemItemsProcessed"; }
};

class TTableGeCARSystemItemsCompleted : public TTableGeCARSystemItemsOpen {
 public:
  TTableGeCARSystemItemsCompleted();

 protected:
  String ClassName() const override { return u"_TTableGeCARSystemItemsCompleted"; }
};

}  // namespace brennic
