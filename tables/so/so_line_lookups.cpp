// The sales line's values worked out from other tables.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/in/items_table.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_line_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

constexpr double kZero = 0.0001;
constexpr int32_t kSizeScale = 200;
constexpr int32_t kItemsByCode = 1, kItemsByAlias = 8, kCustomersByNumber = 1;

}  // namespace

InItemObject& TTableSoLine::Initemsobj() {
  if (Database() == nullptr) throw Exception(u"Error _TTableSoLine.GetInitemsobj");
  auto& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
  if (items.Obj() == nullptr) throw Exception(u"Error _TTableSoLine.GetInitemsobj");
  const String code = fObj->ItemCode()->GetAsString();
  if (CompareTextIcelandic(items.Obj()->ItemCode()->GetAsString(), code) == 0) return *items.Obj();
  items.SetIndexNumber(kItemsByCode);
  bool found = items.Findkey({Variant::Str(code)});
  if (!found && !code.empty() && items.LookupInBarcode()) {
    items.SetIndexNumber(kItemsByAlias);
    found = items.Findkey({Variant::Str(code)}) && !items.Obj()->Inactive()->GetAsBoolean();
  }
  // Every miss empties the lookup: a line with an unknown code must not read another item.
  if (!found) brennic::ClearActiveRecordBuffers(items);
  return *items.Obj();
}

ARCustomerObject& TTableSoLine::CustomerObj() {
  if (Database() == nullptr) throw Exception(u"Error _TTableSoLine.GetCustomerObj");
  auto& customers = Database()->RegisterLookupTable<TTableARCustomerLookup>();
  if (customers.Obj() == nullptr) throw Exception(u"Error _TTableSoLine.GetCustomerObj");
  const String customer = fObj->Customer()->GetAsString();
  if (customers.Obj()->Number()->GetAsString() != customer) {
    customers.SetIndexNumber(kCustomersByNumber);
    customers.Findkey({Variant::Str(customer)});
  }
  return *customers.Obj();
}

double TTableSoLine::SoLineColumnPercent(const SOLineObject& line, const String& group,
                                         TvqDefaultDatabase& database) {
  const double rented = line.RentQuantity()->GetAsFloat() * line.RentDays()->GetAsFloat();
  if (std::fabs(rented) < kZero) return 0;
  if (!database.GeGroupsExists(static_cast<int32_t>(TComboBox_GeGroups::_cbGroupSOHeadGroup),
                               group)) {
    return 0;
  }
  // The search left the groups table on the group.
  const int32_t size =
      tables::GeGroupsTable(database).vqFieldByName(u"SO_Size")->GetAsInteger() * kSizeScale;
  if (size == 0) return 0;
  return rented / size * 100;
}

}  // namespace brennic
