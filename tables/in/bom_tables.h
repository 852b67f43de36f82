// The bills of material of the company folder: heads (INBMHEAD.DAT; index 1 Number, index 2 the
// produced ItemCode) and their component lines (INBMLINE.DAT, numbered on index 0: HeadId,
// SequenceNumber). A head keeps its six option texts as memos and the cost and sale totals of one
// run, recomputed from the lines by UpdateTotals; a line keeps its free text as a memo.
#pragma once

#include <cstdint>
#include <memory>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class InBOMHeadObject;
class InBOMLineObject;
class InItemObject;
class TItemsLookupClass;
class TTableINItemsLookup;
class TTableInBOMLine;

// BOMType 3 stands for a bill that produces no item: it needs no item code and no item rule
// applies to it.
enum TBomType : int32_t { kBomProductionItem = 0, kBomProducedAtSale = 1, kBomNotProduced = 2, kBomWithoutItem = 3 };

class TTableInBOMHead : public BaseHeadTable {
 public:
  static constexpr int32_t kOptionCount = 6;
  TTableInBOMHead();
  ~TTableInBOMHead() override;
  InBOMHeadObject* Obj() const { return fObj; }

  // True while UpdateTotals runs.
  bool isUpdating = false;
  // Recomputes the line figures and the cost and sale totals of the bill with that number;
  // error 10033 for a missing bill or component.
  void UpdateTotals(const String& number);
  // The memo field of option i (1..6) when memoField, else OptionText<i> itself.
  TvqField* OptionTextMemo_Field(int32_t i, bool memoField) const;
  static int32_t OptionTextMemo_Miscid(int32_t i) { return i * 1000; }
  TItemsLookupClass& ItemLookup() const { return *fItemLookup; }

  void Validate(StringList* warningMessage) override;
  const TableClassInfo* DetailTableClass() const override;
  // An edited head never rewrites its lines.
  bool DetailRefreshNeeded() const { return false; }
  bool CanDeleteDetailLines() override { return DetailRefreshNeeded(); }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInBOMHead"; }

 private:
  // bom_totals.cpp
  TTableInBOMLine& TotalsLines();
  void SumLines(TTableInBOMLine& lines, TTableINItemsLookup& items);

  InBOMHeadObject* fObj = nullptr;
  std::unique_ptr<TItemsLookupClass> fItemLookup;
  TTableInBOMLine* fTotalsLines = nullptr;  // the database frees it should it go first
};

class TTableInBOMLine : public BaseLineTable {
 public:
  TTableInBOMLine();
  ~TTableInBOMLine() override;
  InBOMLineObject* Obj() const { return fObj; }

  // The runs the ProduceQuantity field multiplies Quantity by; 0 until a caller sets it.
  double DoProduceQuantity = 0;
  static constexpr int32_t kMemoPage = 100;
  // The line's head: the attached master, else a read-only head table of the line's own,
  // positioned on HeadId (blank when the head has no row).
  TTableInBOMHead* Head();
  TItemsLookupClass& ItemLookup() const { return *fItemLookup; }

  void RefreshHead(BaseHeadTable* master) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableInBOMLine"; }

 private:
  void LookupHeadFields();
  void LookupStockAndCost();

  InBOMLineObject* fObj = nullptr;
  std::unique_ptr<TItemsLookupClass> fItemLookup;
  TvqField* fLupQuantityOnHand = nullptr;
  TvqField* fLupCostPrice = nullptr;
  TvqField* fLupCostAmount = nullptr;
  TvqField* fProduceQuantity = nullptr;
  TvqField* fBomGroup = nullptr;
  TvqField* fBomNumber = nullptr;
  TvqField* fBomItemCode = nullptr;
  TvqField* fMemoText = nullptr;
  TvqField* fCostPerUnit = nullptr;
  TTableInBOMHead* fOwnHead = nullptr;  // the database frees it should it go first
};

}  // namespace brennic
