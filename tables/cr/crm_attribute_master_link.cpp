#include "tables/cr/crm_attribute_master_link.h"

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/cr/crm_attribute_tables.h"

namespace brennic {

// One installation on a head: its own handler while linked, and the head's previous one. A
// handler chained on top of this one keeps calling it, so an unlinked hook only passes on.
struct TCRAttributeMasterLink::Hook {
  TvqTable::NotifyEvent own;
  TvqTable::NotifyEvent previous;
};

namespace {

struct HookCall {
  std::shared_ptr<TCRAttributeMasterLink::Hook> hook;
  void operator()(TvqTable& dataSet) const {
    const std::shared_ptr<TCRAttributeMasterLink::Hook> keep = hook;  // a handler may unlink
    if (keep->own) {
      keep->own(dataSet);
    } else if (keep->previous) {
      keep->previous(dataSet);
    }
  }
};

}  // namespace

TCRAttributeMasterLink::~TCRAttributeMasterLink() {
  Link(nullptr, nullptr);
  TvqDatabase* database = fDetail.Database();
  if (fOwnHead != nullptr && !(database != nullptr && database->Destroying())) delete fOwnHead;
  fOwnHead = nullptr;
}

bool TCRAttributeMasterLink::Link(TTableCRAttributeHead* head, TvqTable::NotifyEvent afterScroll) {
  if (head != nullptr && head == fLinked) return false;
  if (fLinked != nullptr) {
    const HookCall* installed = fLinked->InternalAfterScroll.target<HookCall>();
    if (installed != nullptr && installed->hook == fHook) {
      fLinked->InternalAfterScroll = fHook->previous;
    } else {
      fHook->own = nullptr;  // another detail chained on top: pass on to the previous one
    }
    fHook.reset();
    fLinked = nullptr;
  }
  if (head == nullptr) return true;
  fLinked = head;
  fHook = std::make_shared<Hook>(Hook{std::move(afterScroll), head->InternalAfterScroll});
  head->InternalAfterScroll = HookCall{fHook};
  return true;
}

void TCRAttributeMasterLink::Follow(int32_t indexNumber, TvqTable* dataSet) {
  if (fLinked == nullptr) return;
  fDetail.SetIndexNumber(indexNumber);
  const Variant head = Variant::Integer(fLinked->Obj()->RecordId()->GetAsInteger());
  fDetail.SetRange({head}, {head});
  fDetail.First();
  if (dataSet != nullptr && fHook != nullptr && fHook->previous) fHook->previous(*dataSet);
}

void TCRAttributeMasterLink::FillHeadId(TvqField& headId) const {
  if (fLinked != nullptr) headId.SetAsInteger(fLinked->Obj()->RecordId()->GetAsInteger());
}

TTableCRAttributeHead& TCRAttributeMasterLink::Head(int32_t headId) {
  if (fLinked != nullptr) return *fLinked;
  TTableCRAttributeHead* head = OpenTableForDatabase(fDetail.Database(), fOwnHead, false);
  if (head->Eof() || head->Obj()->RecordId()->GetAsInteger() != headId) {
    FindMasterRecordById(headId, *head);
  }
  return *head;
}

}  // namespace brennic
