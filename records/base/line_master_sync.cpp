// The master a line table creates itself (GetMaster): it follows the current line's head through
// the head-position dictionary, so that each head is read from the file once. A head id with no
// row leaves the master blank (an empty record with that id) and is remembered as 0.
#include <memory>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "platform/exception.h"
#include "records/base/base_head_table.h"
#include "records/base/base_raw_line_table.h"

namespace brennic {

BaseHeadTable* BaseRawLineTable::GetMaster(const TableClassInfo& tableClass) {
  if (fMasterTable) return fMasterTable;
  std::unique_ptr<TvqTable> created(tableClass.create ? tableClass.create() : nullptr);
  auto* head = dynamic_cast<BaseHeadTable*>(created.get());
  if (!head) throw Exception(u"The class " + tableClass.name + u" is no head table");
  head->SetDatabase(Database());
  head->Open();
  created.release();  // owned by this line table from here on (FreeSelfCreatedMaster)
  head->fOwningLine = this;
  fMasterTable = head;
  fMasterIsSelfCreated = true;
  SyncMasterToLine();
  return head;
}

void BaseRawLineTable::FreeSelfCreatedMaster() {
  BaseHeadTable* master = fMasterTable;
  MasterGone();
  if (!master) return;
  master->fOwningLine = nullptr;
  delete master;
}

bool BaseRawLineTable::MasterIsBlank() const {
  if (!fMasterIsSelfCreated || !fMasterTable || !fMasterTable->RecordId()) return false;
  const auto it = fMasterRecords.find(fMasterTable->RecordId()->GetAsInteger());
  return it != fMasterRecords.end() && it->second == 0;
}

void BaseRawLineTable::BlankMaster(int32_t headId) { fMasterTable->ShowAsBlankHead(headId); }

void BaseRawLineTable::SyncMasterToLine() {
  if (!fMasterIsSelfCreated || !fMasterTable || !fMasterTable->RecordId()) return;
  BaseHeadTable& master = *fMasterTable;
  const int32_t headId = LineHeadId();
  if (headId <= 0 || headId == master.RecordId()->GetAsInteger()) return;
  const auto known = fMasterRecords.find(headId);
  if (known != fMasterRecords.end()) {
    if (known->second == 0) {
      BlankMaster(headId);
      return;
    }
    try {
      master.GotoBookmark(static_cast<TvqTableBookmark>(known->second));
    } catch (const std::exception&) {
      known->second = 0;
      BlankMaster(headId);
    }
    return;
  }
  FindMasterRecordById(headId, master, fShowInformationBoxNotException, fDisableMasterCheck);
  // The search answers true also when the head is missing and leaves the master on another head;
  // that head's counters must not change for this line.
  if (master.RecordId()->GetAsInteger() != headId) {
    fMasterRecords[headId] = 0;
    BlankMaster(headId);
    return;
  }
  fMasterRecords[headId] = static_cast<int32_t>(master.GetBookmark());
}

}  // namespace brennic
