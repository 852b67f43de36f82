#include "tables/so/so_misc_rows.h"

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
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
constexpr int32_t kQualityControl = 25765;  // "INQUALITYCONTROL"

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
  for (size_t i = 0; i + 1 < boxes.size(); ++i) {
    if (boxes[i]->GetAsBoolean()) return true;
  }
  return false;
}

}  // namespace brennic
