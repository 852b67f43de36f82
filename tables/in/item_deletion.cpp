// The delete of an item with the rows that belong to it, in one transaction: a refusal or
// failure of any of them leaves the item and every row in place.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "records/base/scope_guards.h"
#include "tables/ar/customer_item_codes_table.h"
#include "tables/em/course_tables.h"
#include "tables/em/generated/least_tables.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/ge/image_link_table.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/currency_price_table.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/batch_number_table.h"
#include "tables/in/item_related_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"

namespace brennic {
namespace {

constexpr int32_t kItemsTableId = 9216;
constexpr int32_t kItemGroupLinks = 12;

}  // namespace

bool TTableINItems::CanDelete(String& errorText) {
  return dynamic_cast<TvqDefaultDatabase&>(*Database())
      .InItems_CanDelete(CurrentItemCode(), errorText);
}

void TTableINItems::DeleteItemRows(TvqTable& table, int32_t index) {
  table.CancelRange();
  table.SetIndexNumber(index);
  table.SetRange({Variant::Str(CurrentItemCode())}, {Variant::Str(CurrentItemCode())});
  RestoreOnExit cancel([&table] { table.CancelRange(); });
  for (table.First(); !table.Eof(); table.First()) table.Delete();
}

// Every fee row of the item, not only the one of its current date: an item made later under the
// same number must not take over an old fee.
void TTableINItems::DeleteFacilityFees() {
  TvqTable& links = Related().Links();
  links.CancelRange();
  links.SetIndexNumber(1);
  links.SetRange({Variant::Integer(kFacilityFeeUnit), Variant::Str(CurrentItemCode())});
  RestoreOnExit cancel([&links] { links.CancelRange(); });
  for (links.First(); !links.Eof(); links.First()) links.Delete();
}

void TTableINItems::InternalDelete() {
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  const String itemCode = CurrentItemCode();
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company.TableDeleteTransactions(&NewTable<TTableInCurrencyPrice>, 1,
                                    {Variant::Integer(recordId)});
    TvqTable& images = Related().ImageLinks();
    images.SetIndexNumber(1);
    images.SetRange({Variant::Integer(0), Variant::Integer(kItemsTableId), Variant::Integer(recordId)});
    {
      RestoreOnExit cancel([&images] { images.CancelRange(); });
      for (images.First(); !images.Eof(); images.First()) images.Delete();
    }
    DeleteItemRows(Related().CourseMaterials(), 1);
    DeleteItemRows(Related().CustomerItemCodes(), 3);
    company.TableDeleteTransactions(&NewTable<TTableInBarCode>, 1, {Variant::Str(itemCode)});
    company.TableDeleteTransactions(&NewTable<TTableInItemWarehouse>, 1, {Variant::Str(itemCode)});
    DeleteItemRows(Related().PriceTransactions(), 1);
    DeleteItemRows(Related().ItemVendors(), 1);
    DeleteItemRows(Related().BatchNumbers(), 1);
    company.DeleteGeMemo(kItemsTableId, recordId, Database(), -1, -1);
    company.DeleteInItemUnitCodeLink(itemCode, String());
    company.DeleteORGroupLink(kItemGroupLinks, itemCode, *Database(), true);
    DeleteFacilityFees();
    TTableINItemsLookup::InternalDelete();
  });
}

}  // namespace brennic
