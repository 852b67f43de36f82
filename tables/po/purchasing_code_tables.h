// The small code tables of purchasing: the cost types a goods receipt carries (POJTYPES.DAT), the
// mapping of tariff codes to foreign tariff numbers (POCCOMAP.DAT), the purchasing module's own
// tariff codes (POCUSTC.DAT) and the item-shortage warnings (POITMSHO.DAT). None validates or
// writes another table; the cost types and the tariff codes only set how their fields show.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/base_tables/customs_base_tables.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

// A cost type's VAT percent comes from its ledger account in Iceland, so there its tax code is
// kept but not shown.
class TTablePOjTypes : public TBoundTable<POjTypeObject> {
 public:
  TTablePOjTypes();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePOjTypes"; }
};

class TTablePOCustomCodeMapping : public TBoundTable<POCustcodeMappingObject> {
 public:
  TTablePOCustomCodeMapping();

 protected:
  String ClassName() const override { return u"_TTablePOCustomCodeMapping"; }
};

class TTablePOCompanyCustCode : public TTableBaseCompanyCustCode {
 public:
  TTablePOCompanyCustCode();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePOCompanyCustCode"; }
};

// A posted table of its own definition, whose HeadId lies before the stamps.
class TTablePOItemShortage : public TBoundTable<POItemShortageObject> {
 public:
  TTablePOItemShortage();

 protected:
  String ClassName() const override { return u"_TTablePOItemShortage"; }
};

void RegisterPurchasingCodeTableClasses();

}  // namespace brennic
