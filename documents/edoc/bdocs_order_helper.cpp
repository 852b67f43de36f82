#include "documents/edoc/bdocs_order_helper.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/owned_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/unit_tables.h"

namespace brennic {
namespace {

constexpr int32_t kItemNumberIndex = 1;
constexpr int32_t kUnitByUBLUnitIndex = 3;

template <class Figure>
double SumOverLines(const IvqBDocsOrder* order, Figure figure) {
  double sum = 0;
  if (order == nullptr) return sum;
  for (int32_t i = 0; i < order->GetLineCount(); ++i) sum += figure(*order->GetLine(i));
  return sum;
}

}  // namespace

TBDocsOrderHelper::~TBDocsOrderHelper() {
  FreeOwnTable(fInUnitsTable);
  FreeOwnTable(fInItemsTable);
}

TvqDefaultDatabase& TBDocsOrderHelper::Database() {
  return fPinnedDatabase != nullptr ? *fPinnedDatabase : ThreadDatabase();
}

String TBDocsOrderHelper::GetUnitCodeFromUBLUnitCode(const String& theUBLUnitCode,
                                                     const String& itemCode) {
  TTableInUnits& units = *OpenTableForDatabase(&Database(), fInUnitsTable, false);
  units.SetIndexNumber(kUnitByUBLUnitIndex);
  if (units.Findkey({Variant::Str(theUBLUnitCode)})) return units.Obj()->Code()->GetAsString();
  TTableINItems& items = *OpenTableForDatabase(&Database(), fInItemsTable, false);
  items.SetIndexNumber(kItemNumberIndex);
  if (!items.Findkey({Variant::Str(itemCode)})) return String();
  return items.vqFieldByName(u"UnitCode")->GetAsString();
}

double TBDocsOrderHelper::GetLineNettoAmountWithTax(const IvqBDocsOrder* theBDocOrder) {
  return SumOverLines(theBDocOrder,
                      [](const IvqBDocsOrderLine& line) { return line.GetLineExtensionAmount(); });
}

double TBDocsOrderHelper::GetLineQuantity(const IvqBDocsOrder* theBDocOrder) {
  return SumOverLines(theBDocOrder,
                      [](const IvqBDocsOrderLine& line) { return line.GetQuantity(); });
}

}  // namespace brennic
