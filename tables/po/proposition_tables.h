// Purchase propositions: a head with the settings of one suggestion run (POPROHEA.DAT) and one
// line per proposed item with the item's stock figures beside the proposed quantity
// (POPROLIN.DAT), both in the company folder. Nothing here makes lines from the settings: they
// are entered or written through the tables.
//
// State of the line object: the item and item-warehouse tables are the database's shared
// read-only look-ups; its proposition head (opened on demand by the line base) and the posted
// receipt lines it reads the last received quantity from are its own, freed with it unless the
// database frees them. Field rules, stock refresh and checks in proposition_line_rules.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class InItemObject;
class PropositionHeadObject;
class PropositionLineObject;
class TTableINItemsLookup;
class TTableInItemWarehouseLookup;
class TvqDefaultDatabase;

class TTablePoPropositionHead : public BaseHeadTable {
 public:
  TTablePoPropositionHead();
  PropositionHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  // A head edit never rewrites its lines.
  bool CanDeleteDetailLines() override { return false; }
  String ClassName() const override { return u"_TTablePoPropositionHead"; }

 private:
  PropositionHeadObject* fObj = nullptr;
};

class TTablePoPropositionLine : public BaseLineTable {
 public:
  // UnitOnStock ... UnitInPOJournal: the base figures in the line's purchase unit.
  static constexpr int kUnitFigureCount = 7;

  TTablePoPropositionLine();
  ~TTablePoPropositionLine() override;
  PropositionLineObject* Obj() const { return fObj; }

  // The head's Vendor, or the line's own when the head's is "*".
  String PropositionVendor();
  // The item of the line's ItemCode (index 1, then the alias code of index 8 while the bar-code
  // switch is on, which it is during the search while the line is edited or inserted); a code
  // found through a bar code or alias becomes the item's own. Raises while the table is not open.
  InItemObject* Initemsobj();
  void Validate(StringList* warningMessage) override;

  bool SupportsVariations() const override { return true; }
  bool ItemUsesVariations() const override;
  bool ItemUsesSerialNumbers() const override;

  TvqField* UnitRatio() const { return fUnitRatio; }
  TvqField* UnitFigure(int index) const { return fUnitFigures[index]; }
  TvqField* Description2() const { return fDescription2; }
  TvqField* VendorName() const { return fVendorName; }
  TvqField* LastQuantityOrdered() const { return fLastQuantityOrdered; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void InternalOpen() override;
  // proposition_line_rules.cpp
  void DoFieldChange(TvqField& field) override;
  void InternalEdit() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTablePoPropositionLine"; }

 private:
  TvqDefaultDatabase& Company() const;
  // proposition_line_rules.cpp
  void ItemCodeEntered();
  void RefreshStock();
  // Base units in one purchase unit of the line (zero counts as 1).
  double PurchaseUnitRatio();
  double UnitCodeQuantity();
  bool StockRowSkipsPropositions(const String& code, const String& warehouse,
                                 InItemObject& item);
  void TakeEffectiveVendor();
  void ValidateItem(class TValidationMessages& messages, InItemObject& item);
  double LastReceivedQuantity();

  PropositionLineObject* fObj = nullptr;
  TTableINItemsLookup* fItems = nullptr;
  TTableInItemWarehouseLookup* fItemWarehouses = nullptr;
  // A plain read-only table of the posted receipt lines (index 2 begins with the item code).
  TvqTable* fPostedReceiptLines = nullptr;
  TvqField* fUnitRatio = nullptr;
  std::array<TvqField*, kUnitFigureCount> fUnitFigures{};
  TvqField *fDescription2 = nullptr, *fVendorName = nullptr, *fLastQuantityOrdered = nullptr;
};

}  // namespace brennic
