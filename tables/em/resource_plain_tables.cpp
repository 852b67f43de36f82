// The booking type's default and the plain master-group, link and price-row classes.
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/resource_group_tables.h"

namespace brennic {

// The constructors here pass the company database's name and their table id to TBoundTable.
TTableEMBookingType::TTableEMBookingType() : TBoundTable(u"COMPANY", IDTABLEEMBOOKINGTYPE) {}

void TTableEMBookingType::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // The code field uses the table's own id as its look-up view, so it offers the booking types
  // themselves.
  Obj()->Code()->Viewid = IDTABLEEMBOOKINGTYPE;
  Obj()->LabelColor()->FieldOptions = foColorCombox;
}

void TTableEMBookingType::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // Set after the base defaults, so a new booking type starts with participants switched on.
  Obj()->UseParticipants()->SetAsBoolean(true);
}

TTableEMMasterGroup::TTableEMMasterGroup() : TBoundTable(u"COMPANY", IDTABLEEMMASTERGROUP) {}

TTableEMMasterGroupLinks::TTableEMMasterGroupLinks()
    : TBoundTable(u"COMPANY", IDTABLEEMMASTERGROUPLINKS) {}

TTableEMResourceBookingPrices::TTableEMResourceBookingPrices()
    : TBoundTable(u"COMPANY", IDTABLEEMRESOURCEBOOKINGPRICES) {}
}  // namespace brennic
