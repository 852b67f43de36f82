// The electronic VAT return results (GLVATRES), each with its kind-8 link rows, and the item
// sales-tax groups (GLISTHEA).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableGeLinks;

// PERSISTENT: the link system of a VAT result's rows.
inline constexpr int32_t kGeLinkVatResult = 8;

class TTableGLElectronicVATResults : public TBoundTable<GLElectronicVATResultsObject> {
 public:
  TTableGLElectronicVATResults() : TBoundTable(u"COMPANY", IDTABLEGLELECTRONICVATRESULTS) {}
  ~TTableGLElectronicVATResults() override;
  // The KeyFrom of the current row's links: "GLVATRES-<RecordId>-<VATNumberEx>".
  String LinkKey() const;

 protected:
  String ClassName() const override { return u"_TTableGLElectronicVATResults"; }
  // The boxes of the other country's return are hidden.
  void DoCreateFields() override;
  // The row's links with it, in one transaction.
  void InternalDelete() override;

 private:
  TTableGeLinks* fTableGeLinks = nullptr;
};

class TTableGLItemSalesTaxGroupHead : public TBoundTable<GLItemSalesTaxGroupHeadObject> {
 public:
  TTableGLItemSalesTaxGroupHead()
      : TBoundTable(u"COMPANY", IDTABLEGLINITEMSSALESTAXGROUPSHEADS) {}

 protected:
  String ClassName() const override { return u"_TTableGLItemSalesTaxGroupHead"; }
};

}  // namespace brennic
