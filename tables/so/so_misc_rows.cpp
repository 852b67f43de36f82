/*
 * Deletes, moves, copies and tests the rows that an owner, named by table id and record id, keeps
 * in a table object the caller passes in. The operations select the owner index before they read;
 * the bulk ones then put a range on the owner, work through it and cancel it on success and
 * failure alike. The index stays selected afterwards, and the cursor is not put back where the
 * caller had it.
 */
#include "tables/so/so_misc_rows.h"

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/so/generated/least_tables.h"

namespace brennic {

// The text field has to stay last: NeedsQualityCheckingConfirmation reads all entries but the last
// as booleans.
std::array<TvqField*, 8> QualityNoteFields(SOMiscObject& note) {
  return {note.QualityCheckBox1(),   note.QualityCheckBox2(),      note.QualityCheckBox3(),
          note.QualityCheckBox4(),   note.QualityCheckBox5(),      note.QualityCheckBox6(),
          note.QualityCheckBoxMisc(), note.QualityCheckBoxMiscText()};
}
namespace {

constexpr int32_t kByOwner = 1;  // TableId, HeadRecordId, SequenceNumber
constexpr int32_t kDuplicateKey = 5;       // the engine's status
constexpr int32_t kQualityControl = 25765;  // "INQUALITYCONTROL"

}  // namespace

void DeleteTableSOMisc(TTableSOMisc& misc, TvqTable& masterTable) {
  misc.SetIndexNumber(kByOwner);
  // Two values for a three-field index: with the same pair at both ends, the range takes in the
  // owner's rows of every sequence number.
  const std::vector<Variant> owner{Variant::Integer(masterTable.TableID()),
                                   Variant::Integer(masterTable.RecordId()->GetAsInteger())};
  misc.SetRange(owner, owner);
  try {
    // The loop has no Next, since a delete leaves the cursor on the following row; a Next would
    // skip every second row.
    misc.First();
    while (!misc.Eof()) misc.Delete();
  } catch (...) {
    misc.CancelRange();
    throw;
  }
  misc.CancelRange();
}

namespace {

// Moves the first row of the range; false when the target's row of the sequence number was in
// the way and has been deleted, so that the row is to be moved again.
bool MoveFirstRow(TTableSOMisc& misc, int32_t tableIdTo, int32_t recordIdTo) {
  const int32_t sequence = misc.Obj()->SequenceNumber()->GetAsInteger();
  try {
    misc.Edit();
    misc.Obj()->TableId()->SetAsInteger(tableIdTo);
    misc.Obj()->HeadRecordId()->SetAsInteger(recordIdTo);
    misc.Post();
    return true;
  } catch (const EvqDatabaseError& e) {
    // Ends the failed edit before the error is judged, so that neither the rethrow nor the lookup
    // below starts from a pending change.
    if (misc.State() != dsBrowse) misc.Cancel();
    if (e.ErrorNumber() != kDuplicateKey) throw;
    // A duplicate with no target row would fail the same way on every pass.
    if (!misc.Findkey({Variant::Integer(tableIdTo), Variant::Integer(recordIdTo),
                       Variant::Integer(sequence)})) {
      throw;
    }
    // The lookup has moved the cursor, so this deletes the target's row and not the one being
    // moved. With sequence number 2 on both sides, the first pass ends here and the second posts
    // the row.
    misc.Delete();
    return false;
  }
}

}  // namespace

void MoveTableSOMiscFromTo(TTableSOMisc& misc, int32_t tableIdFrom, int32_t recordIdFrom,
                           int32_t tableIdTo, int32_t recordIdTo) {
  const std::vector<Variant> owner{Variant::Integer(tableIdFrom), Variant::Integer(recordIdFrom)};
  try {
    // Set on each pass: looking the target row up ends the range.
    for (;;) {
      misc.SetIndexNumber(kByOwner);
      misc.SetRange(owner, owner);
      misc.First();
      if (misc.Eof()) break;
      // Either result leads to another pass: a posted row has left the range, and a row that was
      // blocked is still in it.
      MoveFirstRow(misc, tableIdTo, recordIdTo);
    }
  } catch (...) {
    misc.CancelRange();
    throw;
  }
  misc.CancelRange();
}

void CopyTableSOMiscFromTo(TTableSOMisc& misc, int32_t tableIdFrom, int32_t recordIdFrom,
                           int32_t tableIdTo, int32_t recordIdTo, bool overwriteExisting) {
  std::unique_ptr<TTableSOMisc> target = DefaultDatabase(misc).Factory<TTableSOMisc>();
  target->SetIndexNumber(kByOwner);
  misc.SetIndexNumber(kByOwner);
  const std::vector<Variant> owner{Variant::Integer(tableIdFrom), Variant::Integer(recordIdFrom)};
  misc.SetRange(owner, owner);
  try {
    for (misc.First(); !misc.Eof(); misc.Next()) {
      const int32_t sequence = misc.Obj()->SequenceNumber()->GetAsInteger();
      if (target->Findkey({Variant::Integer(tableIdTo), Variant::Integer(recordIdTo),
                           Variant::Integer(sequence)})) {
        if (!overwriteExisting) continue;
        target->Delete();
      }
      target->Insert();
      // Brings the source's key fields along, so the new owner has to be set after it.
      target->AssignValues(misc, -1);
      target->Obj()->TableId()->SetAsInteger(tableIdTo);
      target->Obj()->HeadRecordId()->SetAsInteger(recordIdTo);
      target->Obj()->SequenceNumber()->SetAsInteger(sequence);
      target->Post();
    }
  } catch (...) {
    if (target->State() != dsBrowse) target->Cancel();
    misc.CancelRange();
    throw;
  }
  misc.CancelRange();
}

bool NeedsQualityCheckingConfirmation(TTableSOMisc& misc, int32_t tableId, int32_t recordId) {
  if (DefaultDatabase(misc).GetGeCtrlNumber(kQualityControl) == 0) return false;
  misc.SetIndexNumber(kByOwner);
  if (!misc.Findkey({Variant::Integer(tableId), Variant::Integer(recordId), Variant::Integer(1)})) {
    return false;
  }
  const auto boxes = QualityNoteFields(*misc.Obj());
  // Stops before index 7, the text field; indexes 0 to 6 are the boxes.
  for (size_t i = 0; i + 1 < boxes.size(); ++i) {
    if (boxes[i]->GetAsBoolean()) return true;
  }
  return false;
}

}  // namespace brennic
