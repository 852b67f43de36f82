// The least table classes of the registers a budget line is broken down by: item groups
// (INGROUPS), with the customer groups of the receivables (tables/ar/customer_group_tables.h)
// and the sales persons (GESPERSN) of their own files; the projects and their phases are the
// project module's (tables/pj). Each only fixes its file and binds its record definition; the
// modules that own the registers add their rules.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ar/customer_group_tables.h"
#include "tables/ge/sales_person_tables.h"

namespace brennic {

class TTableInGroup : public TBoundTable<InGroupObject> {
 public:
  TTableInGroup() : TBoundTable(u"COMPANY", IDTABLEINGROUPS) {}

 protected:
  String ClassName() const override { return u"_TTableInGroup"; }
};

}  // namespace brennic
