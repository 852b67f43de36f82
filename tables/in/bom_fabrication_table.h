// The fabrications of bills produced at sale: INBMFITM.DAT in the company folder, one row per
// component a fabrication uses (indexes 1 and 2 lead with FabricationNumber). Each row is issued
// from stock as inventory transactions of origin 16 (HeadId = FabricationNumber, SequenceNumber =
// FabricationSequenceNumber + 1000 per batch part); the produced item is received with sequence
// 0 and stores no row. For sales orders the components are reserved in their stock rows instead.
//
// State and who changes it: the public properties belong to the caller; the batch info and the
// reference are kept for the posts that follow, TransActionDate and Is_PostedTable are reset by
// MakeFabricateItems and UpdateAmounts on every way out.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class InBOMFabricateItemsObject;
class InItemObject;
class TTableINItemsLookup;
class TTableINTrans;
class TTableInItemWarehouse;

class TTableInBOMFabricateItems : public TvqTable {
 public:
  static constexpr int32_t kOrigin = 16;
  static constexpr int32_t kPartStep = 1000;
  static constexpr int32_t kExtraFeeOffset = 1000000;
  TTableInBOMFabricateItems();
  ~TTableInBOMFabricateItems() override;
  InBOMFabricateItemsObject* Obj() const { return fObj; }

  int32_t AssignSequenceNumber = 0;
  uint32_t TransActionDate = 0;  // packed; 0: now
  bool AllowNegativeInventory = false;
  bool DoNotPostToIntrans = false;
  bool Is_PostedTable = false;
  bool FromBOMJournal = false;
  String FabricationBatch;
  String FabricationmemoText, FabricationBomMemoText;

  // Records one part of fabrication headId: a component (sequenceNumber > 0) is stored and
  // posted, the produced item (0) only received. costAmount is in-out (see the table's rules).
  void MakeFabricateItems(int32_t salesType, const String& fabricationItemCode, const String& itemCode,
                          int32_t headId, int32_t sequenceNumber, int32_t originHeadId,
                          int32_t originSequenceNumber, uint32_t originSalesDate, const String& warehouse,
                          const String& reference, double quantity, double& costAmount, double lineCostAmount,
                          bool useCostPriceFromLine, double bomQuantity, const String& batchNumber,
                          uint32_t batchExpiryDate);
  // Checks one component before it is used; raises 10033 at the first failure.
  // inBillOfMaterialType holds a TComboBox_InBillOfMaterialType.
  void ValidateLine(int32_t salesType, int32_t inBillOfMaterialType, const String& itemCode,
                    const String& warehouse, const String& number, double quantity);
  // Spreads the sale over the fabrication's rows and sets the produced item's cost; answers the
  // components' total cost.
  double UpdateAmounts(int32_t fabricationNumber, double totalCostAmount, double totalAmount,
                       double totalAmountWithTax, double fixQuantityOnIntrans);
  void PostToInTrans(const String& reference);
  void DeleteSeqFromInTrans(int32_t sequence);
  int32_t IntransRecordId();
  void SetBatchNumberInfo(const String& batchNumber, uint32_t batchExpiryDate);
  InItemObject& Initemsobj();
  // Sums over the fabrication's rows: CostAmount, ItemUnitPrice1, ItemUnitPrice1WithTax,
  // TotalAmountWithOutTax and TotalAmountWithTax (the last two switched on first).
  void GetAmounts(int32_t fabricationNumber, double& costAmount, double& amount, double& amountWithTax,
                  double& totalItemsAmount, double& totalItemsAmountWithTax);

  void Validate(StringList* warningMessage) override;

 protected:
  void InternalOpen() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInBOMFabricateItems"; }

 private:
  // bom_fabrication_posting.cpp
  TTableINTrans& Trans();
  TTableInItemWarehouse& Stock();
  bool FindTrans(int32_t sequence);
  void CheckItemForPosting(InItemObject& item);
  void WritePart(int32_t part, double quantity, const String& batch, uint32_t expiry, const String& reference);
  void WriteProducedItemExtras(InItemObject& item);
  // Removes the transactions of parts from `from` on that the current post no longer writes.
  void DeletePartsFrom(int32_t from);
  void Reserve(double quantity);
  void ApplyCostRule();
  // bom_fabrication_fields.cpp
  void CalcItemFields();
  void CalcStockToHandle();
  // Display decimals from the company settings, the item columns' captions, widths and price
  // decimals from the items table.
  void SetCalcFieldLooks();

  InBOMFabricateItemsObject* fObj = nullptr;
  TTableINItemsLookup* fItems = nullptr;
  TTableINTrans* fTrans = nullptr;             // the database frees it should it go first
  TTableInItemWarehouse* fStock = nullptr;     // likewise
  String fBatchNumber;
  uint32_t fBatchExpiryDate = 0;
  String fReference;
  bool fInFieldChange = false;
};

}  // namespace brennic
