#include "documents/edoc/bdocs_order_helper.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kItemNumberIndex = 1;

template <class Figure>
double SumOverLines(const IvqBDocsOrder* order, Figure figure) {
  double sum = 0;
  if (order == nullptr) return sum;
  for (int32_t i = 0; i < order->GetLineCount(); ++i) sum += figure(*order->GetLine(i));
  return sum;
}

}  // namespace

String TBDocsOrderHelper::GetUnitCodeFromUBLUnitCode(const String& theUBLUnitCode,
                                                     const String& itemCode) {
  const String unit = fDatabase.GetInItemUnitCodeFromUBLUnitCode(theUBLUnitCode);
  if (!unit.empty()) return unit;
  TvqTable& items = tables::InItemsTable(fDatabase);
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
