// The goods-receipt lines: open lines (POJLINE.DAT) and posted lines (PPOJLINE.DAT, the same
// definition). Lines of a receipt head; they answer the head's link with the cost-total rule of
// the calculation's first pass and keep their cost price in the second.
#pragma once

#include "records/base/base_line_table.h"
#include "tables/po/journal_line_link.h"

namespace brennic {

class TTablePOrderJournalLine : public BaseLineTable, public TPoJournalLineLink {
 public:
  TTablePOrderJournalLine();
  POrderJournalLineObject* Obj() const { return fObj; }
  POrderJournalLineObject* LineObj() const override { return fObj; }
  bool IsPostedLine() const override { return BoolProp(tbpIsPostedTable); }

  // A cost line whose cost type enters the price calculation carries its input amount as
  // cost; an item line costs its cost price per purchase unit; every other line nothing.
  void CalcCostTotals() override;
  void CalcCostPrice() override {}
  void DoPriceCalc() override {}

 protected:
  void DoCreateFields() override;
  void DoAfterEdit() override;
  String ClassName() const override { return u"_TTablePOrderJournalLine"; }

 private:
  POrderJournalLineObject* fObj = nullptr;
};

class TTablePPostedOrderJournalLine : public TTablePOrderJournalLine {
 public:
  TTablePPostedOrderJournalLine();

 protected:
  String ClassName() const override { return u"_TTablePPostedOrderJournalLine"; }
};

}  // namespace brennic
