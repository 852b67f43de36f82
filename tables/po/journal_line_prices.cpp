// Landed cost of a goods-receipt line and the sales prices it proposes for its item.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/po/journal_line_tables.h"

namespace brennic {
namespace {

// PERSISTENT: LineInputType of an item line and of a cost line.
constexpr int32_t kItemLine = 0;
constexpr int32_t kCostLine = 1;

}  // namespace

void TTablePOrderJournalLine::ReadPriceSettings() {}

void TTablePOrderJournalLine::CalcCostTotals() {
  POrderJournalLineObject& line = *fObj;
  const int32_t kind = line.LineInputType()->GetAsInteger();
  const bool costInPrice = kind == kCostLine &&
                           DefaultDatabase(*this).PojTypesInPriceCalc(line.InputCode()->GetAsString());
  line.TotalAmountInCost()->SetAsFloat(costInPrice ? line.TotalAmountInput()->GetAsFloat() : 0);
  line.TotalCostAmount()->SetAsFloat(
      kind == kItemLine ? line.CostPrice()->GetAsFloat() * line.PUnitQuantity()->GetAsFloat() : 0);
}

void TTablePOrderJournalLine::CalcCostPrice() {}
void TTablePOrderJournalLine::DoPriceCalc(bool /*forceAssignment*/) {}
void TTablePOrderJournalLine::ReversedCostPrice(double /*newCostPrice*/) {}

void TTablePOrderJournalLine::CalcPriceFields(InItemObject& item, POrderJournalHeadObject* /*head*/) {
  TvqDefaultDatabase* company = CompanyOrNull();
  bool zero = item.UnitPrice1()->IsZero();
  if (company != nullptr && company->GetPriceVisible(2)) {
    zero = zero && item.UnitPrice2()->IsZero();
    if (company->GetPriceVisible(3)) zero = zero && item.UnitPrice3()->IsZero();
  }
  Calc(u"InItemsPriceZero")->SetAsBoolean(zero);
}

void TTablePOrderJournalLine::ShowMarkupsAndMargins(InItemObject& /*item*/) {}

}  // namespace brennic
