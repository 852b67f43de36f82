// What received orders and goods receipts ask of the company's items about a document line.
#pragma once

#include "documents/edoc/order_interfaces.h"
#include "platform/text.h"

namespace brennic {

class TTableINItems;
class TTableInUnits;
class TvqDefaultDatabase;

// Kept by the data service for its life: its tables are opened on first use and bound again to
// the database of each call.
class TBDocsOrderHelper {
 public:
  // Null: the calling thread's database.
  explicit TBDocsOrderHelper(TvqDefaultDatabase* database = nullptr) : fPinnedDatabase(database) {}
  ~TBDocsOrderHelper();
  TBDocsOrderHelper(const TBDocsOrderHelper&) = delete;
  TBDocsOrderHelper& operator=(const TBDocsOrderHelper&) = delete;

  // The code of the company's unit of the UBL unit code, else the item's own unit; empty when
  // neither is known.
  String GetUnitCodeFromUBLUnitCode(const String& theUBLUnitCode, const String& itemCode);
  // Sums over the order's lines of their net amounts (no tax) and of their quantities; 0 for
  // no order.
  static double GetLineNettoAmountWithTax(const IvqBDocsOrder* theBDocOrder);
  static double GetLineQuantity(const IvqBDocsOrder* theBDocOrder);

 private:
  TvqDefaultDatabase& Database();

  TvqDefaultDatabase* fPinnedDatabase = nullptr;
  TTableInUnits* fInUnitsTable = nullptr;
  TTableINItems* fInItemsTable = nullptr;
};

}  // namespace brennic
