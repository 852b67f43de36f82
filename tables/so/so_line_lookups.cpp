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
#include "records/definitions/generated/so_records.h"
#include "tables/ar/customer_item_codes_table.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/in/items_table.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/so/so_line_codes.h"
#include "tables/so/so_line_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// Finds the rows a sales line refers to and answers questions about them: its item, its customer,
// the customer's item codes, its project transactions and how much of a group's size a rental
// takes up. The item and customer records belong to look-ups shared through the database and are
// searched for again only when they stand on another code. A reference returned from them
// therefore shows another record once a later search moves the look-up. Tables kept by the line
// itself are opened by the method that needs them.
constexpr double kZero = 0.0001;
constexpr int32_t kSizeScale = 200;
constexpr int32_t kLookupItemsByAlias = 8, kCustomersByNumber = 1;
// PERSISTENT: customer item codes by (Customer, ItemCode).
constexpr int32_t kCodesByItem = 2;

bool SameText(TvqField* a, TvqField* b) {
  return CompareTextIcelandic(a->GetAsString(), b->GetAsString()) == 0;
}

}  // namespace

// Keeps the current record if its code matches, then searches by item code, then by alias where
// the look-up allows it. An item found by an alias that differs from its code does not match the
// line's code, so the next call searches again.
InItemObject& TTableSoLine::Initemsobj() {
  if (Database() == nullptr) throw Exception(u"Error _TTableSoLine.GetInitemsobj");
  auto& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
  if (items.Obj() == nullptr) throw Exception(u"Error _TTableSoLine.GetInitemsobj");
  const String code = fObj->ItemCode()->GetAsString();
  if (CompareTextIcelandic(items.Obj()->ItemCode()->GetAsString(), code) == 0) return *items.Obj();
  // Set before each search, because an earlier alias search may have left the shared look-up on
  // the other index.
  items.SetIndexNumber(so::kItemsByCode);
  bool found = items.Findkey({Variant::Str(code)});
  if (!found && !code.empty() && items.LookupInBarcode()) {
    items.SetIndexNumber(kLookupItemsByAlias);
    // An inactive item is refused when reached by its alias, while the search by code above
    // accepts it.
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
  // The match is exact, not by the Icelandic comparison used for items. A difference in spelling
  // only costs another search.
  if (customers.Obj()->Number()->GetAsString() != customer) {
    customers.SetIndexNumber(kCustomersByNumber);
    customers.Findkey({Variant::Str(customer)});
  }
  return *customers.Obj();
}

// The code type decides both the search key and the fields compared. The key is the customer
// followed by the customer's code, the item code, or both in that order. The two single types
// answer false at once when their code is empty.
bool TTableSoLine::ARINItemCodesExists(ItemCodeTypes codeType) {
  SOLineObject& line = *fObj;
  if (codeType == ictCustomerItemCode && vqFieldByName(u"CustItemCode", true)->GetAsString().empty()) return false;
  if (codeType == ictItemCode && line.ItemCode()->GetAsString().empty()) return false;
  OpenTableForDatabase(Database(), fCustomerItemCodes, true);
  TTableARINItemCodes& codes = *fCustomerItemCodes;
  ARINItemCodeObject& row = *codes.Obj();
  std::vector<Variant> key = {line.Customer()->GetAsVariant()};
  if (codeType != ictItemCode) key.push_back(vqFieldByName(u"CustItemCode", true)->GetAsVariant());
  if (codeType != ictCustomerItemCode) key.push_back(line.ItemCode()->GetAsVariant());
  codes.SetIndexNumber(codeType == ictItemCode ? kCodesByItem : so::kCodesByCustomerCode);
  // The nearest row counts when its codes read the same to the Icelandic comparison.
  codes.FindNearest(key, false);
  if (codes.Eof()) return false;
  // The nearest row can belong to another customer, so the customer is compared before either code
  // counts.
  if (!SameText(row.Customer(), line.Customer())) return false;
  const bool customerCode = SameText(row.CustItemCode(), vqFieldByName(u"CustItemCode", true));
  const bool itemCode = SameText(row.ItemCode(), line.ItemCode());
  switch (codeType) {
    case ictCustomerItemCode: return customerCode;
    case ictItemCode: return itemCode;
    case ictBoth: return customerCode && itemCode;
  }
  return false;
}

bool TTableSoLine::HasPjTrans(int32_t headId, int32_t sequenceNumber) {
  // A head id of -1 stands for the current line; the sequence number passed with it is then
  // ignored.
  if (headId == -1) {
    headId = fObj->HeadId()->GetAsInteger();
    sequenceNumber = fObj->SequenceNumber()->GetAsInteger();
  }
  OpenTableForDatabase(Database(), fProjectTrans, false);
  TTablePJTrans& transactions = *fProjectTrans;
  transactions.SetIndexNumber(so::kPjTransByInvoiceLine);
  const std::vector<Variant> key = {Variant::Integer(headId), Variant::Integer(sequenceNumber)};
  bool found = false;
  try {
    // The same key at both ends leaves the transactions of one line, so any row after First
    // answers yes. The range is lifted on failure too, since the table is kept for later calls.
    transactions.SetRange(key, key);
    transactions.First();
    found = !transactions.Eof();
  } catch (...) {
    transactions.CancelRange();
    throw;
  }
  transactions.CancelRange();
  return found;
}

// A rent quantity of 10 over 30 days is 300. With SO_Size 3 the size is 3 * 200 = 600, and the
// result is 300 / 600 * 100 = 50. Nothing caps the result at 100. No rental, an unknown group or a
// size of 0 gives 0, the last also avoiding a division by zero.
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
