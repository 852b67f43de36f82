// The inventory transactions: INTRANS.DAT in the company folder, one row per movement of stock
// (index 1 = Origin, HeadId, SequenceNumber; index 2 begins with ItemCode; index 4 = ItemCode,
// Warehouse, JournalDate). The full table keeps the item's stock row and, when switched on, the
// period totals in step with every post and delete, in one nested transaction with the row and
// its serial numbers and variations; the lookup is the database's shared read-only view.
//
// State and who changes it:
//   fTotals  the period totals, made and opened on first use; owned.
//   fOldRow  the stored values of the row being edited, taken at the start of InternalPost.
// The shared items and transactions lookups are moved by other tables between calls: every
// operation here positions them itself and does not restore them.
#pragma once

#include "records/base/base_variation_table.h"

namespace brennic {

class InItemObject;
class TvqDefaultDatabase;
class InTransObject;
class TTableINTotals;

class TTableINTransLookup : public TvqTable {
 public:
  TTableINTransLookup();
  InTransObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINTransLookup"; }

 private:
  InTransObject* fObj = nullptr;
};

class TTableINTrans : public TBaseVariationTable {
 public:
  TTableINTrans();
  ~TTableINTrans() override;
  InTransObject* Obj() const { return fObj; }

  bool AllowNegativeInventory = false;  // passed on with every stock movement
  bool IntegrityCheckActive = false;

  // The item record of the current row (the shared items lookup positioned on its ItemCode).
  // Raises "Error _TTableINTrans.GetInitemsobj" before the table is opened.
  InItemObject& Initemsobj();
  // Fills IntegrityErrorMsg and DeleteList from the row's origin document (origin_document_check.cpp);
  // DoLookupFields runs it while IntegrityCheckActive. Changes no row.
  void CheckOriginDocument();
  // Adds quantity to one running quantity (types 0..5) of the item's stock row in the warehouse.
  void UpdateWarehouseTableForQuantityType(const String& itemCode, const String& wareHouse,
                                           double quantity, uint8_t quantityType);
  void UpdateWarehouseTableForBackOrder(const String& itemCode, const String& wareHouse,
                                        double quantity);

  bool SupportsVariations() const override { return true; }
  bool ItemUsesSerialNumbers() const override;
  bool IsCountingLine() const override;
  bool CheckSerialNumbers() const override { return false; }
  bool ItemUsesVariations() const override;

 protected:
  void InternalOpen() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void MapFieldData(TvqField& field, const Variant& value, String& warningText) override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableINTrans"; }

 private:
  struct StoredRow {
    String itemCode, warehouse, batchNumber;
    double quantity = 0, costAmount = 0, netWeight = 0;
    uint32_t journalDate = 0;
  };
  StoredRow CurrentRow();
  StoredRow OldRow();
  void UpdateStockOnPost();
  void UpdateWarehouse(const String& itemCode, const String& warehouse, const String& batchNumber,
                       double quantity, double netWeight, bool allowEmptyBatch);
  void MoveStockWeight(const String& itemCode, const String& warehouse, double netWeight);
  void UpdatePeriodTotals(bool deleting);
  void FillItemFields();
  void FillCustomerFields();
  void FillInvoicePaid();
  void SetDisplayDecimals();
  TTableINTotals& Totals();
  // Null unless the table lies in a company database.
  TvqDefaultDatabase* Company() const;

  InTransObject* fObj = nullptr;
  TvqTable* fItemsLookup = nullptr;
  TTableINTotals* fTotals = nullptr;
  StoredRow fOldRow;
};

}  // namespace brennic
