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
constexpr int32_t kQualityRow = 1;

std::vector<Variant> OwnerKey(int32_t tableId, int32_t recordId) {
  return {Variant::Integer(tableId), Variant::Integer(recordId)};
}

// Copies the current row of source to the target owner, unless the target keeps its own row.
void CopyRow(TTableSOMisc& source, TTableSOMisc& target, int32_t tableIdTo, int32_t recordIdTo,
             bool overwriteExisting) {
  const int32_t sequence = source.Obj()->SequenceNumber()->GetAsInteger();
  target.SetIndexNumber(kByOwner);
  if (target.Findkey({Variant::Integer(tableIdTo), Variant::Integer(recordIdTo),
                      Variant::Integer(sequence)})) {
    if (!overwriteExisting) return;
    target.Delete();
  }
  target.Insert();
  target.AssignValues(source, -1);
  target.Obj()->TableId()->SetAsInteger(tableIdTo);
  target.Obj()->HeadRecordId()->SetAsInteger(recordIdTo);
  target.Post();
}

}  // namespace

void DeleteTableSOMisc(TTableSOMisc& misc, TvqTable& masterTable) {
  misc.SetIndexNumber(kByOwner);
  const std::vector<Variant> owner =
      OwnerKey(masterTable.TableID(), masterTable.RecordId()->GetAsInteger());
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
  const std::vector<Variant> owner = OwnerKey(tableIdFrom, recordIdFrom);
  misc.SetRange(owner, owner);
  try {
    for (misc.First(); !misc.Eof(); misc.Next()) {
      CopyRow(misc, *target, tableIdTo, recordIdTo, overwriteExisting);
    }
  } catch (...) {
    misc.CancelRange();
    throw;
  }
  misc.CancelRange();
}

bool NeedsQualityCheckingConfirmation(TTableSOMisc& misc, int32_t tableId, int32_t recordId) {
  if (DefaultDatabase(misc).GetGeCtrlNumber(kQualityControl) == 0) return false;
  misc.SetIndexNumber(kByOwner);
  if (!misc.Findkey({Variant::Integer(tableId), Variant::Integer(recordId),
                     Variant::Integer(kQualityRow)})) {
    return false;
  }
  SOMiscObject& row = *misc.Obj();
  const std::array<TvqField*, 7> checks{row.QualityCheckBox1(), row.QualityCheckBox2(),
                                        row.QualityCheckBox3(), row.QualityCheckBox4(),
                                        row.QualityCheckBox5(), row.QualityCheckBox6(),
                                        row.QualityCheckBoxMisc()};
  for (TvqField* check : checks) {
    if (check->GetAsBoolean()) return true;
  }
  return false;
}

}  // namespace brennic
