// The inventory items: INITEMS.DAT in the company folder. Binds InItemObject; the item rules come
// with the inventory module.
#pragma once

#include <vector>

#include "db/table/table.h"

namespace brennic {

class InItemObject;

class TTableINItems : public TvqTable {
 public:
  TTableINItems();
  InItemObject* Obj() const { return fObj; }
  // The calculated current quantity on hand (fInventOnHand); active only while a caller needs it.
  // Raises "not built yet" until the item rules bring it.
  TvqField& InventOnHand();
  // UnitPrice1, UnitPrice2 or UnitPrice3 for index 1 to 3; error 10013 for another index.
  TvqField& GetUnitPrice(int32_t index);
  // UnitPrice1WithTax, UnitPrice2WithTax or UnitPrice3WithTax; error 10013 for another index.
  TvqField& GetUnitPriceWithTax(int32_t index);
  // True when the company uses currencies and the current item has a price row in currencyCode.
  bool HasCurrencyPrice(const String& currencyCode);

  // While set, or while the table's controls are enabled, a missed item code on index 1 is
  // looked up as a bar code (Findkey).
  bool LookupInBarcode() const { return fLookupInBarcode; }
  void SetLookupInBarcode(bool value) { fLookupInBarcode = value; }
  // The exact search. On index 1 a miss whose first key value is a non-empty text is searched on
  // index 2 of the database's shared bar-code lookup table; a bar code found positions this
  // table on its item, and the bar-code table's Tag tells whether that item was there (1, else
  // 0). The bar-code search never nests.
  bool Findkey(const std::vector<Variant>& keyValues) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINItems"; }

 private:
  bool FindThroughBarcode(const std::vector<Variant>& keyValues);

  InItemObject* fObj = nullptr;
  bool fLookupInBarcode = false;
  bool fInLookupInBarcode = false;
};

}  // namespace brennic
