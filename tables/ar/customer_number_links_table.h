// The links of a customer's (or another register's) number to import codes (ARCRLINK.DAT): rows
// of the register's table id, the number and the import code.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARCustomNumberLink : public TBoundTable<ARCustNumberLinkObject> {
 public:
  TTableARCustomNumberLink() : TBoundTable(u"COMPANY", IDTABLEARCUSTOMNUMBERLINK) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARCustomNumberLink"; }
};

}  // namespace brennic
