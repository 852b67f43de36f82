/*
 * Keeps running totals of quantity and cost by finding or making the row of a movement's period,
 * item and warehouse and adding to it. The period arithmetic is handed to the sales totals, so a
 * change there also changes the keys used here.
 */
#include "tables/in/period_totals_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/so/so_totals_table.h"

namespace brennic {
namespace {

void AddTo(TvqField* field, double value) { field->SetAsFloat(field->GetAsFloat() + value); }

}  // namespace

TTableINTotals::TTableINTotals() {
  SetTableName(u"INTOTALS.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINTOTALS);
}

void TTableINTotals::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// The sales totals count their periods the same way.
int32_t TTableINTotals::AJustPeriod(uint32_t date, int32_t type) {
  return TTableSOTotals::AJustPeriod(date, type);
}

int32_t TTableINTotals::DecPeriod(int32_t period, int32_t count) {
  return TTableSOTotals::DecPeriod(period, count);
}

int32_t TTableINTotals::IncPeriod(int32_t period, int32_t count) {
  return TTableSOTotals::IncPeriod(period, count);
}

void TTableINTotals::UpdateBalance(uint32_t date, const String& itemCode,
                                   const String& warehouse, double quantity, double costAmount,
                                   bool deleting) {
  // Both must be zero to skip; a movement of cost alone is still added.
  if (IsZeroAmount(quantity) && IsZeroAmount(costAmount)) return;
  const int32_t period = AJustPeriod(date, 0);
  // The key below has the parts of index 1, so that index must be current before Findkey.
  SetIndexNumber(1);
  if (Findkey({Variant::Integer(period), Variant::Str(itemCode), Variant::Str(warehouse)})) {
    Edit();
  } else {
    if (deleting) return;
    Insert();
    fObj->Period()->SetAsInteger(period);
    fObj->ItemCode()->SetAsString(itemCode);
    fObj->Warehouse()->SetAsString(warehouse);
  }
  try {
    AddTo(fObj->Quantity(), quantity);
    AddTo(fObj->CostAmount(), costAmount);
    Post();
  } catch (...) {
    // Ends the open edit or insert before the exception goes on, so the table is usable for the
    // next movement.
    Cancel();
    throw;
  }
}

}  // namespace brennic
