#include "tables/cr/crm_attribute_link_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/cr/crm_attribute_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the view of the parties of every CRM link type.
constexpr int32_t kPartyView = 13569;
constexpr int32_t kLinksOfHead = 1;  // (HeadId, LineId)

}  // namespace

TTableCRAttributeLink::TTableCRAttributeLink()
    : TBoundTable(u"COMPANY", IDTABLECRMATTRIBUTELINK) {}

TTableCRAttributeLink::~TTableCRAttributeLink() { LinkMaster(nullptr); }

void TTableCRAttributeLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->CRMNumber()->Viewid = kPartyView;
  Obj()->CRMNumber()->StringRJust = true;
}

void TTableCRAttributeLink::LinkMaster(TTableCRAttributeHead* head) {
  TTableCRAttributeHead* previous = fMaster.Linked();
  if (!fMaster.Link(head, [this](TvqTable& dataSet) { AfterMasterScroll(&dataSet); })) return;
  if (previous != nullptr) previous->SetLinkDetail(nullptr);
  if (head != nullptr) head->SetLinkDetail(this);
}

void TTableCRAttributeLink::AfterMasterScroll(TvqTable* dataSet) {
  fMaster.Follow(kLinksOfHead, dataSet);
}

TTableCRAttributeHead& TTableCRAttributeLink::MasterHead() {
  return fMaster.Head(Obj()->HeadId()->GetAsInteger());
}

void TTableCRAttributeLink::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  fMaster.FillHeadId(*Obj()->HeadId());
}

}  // namespace brennic
