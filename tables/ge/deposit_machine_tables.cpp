#include "tables/ge/deposit_machine_tables.h"

#include "db/field/field.h"

namespace brennic {
namespace {

// PERSISTENT: the key the batch lines are numbered on.
constexpr int32_t kLineNumberIndex = 0;

}  // namespace

TTableRecMBatchLine::TTableRecMBatchLine() : TBoundTable(u"COMPANY", IDTABLERECMBATCHLINE) {
  SetSeqNumberIndexNumber(kLineNumberIndex);
}

void TTableRecMBatchLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->BatchNumber()->Viewid = IDTABLERECMBATCHHEAD;
  Obj()->APVendorNumber()->Viewid = IDTABLEAPVENDORS;
  Obj()->ItemNumber()->Viewid = IDTABLEINITEMS;
  Obj()->VqMachineNumber()->Viewid = IDTABLERECMMACHINE;
}

}  // namespace brennic
