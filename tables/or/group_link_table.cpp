#include "tables/or/group_link_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableORGrouplink::TTableORGrouplink() : TBoundTable(u"COMPANY", IDTABLEORGROUPLINK) {
  SetSeqNumberIndexNumber(0);
}

void TTableORGrouplink::InternalDelete() {
  try {
    TBoundTable::InternalDelete();
  } catch (...) {
    NOTLoggDelete = false;
    throw;
  }
  NOTLoggDelete = false;
}

void TTableORGrouplink::AssignProperties(TvqTable& aClone) {
  TBoundTable::AssignProperties(aClone);
  if (auto* links = dynamic_cast<TTableORGrouplink*>(&aClone)) links->SetGroupType(fGroupType);
}

}  // namespace brennic
