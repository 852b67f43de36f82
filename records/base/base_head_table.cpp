// The head's side of the head/line link: attaching, counters, the head's writes that span its
// lines, and the rewrite of the lines.
//   ActiveDetail -> (line) ActiveMaster -> SetDetailRange      attach and range the lines
//   line post/delete -> BeginHeadEdit, UpdateLineCounters, PostHeadFromLine
//   Delete: InternalDelete -> transaction { DeleteDetailLines, inherited delete, CheckNoLinesLeft }
//   Post of an edit: InternalPost -> transaction { RefreshDetail, inherited post }
#include "records/base/base_head_table.h"

#include <cstring>

#include "db/database.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table_class_registry.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/base/base_line_table.h"
#include "records/base/base_raw_line_table.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

// The message of a head whose lines are still there after they were deleted.
constexpr int32_t kLinesLeftMessageId = 3050519;

// Index 0 of a line table begins with "HeadId": one active range on it with the head's id is the
// head's range.
bool LinesStandOnHead(const TvqTable& lines, int32_t recordId) {
  return lines.IndexNumber() == 0 && lines.GetRangeActiveCount() == 1 && lines.RangeStartActive() &&
         lines.RangeStartList().Count() > 0 &&
         lines.RangeStartList().Fields(0)->GetAsInteger() == recordId;
}

}  // namespace

BaseHeadTable::BaseHeadTable(TvqDatabase* database) : TvqTable(database) {}

BaseHeadTable::~BaseHeadTable() {
  if (fOwningLine) fOwningLine->MasterGone();
  if (fDetailTable && fDetailTable->fMasterTable == this) fDetailTable->fMasterTable = nullptr;
  fDetailTable = nullptr;
}

void BaseHeadTable::ActiveDetail(BaseRawLineTable* lines) {
  if (!RecordId()) throw Exception(u"Need recordId for _BaseHeadTable");
  if (fInActive) return;
  FlagScope active(fInActive, true);
  // A line table attached before would otherwise keep this head as its master.
  if (fDetailTable && fDetailTable != lines && fDetailTable->fMasterTable == this &&
      !fDetailTable->fMasterIsSelfCreated) {
    fDetailTable->fMasterTable = nullptr;
  }
  fDetailTable = lines;
  if (!lines) return;
  CheckTableActive();
  lines->ActiveMaster(this, true);
  // A line table that skips its head did not take this one; keeping it would leave a link that
  // only one side knows.
  if (lines->fMasterTable != this) {
    fDetailTable = nullptr;
    return;
  }
  if (!lines->fNotSetRangeInActiveMaster) SetDetailRange(false);
}

void BaseHeadTable::DoAfterScroll() {
  TvqTable::DoAfterScroll();
  if (!BoolProp(tbpDisableDoAfterScroll)) SetDetailRange(false);
}

void BaseHeadTable::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  if (FixedFiller() && HasHeadLineNumber(*FixedFiller())) SetHeadLineNextSeqNumber(*FixedFiller(), 1);
}

void BaseHeadTable::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  TvqField* counter = LineCounter();
  if (deleting) {
    if (counter) counter->SetAsInteger(counter->GetAsInteger() - 1);
    return;
  }
  if (line.State() != dsInsert || !FixedFiller() || !HasHeadLineNumber(*FixedFiller())) return;
  SetHeadLineNextSeqNumber(*FixedFiller(), HeadLineNextSeqNumber(*FixedFiller()) + 1);
  if (counter) counter->SetAsInteger(counter->GetAsInteger() + 1);
}

// --- the head written for a line ---

void BaseHeadTable::BeginHeadEdit() {
  if (InPostProcess() || InDeleteProcess()) return;
  if (State() == dsEdit) {
    fMasterInEditMode = true;
  } else {
    Edit();
  }
}

void BaseHeadTable::PostHeadFromLine() {
  if (InPostProcess() || InDeleteProcess()) return;
  {
    FlagScope updating(fUpdatingDetail, true);
    try {
      Post();
    } catch (...) {
      if (fMasterInEditMode) {
        fMasterInEditMode = false;
        try {
          Edit();
        } catch (const std::exception&) {
          // The failed post is what the caller must see.
        }
      }
      throw;
    }
  }
  if (fMasterInEditMode) {
    fMasterInEditMode = false;
    Edit();
  }
}

