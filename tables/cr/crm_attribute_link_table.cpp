#include "tables/cr/crm_attribute_link_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"

namespace brennic {
namespace {

// PERSISTENT: the view of the parties of every CRM link type.
constexpr int32_t kPartyView = 13569;

}  // namespace

TTableCRAttributeLink::TTableCRAttributeLink()
    : TBoundTable(u"COMPANY", IDTABLECRMATTRIBUTELINK) {}

void TTableCRAttributeLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->CRMNumber()->Viewid = kPartyView;
  Obj()->CRMNumber()->StringRJust = true;
}

}  // namespace brennic
