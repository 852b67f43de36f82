/*
 * Carries out the work on owned rows with the table object's own cursor, so a call changes the
 * index, range and position its caller sees on that object. Deleting and moving do everything
 * through this one cursor, while copying takes a second table object for the target side. When an
 * operation fails midway, the rows it has already deleted, moved or copied are not put back here.
 */
#include "tables/so/so_misc_table.h"

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "platform/variant.h"

namespace brennic {

TTableSOMisc::TTableSOMisc() : TBoundTable(u"COMPANY", IDTABLESOHEADMISC) {}

std::array<TvqField*, 8> TTableSOMisc::QualityNoteFields(SOMiscObject& note) {
  return {note.QualityCheckBox1(),    note.QualityCheckBox2(),       note.QualityCheckBox3(),
          note.QualityCheckBox4(),    note.QualityCheckBox5(),       note.QualityCheckBox6(),
          note.QualityCheckBoxMisc(), note.QualityCheckBoxMiscText()};
}

namespace {

constexpr int32_t kByOwner = 1;             // TableId, HeadRecordId, SequenceNumber
constexpr int32_t kDuplicateKey = 5;        // the engine's status
constexpr int32_t kQualityControl = 25765;  // "INQUALITYCONTROL"

}  // namespace

void TTableSOMisc::DeleteTableSOMisc(TvqTable& masterTable) {
  SetIndexNumber(kByOwner);
  const std::vector<Variant> owner{Variant::Integer(masterTable.TableID()),
                                   Variant::Integer(masterTable.RecordId()->GetAsInteger())};
  SetRange(owner, owner);
  try {
    First();
    while (!Eof()) Delete();
  } catch (...) {
    CancelRange();
    throw;
  }
  CancelRange();
}

bool TTableSOMisc::MoveFirstRow(int32_t tableIdTo, int32_t recordIdTo) {
  // Taken before the edit, because the catch block needs it, with the target's table and record
  // id, to find the row in the way.
  const int32_t sequence = Obj()->SequenceNumber()->GetAsInteger();
  try {
    Edit();
    Obj()->TableId()->SetAsInteger(tableIdTo);
    Obj()->HeadRecordId()->SetAsInteger(recordIdTo);
    Post();
    return true;
  } catch (const EvqDatabaseError& e) {
    if (State() != dsBrowse) Cancel();
    if (e.ErrorNumber() != kDuplicateKey) throw;
    // A duplicate with no target row would fail the same way on every pass.
    if (!Findkey({Variant::Integer(tableIdTo), Variant::Integer(recordIdTo),
                  Variant::Integer(sequence)})) {
      // Raises the duplicate-key error caught above; cancelling the range is left to
      // MoveTableSOMiscFromTo.
      throw;
    }
    Delete();
    return false;
  }
}

void TTableSOMisc::MoveTableSOMiscFromTo(int32_t tableIdFrom, int32_t recordIdFrom,
                                         int32_t tableIdTo, int32_t recordIdTo) {
  const std::vector<Variant> owner{Variant::Integer(tableIdFrom), Variant::Integer(recordIdFrom)};
  try {
    // Set on each pass: looking the target row up ends the range.
    for (;;) {
      SetIndexNumber(kByOwner);
      SetRange(owner, owner);
      First();
      // The range empties as rows take the new owner, and this is the only way out without an
      // error. With three rows and one collision, four passes do the work and the fifth ends here.
      if (Eof()) break;
      MoveFirstRow(tableIdTo, recordIdTo);
    }
  } catch (...) {
    CancelRange();
    throw;
  }
  CancelRange();
}

void TTableSOMisc::CopyTableSOMiscFromTo(int32_t tableIdFrom, int32_t recordIdFrom,
                                         int32_t tableIdTo, int32_t recordIdTo,
                                         bool overwriteExisting) {
  // Keeps the lookups and inserts off this object's cursor, so the range walked below holds its
  // place through the loop.
  std::unique_ptr<TTableSOMisc> target = DefaultDatabase(*this).Factory<TTableSOMisc>();
  target->SetIndexNumber(kByOwner);
  SetIndexNumber(kByOwner);
  const std::vector<Variant> owner{Variant::Integer(tableIdFrom), Variant::Integer(recordIdFrom)};
  SetRange(owner, owner);
  try {
    for (First(); !Eof(); Next()) {
      const int32_t sequence = Obj()->SequenceNumber()->GetAsInteger();
      if (target->Findkey({Variant::Integer(tableIdTo), Variant::Integer(recordIdTo),
                           Variant::Integer(sequence)})) {
        if (!overwriteExisting) continue;
        target->Delete();
      }
      target->Insert();
      target->AssignValues(*this, -1);
      target->Obj()->TableId()->SetAsInteger(tableIdTo);
      target->Obj()->HeadRecordId()->SetAsInteger(recordIdTo);
      target->Obj()->SequenceNumber()->SetAsInteger(sequence);
      target->Post();
    }
  } catch (...) {
    // A failure between Insert and Post leaves the target with a pending row, which is dropped
    // before the error goes on.
    if (target->State() != dsBrowse) target->Cancel();
    CancelRange();
    throw;
  }
  CancelRange();
}

bool TTableSOMisc::NeedsQualityCheckingConfirmation(int32_t tableId, int32_t recordId) {
  if (DefaultDatabase(*this).GetGeCtrlNumber(kQualityControl) == 0) return false;
  SetIndexNumber(kByOwner);
  // The full three-part key names a single row, so no range is set and none has to be cancelled.
  // An owner without this row needs no confirmation.
  if (!Findkey({Variant::Integer(tableId), Variant::Integer(recordId), Variant::Integer(1)})) {
    return false;
  }
  const auto boxes = QualityNoteFields(*Obj());
  // The bound leaves out the text field at the end: with eight entries, i runs from 0 to 6.
  for (size_t i = 0; i + 1 < boxes.size(); ++i) {
    if (boxes[i]->GetAsBoolean()) return true;
  }
  return false;
}

}  // namespace brennic