BaseHeadTable::PendingEdit BaseHeadTable::SavePendingEdit() const {
  PendingEdit pending;
  pending.editing = State() == dsEdit;
  if (pending.editing && ActiveBuffer()) {
    pending.record.assign(ActiveBuffer(), ActiveBuffer() + RecRecordSize());
  }
  return pending;
}

void BaseHeadTable::RestorePendingEdit(const PendingEdit& pending) noexcept {
  fMasterInEditMode = false;
  try {
    if (pending.editing) {
      // After the rollback the edit may have been cancelled: edit the stored record again and
      // give it back the changes the user had made.
      if (State() != dsEdit) Edit();
      if (ActiveBuffer() && !pending.record.empty()) {
        std::memcpy(ActiveBuffer(), pending.record.data(), pending.record.size());
        SetModified(true);
      }
      return;
    }
    if (State() == dsEdit || State() == dsInsert) Cancel();
    // The buffer may still show counters of the write that was rolled back.
    if (State() == dsBrowse && !IsEmpty()) GotoBookmark(GetBookmark());
  } catch (const std::exception&) {
    // The failure that rolled the write back is the one the caller sees.
  }
}

// --- the head's writes ---

void BaseHeadTable::InternalPost() {
  if (State() != dsEdit || fUpdatingDetail || !fDetailTable) {
    TvqTable::InternalPost();
    return;
  }
  TransactionScope transaction(*Database());
  if (State() == dsEdit && CanDeleteDetailLines()) RefreshDetail();
  TvqTable::InternalPost();
  transaction.Commit();
}

