// The log of outgoing electronic documents ("GEEDIOUT"): each new row records the computer, its
// network adapter and the terminal that sent the document.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeEDILogOut : public TBoundTable<GeEDILogOutObject> {
 public:
  TTableGeEDILogOut() : TBoundTable(u"COMPANY", IDTABLEGEEDILOGOUT) {}

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableGeEDILogOut"; }
};

}  // namespace brennic
