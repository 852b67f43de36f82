#include "tables/or/application_subgroup_line_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/application_head_table.h"

namespace brennic {
namespace {

constexpr int32_t kSubGroupLinesByHead = 0;  // (HeadId, SequenceNumber)

}  // namespace

TTableORApplicationSubGroupLine::TTableORApplicationSubGroupLine()
    : TBoundTable(u"COMPANY", IDTABLEORAPPLICATIONSUBGROUPLINE) {
  SetSeqNumberIndexNumber(kSubGroupLinesByHead);
}

void TTableORApplicationSubGroupLine::AfterMasterScroll(TvqTable&) {
  if (TTableORApplicationHead* head = Master()) {
    RangeOnHeadRecord(*this, kSubGroupLinesByHead, head->Obj()->RecordId()->GetAsInteger());
  }
}

}  // namespace brennic