void BaseHeadTable::InternalDelete() {
  if (fUpdatingDetail) {
    EndDeleteProcess();
    throw Exception(u"Can not delete head form " + TableName() +
                    u" when updating detail in process!");
  }
  if (!fDetailTable) {
    TvqTable::InternalDelete();
    return;
  }
  try {
    TransactionScope transaction(*Database());
    try {
      DeleteDetailLines();
      if (!RecordId()) throw Exception(u"Ekki til RecordId svæði fyrir" + TableName());
      const int32_t recordId = RecordId()->GetAsInteger();
      TvqTable::InternalDelete();
      CheckNoLinesLeft(recordId);
      transaction.Commit();
    } catch (...) {
      transaction.Rollback();
      // The lines are back in the file: show them again.
      try {
        SetDetailRange(true);
      } catch (const std::exception&) {
        // The failed delete is what the caller must see.
      }
      throw;
    }
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
}

void BaseHeadTable::DeleteDetailLines() {
  BaseRawLineTable& lines = *fDetailTable;
  FlagScope updating(fUpdatingDetail, true);
  FlagScope masterUpdating(lines.fMasterUpdating, true);
  SetDetailRange(true);
  const bool noCalc = lines.BoolProp(tbpDoNotCalcFields);
  lines.DisableControls();
  lines.SetBoolProp(tbpDoNotCalcFields, true);
  RestoreOnExit restore([&] {
    lines.SetBoolProp(tbpDoNotCalcFields, noCalc);
    lines.EnableControls();
  });
  const int32_t recordId = RecordId() ? RecordId()->GetAsInteger() : 0;
  while (!lines.IsEmpty() && !lines.Eof() && lines.LineHeadId() == recordId) {
    const TBookmark deleted = lines.GetBookmark();
    lines.Delete();
    // A line that is still there would be deleted for ever; CheckNoLinesLeft reports it.
    if (!lines.IsEmpty() && !lines.Eof() && lines.GetBookmark() == deleted) break;
  }
}

void BaseHeadTable::CheckNoLinesLeft(int32_t recordId) {
  const TableClassInfo* lineClass = DetailTableClass();
  if (!lineClass || !lineClass->create) {
    throw Exception(u"No line table class for " + TableName());
  }
  TvqTable& lookup = Database()->TableLookupManager().RegisterLookupTable(
      typeid(*fDetailTable), lineClass->create);
  // The lookup table is shared: it does not keep the range.
  RestoreOnExit cancel([&] {
    try {
      lookup.CancelRange();
    } catch (const std::exception&) {
      // The answer stands; the next user sets its own range.
    }
  });
  lookup.SetIndexNumber(0);
  lookup.SetRange(Variant::Integer(recordId));
  lookup.First();
  if (lookup.IsEmpty()) return;
  throw Exception(FormatCatalogMessage(u"Ekki hægt að fella færslu þar sem línur eru ennþá til. " +
                                           TableName() + u" RecordId:" + IntToStr(recordId),
                                       {}, kLinesLeftMessageId));
}

// --- the rewrite of the lines ---

void BaseHeadTable::RefreshDetail() {
  if (fUpdatingDetail || !fDetailTable) return;
  BaseRawLineTable& lines = *fDetailTable;
  fUpdatingDetail = true;
  TBookmark saved = 0;
  try {
    saved = lines.GetBookmark();
  } catch (const std::exception&) {
    saved = 0;
  }
  lines.fMasterUpdating = true;
  const bool noAfterScroll = lines.BoolProp(tbpDisableDoAfterScroll);
  RestoreOnExit restore([&] {
    try {
      lines.SetBoolProp(tbpDisableDoAfterScroll, noAfterScroll);
      lines.PostLayoutChange();
    } catch (const std::exception&) {
      // Restoring goes on; the failure of the rewrite, if any, is the one to report.
    }
    fUpdatingDetail = false;
    lines.fMasterUpdating = false;
    if (saved == 0) return;
    try {
      lines.GotoBookmark(saved);
    } catch (const std::exception&) {
      // Returning to the line is a courtesy.
    }
  });
  lines.SetBoolProp(tbpDisableDoAfterScroll, true);
  SetDetailRange(true);
  if (dynamic_cast<BaseLineTable*>(&lines)) RewriteDetailLines();
}

void BaseHeadTable::RewriteDetailLines() {
  auto& lines = static_cast<BaseLineTable&>(*fDetailTable);
  FlagScope refreshing(lines.fHeadIsRefreshingDetails, true);
  lines.DisableControls();
  RestoreOnExit enable([&] { lines.EnableControls(); });
  const int32_t recordId = RecordId() ? RecordId()->GetAsInteger() : 0;
  for (lines.First(); !lines.Eof() && lines.LineHeadId() == recordId; lines.Next()) {
    lines.Edit();
    lines.RefreshHead(this);
    lines.Post();
  }
}

// --- ranging the lines ---

void BaseHeadTable::SetDetailRange(bool force) {
  if (!fDetailTable || !fDetailTable->MasterActive()) return;
  BaseRawLineTable& lines = *fDetailTable;
  const int32_t recordId = RecordId() ? RecordId()->GetAsInteger() : 0;
  if (!force) {
    if (lines.InPostProcess() || lines.InDeleteProcess()) return;
    if (LinesStandOnHead(lines, recordId)) return;
    if (lines.fMasterIsSelfCreated && lines.IndexNumber() != 0) return;
  }
  if (force && State() != dsInsert && RecordId() && recordId == 0) {
    throw Exception(u"Setting range in line with recordid=0");
  }
  if (lines.State() == dsEdit || lines.State() == dsInsert) lines.Cancel();
  lines.SetIndexNumber(0);
  lines.SetRange(Variant::Integer(recordId));
  lines.First();
}

void BaseHeadTable::ShowAsBlankHead(int32_t id) {
  brennic::ClearActiveRecordBuffers(*this);
  if (!ActiveBuffer()) return;
  const int32_t size = RecordId() ? RecordId()->GetDataSize() : 0;
  uint8_t bytes[sizeof id] = {};
  for (size_t i = 0; i < sizeof id; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(id) >> (8 * i));
  std::memcpy(ActiveBuffer(), bytes, std::min<size_t>(sizeof bytes, static_cast<size_t>(size)));
}

}  // namespace brennic
