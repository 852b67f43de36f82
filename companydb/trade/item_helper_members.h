// Included in the body of TvqDefaultDatabase: item fields and rules, open journals, reason codes
// and the next fixed line number of a document (companydb/trade/item_helpers.cpp,
// item_deletion.cpp, open_journals.cpp). Missing rows answer false, 0 or the empty text; the
// shared tables are left on the rows read.

// The price with the VAT of the code on the packed date, rounded to the company's decimals, and
// the price without it (not rounded); a zero price comes back as it is.
double ItemUnitPriceWithTax(double unitPrice, const String& taxCode, int32_t aDate);
double ItemUnitPrice(double unitPriceWithTax, const String& taxCode, int32_t aDate);
String ItemSalesTaxCode(const String& itemCode);
double ItemCurrentCostPrice(const String& itemCode);
// The item's location in the warehouse (empty: the default one) when warehouses are in use and
// the item has a row there; else the item's own location.
String ItemLocation(const String& itemCode, const String& wareHouse);
// A stock item, or a bill-of-material item whose bill is of a produced item.
bool LegalInputJournalItem(const String& itemCode, int32_t itemClass);
// False with the reason in errorText while stock, sales, purchase or plating rows use the item.
bool InItems_CanDelete(const String& number, String& errorText);
// The NotMoveToPoJournal flag of the inventory reason code; false for an empty or unknown code.
bool InReasonCodeNotMoveToPoJournal(const String& code);

// A goods-receipt journal (dated before beforeDate when it is not 0) exists.
bool HasOpenPoJournals(int32_t beforeDate);
// A line dated before beforeDate (any line for 0) belongs to a journal that is not a stock count.
bool HasOpenInJournals(int32_t beforeDate);
bool HasUnpostedInJournal(int32_t inventoryCode);

// The next fixed line number of the head's lines in the line table class (the highest one plus
// 1; 1 for a head without lines, 0 for a table without a fixed filler), read on the database's
// shared instance of the class, whose range and fields are given back. The caller includes
// db/table_lookup_manager.h.
template <class TableClass>
int32_t MaxLineFixedSeqNumber(int32_t headId) {
  return NextLineFixedSeqNumberOf(ReturnTable<TableClass>(), headId);
}
int32_t NextLineFixedSeqNumberOf(TvqTable& lines, int32_t headId);
