// The registers items refer to: item groups (INGROUPS), discount groups (INDISCGR) and the log of
// an item's price changes (INPRTRAN; index 3 = PriceType, ItemCode, DateChanged, the price of a
// level in force at a time). The units are in unit_tables.h, the prices per currency in
// currency_price_table.h.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

// A group needs a code without selection characters; its minimum profit may not exceed its
// maximum. The profit limits and the next group number stay in the record but are hidden.
class TTableInGroup : public TBoundTable<InGroupObject> {
 public:
  TTableInGroup();
  void Validate(StringList* warningMessage) override;
  // Null until the first open builds the fields.
  TvqField* GroupIdField() const { return fGroupId; }
  TvqField* DescriptionField() const { return fDescription; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInGroup"; }

 private:
  TvqField* fGroupId = nullptr;
  TvqField* fDescription = nullptr;
};

class TTableInDiscGroups : public TBoundTable<InDiscountGroupObject> {
 public:
  TTableInDiscGroups() : TBoundTable(u"COMPANY", IDTABLEINDISCGROUPS) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInDiscGroups"; }
};

// Written by the item master on every changed sales price; only display settings here.
class TTableInPriceTran : public TBoundTable<InPriceTranObject> {
 public:
  TTableInPriceTran() : TBoundTable(u"COMPANY", IDTABLEINPRTRAN) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInPriceTran"; }
};

}  // namespace brennic
