// The sales-price rules of a company: price discounts (INPRDISC, index 13 = CouponCode) and
// special prices (INSPECPR, index 11 = CouponCode), each for a customer side and an item side up
// to a date, and their quantity breaks (INQUDISC, index 1 = TypeOfQuantityDiscount,
// DiscountSpecialPriceId, Quantity). The pricing service chooses among them; these classes only
// store and check them.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInPriceDiscount : public TBoundTable<InPriceDiscountObject> {
 public:
  TTableInPriceDiscount() : TBoundTable(u"COMPANY", IDTABLEINPRICEDISCOUNT) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  // With its quantity breaks and its memo lines, in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInPriceDiscount"; }
};

class TTableInSpecialPrice : public TBoundTable<InSpecialPriceObject> {
 public:
  TTableInSpecialPrice() : TBoundTable(u"COMPANY", IDTABLEINSPECIALPRICE) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  // Besides the clearing of the unused side, keeps Price and PriceWithTax in step.
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInSpecialPrice"; }

 private:
  void ShowPriceWithTax();
  // Set while one of Price and PriceWithTax is written from the other.
  bool fSyncing = false;
};

class TTableInQuantityDiscount : public TBoundTable<InQuantityDiscountObject> {
 public:
  TTableInQuantityDiscount() : TBoundTable(u"COMPANY", IDTABLEINQUANTITYDISCOUNT) {}
  // One break per quantity of a rule; a stored break posted again passes.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInQuantityDiscount"; }
};

}  // namespace brennic
