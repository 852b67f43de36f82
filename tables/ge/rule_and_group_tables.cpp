/*
 * Sets up two line tables: rule lines get their numbering index and a priority format, and group
 * lines are bound to their record object once the base fields exist.
 */
#include "tables/ge/rule_and_group_tables.h"

#include "db/field/field.h"
#include "records/base_tables/bind_record_object.h"

namespace brennic {
namespace {

// PERSISTENT: the key the lines are numbered on.
constexpr int32_t kLineNumberIndex = 0;

}  // namespace

TTableGERuleLine::TTableGERuleLine() : TBoundTable(u"COMPANY", IDTABLEGERULELINE) {
  SetSeqNumberIndexNumber(kLineNumberIndex);
}

void TTableGERuleLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // A negative priority is shown with its minus behind it: -5 appears as "5-".
  Obj()->PrioritySeq()->DisplayFormat = u"#0;#0-";
}

void TTableGEGroupLine::DoCreateFields() {
  TBaseTableGEGroupLine::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
