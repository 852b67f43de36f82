// The vendors of an item (INITMVND; index 1 = ItemCode, Vendor; 2 = Vendor, ItemCode; 3 =
// VendorItemCode, Vendor, ItemCode): the vendor's own item code and the last purchase. The
// look-up class only reads; the full class shows the vendor's name and currency, checks a row,
// and with control number 158 ("IN-USEISBN-AS") at 1 keeps the item's Publisher on its first or
// main vendor.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInItemVendorLookup : public TBoundTable<InItemVendorObject> {
 public:
  TTableInItemVendorLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInItemVendorLookup"; }
};

class TTableInItemVendor : public TTableInItemVendorLookup {
 public:
  TTableInItemVendor();
  // Collects or raises: no or an unknown item, no or an unknown vendor, the vendor item code on
  // another row of the vendor, and a second main supplier of the item.
  void Validate(StringList* warningMessage) override;
  // A copied row starts without purchase history and is no main supplier.
  void ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  // The item's Publisher (see above) and the row in one transaction: a failure leaves neither.
  void InternalPost() override;
  String ClassName() const override { return u"_TTableInItemVendor"; }

 private:
  // The vendor that already speaks for the item: the first stored row's, or the first main
  // supplier's; empty without rows.
  String StoredVendorOfItem(const String& itemCode);
  void StorePublisher(const String& itemCode, const String& vendor);
};

}  // namespace brennic
