// The named pages of hotel memos ("EMHMEMTY"): rows stored as they are written.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TTableEMHotelMemoPageTypes : public TBoundTable<EMHotelMemoNameObject> {
 public:
  TTableEMHotelMemoPageTypes() : TBoundTable(u"COMPANY", IDTABLEEMHOTELMEMOPAGETYPES) {}

 protected:
  String PhysicalTableName() const override { return u"EMHMEMTY.DAT"; }
  String ClassName() const override { return u"_TTableEMHotelMemoPageTypes"; }
};

}  // namespace brennic
