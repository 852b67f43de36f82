/*
 * Keeps a detail table on the rows of one attribute head. Link chains a handler onto the head's
 * scroll event, and that handler calls Follow to narrow the detail's range. Head supplies a head
 * row with or without a link.
 */
#include "tables/cr/crm_attribute_master_link.h"

#include <utility>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/cr/crm_attribute_tables.h"

namespace brennic {

TCRAttributeMasterLink::~TCRAttributeMasterLink() {
  Link(nullptr, nullptr);
  TvqDatabase* database = fDetail.Database();
  if (fOwnHead != nullptr && !(database != nullptr && database->Destroying())) delete fOwnHead;
  fOwnHead = nullptr;
}

bool TCRAttributeMasterLink::Link(TTableCRAttributeHead* head, TvqTable::NotifyEvent afterScroll) {
  // Null gets past this test even with nothing linked, so an unlink returns true.
  if (head != nullptr && head == fLinked) return false;
  fScrollLink.Link(head, std::move(afterScroll));
  fLinked = head;
  return true;
}

void TCRAttributeMasterLink::Follow(int32_t indexNumber, TvqTable* dataSet) {
  if (fLinked == nullptr) return;
  fDetail.SetIndexNumber(indexNumber);
  const Variant head = Variant::Integer(fLinked->Obj()->RecordId()->GetAsInteger());
  fDetail.SetRange({head}, {head});
  fDetail.First();
  if (dataSet != nullptr) fScrollLink.RunPrevious(*dataSet);
}

void TCRAttributeMasterLink::FillHeadId(TvqField& headId) const {
  if (fLinked != nullptr) headId.SetAsInteger(fLinked->Obj()->RecordId()->GetAsInteger());
}

TTableCRAttributeHead& TCRAttributeMasterLink::Head(int32_t headId) {
  if (fLinked != nullptr) return *fLinked;
  TTableCRAttributeHead* head = OpenTableForDatabase(fDetail.Database(), fOwnHead, false);
  // Searches only when the own head is on another row, so repeated calls for one head need no
  // second search.
  if (head->Eof() || head->Obj()->RecordId()->GetAsInteger() != headId) {
    FindMasterRecordById(headId, *head);
  }
  return *head;
}

}  // namespace brennic
