#include "tables/so/so_misc_rows.h"

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/base/scope_guards.h"
#include "platform/variant.h"
#include "tables/so/generated/least_tables.h"

namespace brennic {

std::array<TvqField*, 8> QualityNoteFields(SOMiscObject& note) {
  return {note.QualityCheckBox1(),   note.QualityCheckBox2(),      note.QualityCheckBox3(),
          note.QualityCheckBox4(),   note.QualityCheckBox5(),      note.QualityCheckBox6(),
          note.QualityCheckBoxMisc(), note.QualityCheckBoxMiscText()};
}
namespace {

constexpr int32_t kByOwner = 1;  // TableId, HeadRecordId, SequenceNumber
constexpr int32_t kCtrlQualityControl = 25765;  // "INQUALITYCONTROL"
constexpr int32_t kQualitySequence = 1;

}  // namespace

void DeleteTableSOMisc(TTableSOMisc& misc, TvqTable& masterTable) {
  misc.SetIndexNumber(kByOwner);
  const std::vector<Variant> owner{Variant::Integer(masterTable.TableID()),
                                   Variant::Integer(masterTable.RecordId()->GetAsInteger())};
  misc.SetRange(owner, owner);
  try {
    misc.First();
    while (!misc.Eof()) misc.Delete();
  } catch (...) {
    misc.CancelRange();
    throw;
  }
  misc.CancelRange();
}

void CopyTableSOMiscFromTo(TTableSOMisc& misc, int32_t tableIdFrom, int32_t recordIdFrom,
                           int32_t tableIdTo, int32_t recordIdTo, bool overwriteExisting) {
  std::unique_ptr<TTableSOMisc> target = DefaultDatabase(misc).Factory<TTableSOMisc>();
  misc.SetIndexNumber(kByOwner);
  const std::vector<Variant> owner{Variant::Integer(tableIdFrom), Variant::Integer(recordIdFrom)};
  misc.SetRange(owner, owner);
  RestoreOnExit cancel([&] {
    try {
      misc.CancelRange();
    } catch (const std::exception&) {
      // The copy's own failure is the one to report.
    }
  });
  target->SetIndexNumber(kByOwner);
  for (misc.First(); !misc.Eof(); misc.Next()) {
    const int32_t sequence = misc.Obj()->SequenceNumber()->GetAsInteger();
    if (target->Findkey({Variant::Integer(tableIdTo), Variant::Integer(recordIdTo),
                         Variant::Integer(sequence)})) {
      if (!overwriteExisting) continue;
      target->Delete();
    }
    target->Insert();
    target->AssignValues(misc, -1);
    target->Obj()->TableId()->SetAsInteger(tableIdTo);
    target->Obj()->HeadRecordId()->SetAsInteger(recordIdTo);
    target->Obj()->SequenceNumber()->SetAsInteger(sequence);
    target->Post();
  }
}

bool NeedsQualityCheckingConfirmation(TTableSOMisc& misc, int32_t tableId, int32_t recordId) {
  if (DefaultDatabase(misc).GetGeCtrlNumber(kCtrlQualityControl) != 1) return false;
  misc.SetIndexNumber(kByOwner);
  if (!misc.Findkey({Variant::Integer(tableId), Variant::Integer(recordId),
                     Variant::Integer(kQualitySequence)})) {
    return false;
  }
  const std::array<TvqField*, 8> boxes = QualityNoteFields(*misc.Obj());
  for (size_t i = 0; i + 1 < boxes.size(); ++i) {
    if (boxes[i]->GetAsBoolean()) return true;
  }
  return false;
}

}  // namespace brennic
