// The master a line table creates itself (GetMaster): it follows the current line's head through
// the head-position dictionary, so that each head is read from the file once. A head id with no
// row leaves the master blank (an empty record with that id) and is remembered as 0.
#include <memory>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "records/base/base_head_table.h"
#include "records/base/base_raw_line_table.h"

namespace brennic {
namespace {

// False when no record stands at the position any more, or another head does.
bool GoToRememberedHead(BaseHeadTable& master, int32_t position, int32_t headId) {
  try {
    master.GotoBookmark(static_cast<TvqTableBookmark>(position));
  } catch (const EvqDatabaseError& e) {
    if (e.ErrorNumber() != engine::kStatusInvalidRecordAddress) throw;
    return false;
  }
  return master.RecordId()->GetAsInteger() == headId;
}

}  // namespace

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
  if (known == fMasterRecords.end()) {
    FindMasterHead(headId);
    return;
  }
  if (known->second == 0) {
    BlankMaster(headId);
    return;
  }
  if (GoToRememberedHead(master, known->second, headId)) return;
  // The head was deleted, or another record now stands where it stood: found again by its id.
  fMasterRecords.erase(known);
  FindMasterHead(headId);
}

void BaseRawLineTable::FindMasterHead(int32_t headId) {
  BaseHeadTable& master = *fMasterTable;
  // A missing head leaves the master on no record: no head's counters change for this line.
  if (!FindMasterRecordById(headId, master, fShowInformationBoxNotException, fDisableMasterCheck) ||
      master.RecordId()->GetAsInteger() != headId) {
    fMasterRecords[headId] = 0;
    BlankMaster(headId);
    return;
  }
  fMasterRecords[headId] = static_cast<int32_t>(master.GetBookmark());
}

// The master stands on the line's head without reading it again while lines are walked; before
// the head is written for a line it is read again, since another table object may have deleted it
// (and stored a head under the same id elsewhere) meanwhile.
bool BaseRawLineTable::RefindMasterBeforeWrite() {
  if (!fMasterIsSelfCreated || !fMasterTable || !fMasterTable->RecordId()) return false;
  BaseHeadTable& master = *fMasterTable;
  const int32_t headId = LineHeadId();
  if (master.State() != dsBrowse || headId <= 0 || MasterIsBlank() ||
      master.RecordId()->GetAsInteger() != headId) {
    return false;
  }
  if (GoToRememberedHead(master, static_cast<int32_t>(master.GetBookmark()), headId)) return false;
  fMasterRecords.erase(headId);
  FindMasterHead(headId);
  return true;
}

}  // namespace brennic
