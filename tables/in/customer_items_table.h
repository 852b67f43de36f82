// The items a customer (or a customer group) may buy, by item or item group, each row until its
// end date: INARCITM.DAT in the company folder. The class binds no record definition: it holds
// the fields after the record header itself. Indexes 1-4 are by (customer, item), (customer
// group, item), (customer, item group) and (customer group, item group), each then by end date.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTableINARCustomerItems : public TvqTable {
 public:
  TTableINARCustomerItems();
  TvqField* Customer() const { return fCustomer; }
  TvqField* CustomerGroup() const { return fCustomerGroup; }
  TvqField* CustomerPriceType() const { return fCustomerPriceType; }  // 0 customer, 1 group
  TvqField* Item() const { return fItem; }
  TvqField* ItemGroup() const { return fItemGroup; }
  TvqField* ItemPriceType() const { return fItemPriceType; }  // 0 item, 1 item group
  TvqField* ToDate() const { return fToDate; }                // packed date

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINARCustomerItems"; }

 private:
  TvqField *fCustomer = nullptr, *fCustomerGroup = nullptr, *fCustomerPriceType = nullptr,
           *fItem = nullptr, *fItemGroup = nullptr, *fItemPriceType = nullptr,
           *fToDate = nullptr;
};

}  // namespace brennic
