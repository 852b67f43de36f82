#include "tables/in/period_totals_table.h"

#include <cstdlib>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {
namespace {

constexpr int32_t kTypeOnePeriods = 10000000;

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

int32_t TTableINTotals::AJustPeriod(uint32_t date, int32_t type) {
  const int32_t year = static_cast<int32_t>(date >> 16);
  const int32_t month = static_cast<int32_t>((date >> 8) & 0xFF);
  return year * 100 + month + (type == 1 ? kTypeOnePeriods : 0);
}

int32_t TTableINTotals::DecPeriod(int32_t period, int32_t count) {
  int32_t month = period % 100, year = period / 100;
  for (int32_t step = std::abs(count); step > 0; --step) {
    if (month == 1) {
      month = 12;
      --year;
    } else {
      --month;
    }
  }
  return year * 100 + month;
}

int32_t TTableINTotals::IncPeriod(int32_t period, int32_t count) {
  if (count <= 0) return period;
  int32_t month = period % 100, year = period / 100;
  for (int32_t step = count; step > 0; --step) {
    if (month == 12) {
      month = 1;
      ++year;
    } else {
      ++month;
    }
  }
  return year * 100 + month;
}

void TTableINTotals::UpdateBalance(uint32_t date, const String& itemCode,
                                   const String& warehouse, double quantity, double costAmount,
                                   bool deleting) {
  if (IsZeroAmount(quantity) && IsZeroAmount(costAmount)) return;
  const int32_t period = AJustPeriod(date, 0);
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
    Cancel();
    throw;
  }
}

}  // namespace brennic
