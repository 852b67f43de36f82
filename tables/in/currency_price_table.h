// The sales prices of an item in a foreign currency (INCUPRIC, index 1 = InItemRecordId,
// CurrencyCode): three levels without VAT, shown with VAT beside them. The VAT percent is the
// item's sales VAT, found by the item's record id.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInCurrencyPrice : public TBoundTable<InCurrencyPriceObject> {
 public:
  TTableInCurrencyPrice() : TBoundTable(u"COMPANY", IDTABLEINITEMSCURRPRICES) {}
  // A price needs an item and an existing currency; a new one a currency the item has no price
  // in yet (a stored row may take any).
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  // The code in upper case; a price with VAT sets the price without VAT of its level, a price
  // without VAT the shown one with VAT.
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableInCurrencyPrice"; }

 private:
  double ItemVatPercent();
  // The calculated price of level 1 to 3 with VAT.
  TvqField* PriceWithTax(int level) const;
  TvqField* PriceWithoutTax(int level) const;

  // Set while DoLookupFields writes the prices with VAT, so that they do not write back.
  bool fRecomputing = false;
};

}  // namespace brennic
