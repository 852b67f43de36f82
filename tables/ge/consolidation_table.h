// The pattern of the consolidation tables: a per-company file named by the table registry for
// the class's table id, with its record definition bound as Obj.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"

namespace brennic {

template <class Object, int32_t kTableId>
class TConsolidationTable : public TBoundTable<Object> {
 protected:
  TConsolidationTable() : TBoundTable<Object>(u"COMPANY", kTableId) {
    this->SetTableName(PhysicalTableName());
  }
  String PhysicalTableName() const override { return IdTableConsToFileName(kTableId, u".DAT"); }
};

}  // namespace brennic
