#include "tables/ar/vehicle_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"

namespace brennic {
namespace {

// PERSISTENT: the number series of the vehicles and the memo's key.
constexpr int32_t kVehicleSeries = 177;  // "AR-VEHICLE"
constexpr int32_t kMemoMiscId = 100;
constexpr int32_t kMemoPageId = 0;
constexpr int32_t kVehicleAllMemos = -1;
constexpr int32_t kVehicleMemoAction = 1;
constexpr int32_t kMemoTextSize = 2001;

}  // namespace

TTableARVehicle::TTableARVehicle() : TBoundTable(u"ARVEHICL.DAT", u"COMPANY", IDTABLEARARVEHICLE) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableARVehicle::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideField(Obj()->Integer1());
  HideField(Obj()->Integer2());
  fMemoText = vqFieldByName(u"MemoText", true);
  fMemoText->RecordModifiedOnChange = true;
  HideField(fMemoText);
}

void TTableARVehicle::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"MemoText", u"Athugasemd", ftString, kMemoTextSize, nullptr, true, 0, 0);
}

void TTableARVehicle::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->TransactionNumber()->SetAsInteger(
      DefaultDatabase(*this).GetNextGeNumbers(kVehicleSeries));
}

void TTableARVehicle::InternalPost() {
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  // The write reads the row back into the buffer: the text is taken before it.
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  TBoundTable::InternalPost();
  if (memoChanged) {
    DefaultDatabase(*this).InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoMiscId,
                                              kMemoPageId, memo, kVehicleMemoAction, Database());
  }
}

// The memos and the vehicle go together: a refused delete keeps the memos.
void TTableARVehicle::InternalDelete() {
  const int32_t recordId = RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), kVehicleAllMemos, kVehicleAllMemos);
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
