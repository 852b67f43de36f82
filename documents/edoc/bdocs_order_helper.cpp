#include "documents/edoc/bdocs_order_helper.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kItemNumberIndex = 1;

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

}  // namespace brennic
