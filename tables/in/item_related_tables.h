// The tables around an item that the item rules reach: the database's shared look-up tables,
// and private tables made on first use on the items table's database with calculated fields off.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTableARINItemCodes;
class TTableEMCourseMaterial;
class TTableGeImageLink;
class TTableGeLinks;
class TTableInBatchNumber;
class TTableInBOMHead;
class TTableInBOMJournalLine;
class TTableInGroup;
class TTableInItemVendor;
class TTableInItemWarehouseLookup;
class TTableInPriceTran;
class TTableInWarehouseLookup;
class TTableINTransLookup;

class TTableItemRelatedTables {
 public:
  explicit TTableItemRelatedTables(TvqTable& items) : fItems(items) {}
  // Frees the private tables unless the database is being destroyed (it frees them then).
  ~TTableItemRelatedTables();
  TTableItemRelatedTables(const TTableItemRelatedTables&) = delete;
  TTableItemRelatedTables& operator=(const TTableItemRelatedTables&) = delete;

  // Shared.
  TTableInWarehouseLookup& Warehouses();
  TTableInItemWarehouseLookup& ItemWarehouses();
  TTableINTransLookup& Transactions();
  // Private; the links and the course materials on index 1.
  TTableGeLinks& Links();
  TTableInPriceTran& PriceTransactions();
  TTableInGroup& Groups();
  TTableInItemVendor& ItemVendors();
  TTableGeImageLink& ImageLinks();
  TTableARINItemCodes& CustomerItemCodes();
  TTableInBatchNumber& BatchNumbers();
  TTableEMCourseMaterial& CourseMaterials();
  TTableInBOMHead& BomHeads();
  TTableInBOMJournalLine& BomJournalLines();

 private:
  template <class T>
  T& Private(T*& table, int32_t indexNumber);

  TvqTable& fItems;
  TTableGeLinks* fTableGeLinksLookup = nullptr;
  TTableInPriceTran* fInPriceTranTable = nullptr;
  TTableInGroup* fInGroupTable = nullptr;
  TTableInItemVendor* fInItemVendorTable = nullptr;
  TTableGeImageLink* fGeImageLinkTable = nullptr;
  TTableARINItemCodes* fARINItemCodes = nullptr;
  TTableInBatchNumber* fInBatchNumberTable = nullptr;
  TTableEMCourseMaterial* fTableEmCourseMaterial = nullptr;
  TTableInBOMHead* fTableInBOMHead = nullptr;
  TTableInBOMJournalLine* fTableInBOMJournalLine = nullptr;
};

}  // namespace brennic
