// What received orders and goods receipts ask of the company's items about a document line.
#pragma once

#include "documents/edoc/order_interfaces.h"
#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

class TBDocsOrderHelper {
 public:
  explicit TBDocsOrderHelper(TvqDefaultDatabase& database) : fDatabase(database) {}

  // The company's unit of the UBL unit code, else the item's own unit; empty when neither is
  // known.
  String GetUnitCodeFromUBLUnitCode(const String& theUBLUnitCode, const String& itemCode);
  // Sums over the order's lines of their net amounts (no tax) and of their quantities; 0 for
  // no order.
  static double GetLineNettoAmountWithTax(const IvqBDocsOrder* theBDocOrder);
  static double GetLineQuantity(const IvqBDocsOrder* theBDocOrder);

 private:
  TvqDefaultDatabase& fDatabase;
};

}  // namespace brennic
