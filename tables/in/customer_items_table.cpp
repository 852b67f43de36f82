/*
 * Sets up the customer-item table and binds its seven own fields by position, not by name.
 */
#include "tables/in/customer_items_table.h"

#include "db/table_ids.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// PERSISTENT: the row's own fields follow the six fields of the record header.
constexpr int kFirstOwnField = 6;
constexpr int kOwnFieldCount = 7;

}  // namespace

TTableINARCustomerItems::TTableINARCustomerItems() {
  SetTableName(u"INARCITM.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINARCUSTOMERITEMS);
}

void TTableINARCustomerItems::DoCreateFields() {
  TvqTable::DoCreateFields();
  if (vqFieldCount() < kFirstOwnField + kOwnFieldCount) {
    throw Exception(u"INARCITM.DAT has fewer fields than the customer-item rows hold");
  }
  // The order follows the stored row: positions 6 to 12 go to fCustomer through fToDate, so a
  // changed order would bind members to the wrong fields.
  TvqField** own[] = {&fCustomer, &fCustomerGroup, &fCustomerPriceType, &fItem,
                      &fItemGroup, &fItemPriceType, &fToDate};
  for (int i = 0; i < kOwnFieldCount; ++i) *own[i] = vqFields(kFirstOwnField + i);
}

}  // namespace brennic
