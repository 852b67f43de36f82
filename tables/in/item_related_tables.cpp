/*
 * Gives the item rules the other tables they need. The shared look-up tables are fetched from the
 * items table's database on each call, so other code may have moved them. The private ones are
 * made and opened on first use, kept in a member pointer and handed out again as they were left.
 * The destructor gives them up, so a reference to one must not be kept longer than this object.
 */
#include "tables/in/item_related_tables.h"

#include "db/database.h"
#include "db/table_lookup_manager.h"
#include "tables/ar/customer_item_codes_table.h"
#include "tables/em/course_tables.h"
#include "tables/em/generated/least_tables.h"
#include "tables/ge/budget_register_tables.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/ge/image_link_table.h"
#include "tables/in/batch_number_table.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/stock_tables.h"
#include "tables/in/unit_tables.h"

namespace brennic {

// The pointer is cleared either way. When the database is going, only the pointer is dropped,
// because a delete here would free a table that the database frees too.
template <class T>
void FreePrivate(T*& table, bool databaseGoing) {
  if (table != nullptr && !databaseGoing) delete table;
  table = nullptr;
}

// Asks the items table for its database, so that table must still be alive when this object goes.
TTableItemRelatedTables::~TTableItemRelatedTables() {
  const bool going = fItems.Database() != nullptr && fItems.Database()->Destroying();
  FreePrivate(fTableGeLinksLookup, going);
  FreePrivate(fInPriceTranTable, going);
  FreePrivate(fInGroupTable, going);
  FreePrivate(fInItemVendorTable, going);
  FreePrivate(fGeImageLinkTable, going);
  FreePrivate(fARINItemCodes, going);
  FreePrivate(fInBatchNumberTable, going);
  FreePrivate(fTableEmCourseMaterial, going);
  FreePrivate(fTableInBOMHead, going);
  FreePrivate(fTableInBOMJournalLine, going);
}

// The index is chosen only when the table is opened. Links() opens a closed table on index 1, but
// if a caller has switched the open table to index 3, it comes back on 3. An indexNumber of 0
// leaves the index as opening set it.
template <class T>
T& TTableItemRelatedTables::Private(T*& table, int32_t indexNumber) {
  if (table == nullptr) {
    // The unique_ptr owns the table until it is set up, so an exception frees it and leaves the
    // member null for the next call to try again.
    auto made = std::make_unique<T>();
    made->SetDatabase(fItems.Database());
    made->SetBoolProp(tbpDoNotCalcFields, true);
    table = made.release();
  }
  if (!table->Active()) {
    table->Open();
    if (indexNumber > 0) table->SetIndexNumber(indexNumber);
  }
  return *table;
}

TTableInWarehouseLookup& TTableItemRelatedTables::Warehouses() {
  return fItems.Database()->RegisterLookupTable<TTableInWarehouseLookup>();
}
TTableInItemWarehouseLookup& TTableItemRelatedTables::ItemWarehouses() {
  return fItems.Database()->RegisterLookupTable<TTableInItemWarehouseLookup>();
}
TTableINTransLookup& TTableItemRelatedTables::Transactions() {
  return fItems.Database()->RegisterLookupTable<TTableINTransLookup>();
}

TTableGeLinks& TTableItemRelatedTables::Links() { return Private(fTableGeLinksLookup, 1); }
TTableInPriceTran& TTableItemRelatedTables::PriceTransactions() {
  return Private(fInPriceTranTable, 0);
}
TTableInGroup& TTableItemRelatedTables::Groups() { return Private(fInGroupTable, 0); }
TTableInItemVendor& TTableItemRelatedTables::ItemVendors() {
  return Private(fInItemVendorTable, 0);
}
TTableGeImageLink& TTableItemRelatedTables::ImageLinks() { return Private(fGeImageLinkTable, 0); }
TTableARINItemCodes& TTableItemRelatedTables::CustomerItemCodes() {
  return Private(fARINItemCodes, 0);
}
TTableInBatchNumber& TTableItemRelatedTables::BatchNumbers() {
  return Private(fInBatchNumberTable, 0);
}
TTableEMCourseMaterial& TTableItemRelatedTables::CourseMaterials() {
  return Private(fTableEmCourseMaterial, 1);
}
TTableInBOMHead& TTableItemRelatedTables::BomHeads() { return Private(fTableInBOMHead, 0); }
TTableInBOMJournalLine& TTableItemRelatedTables::BomJournalLines() {
  return Private(fTableInBOMJournalLine, 0);
}

}  // namespace brennic
