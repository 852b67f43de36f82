// The items' barcodes: INBARCOD.DAT in the company folder (index 1 = ItemCode, BarCode; 2 =
// BarCode; 6 = INWhLocationRecId, the customer warehouse location head a code points to). The
// look-up class only reads; the full class shows the item beside its bar code, checks a row and
// clears a deleted bar code from the customer warehouse locations first.
#pragma once

#include "db/table/table.h"

namespace brennic {

class InBarCodeObject;
class InItemObject;
class TTableINItemsLookup;

class TTableInBarCodeLookup : public TvqTable {
 public:
  TTableInBarCodeLookup();
  InBarCodeObject* Obj() const { return fObj; }
  // Free for the user of the table; the items table's bar-code search sets it to 1 when the bar
  // code's item was found.
  int32_t Tag = 0;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInBarCodeLookup"; }

 private:
  InBarCodeObject* fObj = nullptr;
};

class TTableInBarCode : public TTableInBarCodeLookup {
 public:
  TTableInBarCode();
  // The item of the current bar code, in the database's shared items table (searched only when
  // that table stands on another item); null without a company database or when no item has
  // the code.
  InItemObject* InItemsObj();
  // Collects or raises: no item code, an unknown item, no bar code, a bar code another row has
  // (for this item or for another one), and a code that is no valid bar code.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableInBarCode"; }
  void DoCreateFields() override;
  // The item's fields and prices beside the bar code (barcode_fields.cpp).
  void DoCreateCalcFields() override;
  void DoAfterOpen() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  // The bar code leaves the location heads and lines that carry it, then the row goes, all in
  // one transaction. A line whose head another user holds stops the delete with the
  // record-locked error of that head, and nothing is changed.
  void InternalDelete() override;

 private:
  TTableINItemsLookup* fItems = nullptr;
};

}  // namespace brennic
