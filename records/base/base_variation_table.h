// TBaseVariationTable ("_TBaseVariationTable"): the item-variation level of the line chain. A line
// of an item with variations (size, colour) carries a collection of variation items, loaded from
// and written to the variation transactions (INVATRAN) under the line's variation key:
// (MasterVariationTableId, "RecordId", 0) for a line table with "RecordId", else
// (MasterVariationTableId, "HeadId", the fixed line number), so renumbering lines keeps them.
// It also validates serial numbers and variations together and shows the variations in three
// calculated fields.
//
// Variation handling is on (VariationsActive) only when the class SupportsVariations and the
// database is a company database; loading and writing also need ItemUsesVariations.
//
// State and who changes it:
//   fVariations  follows the current row: loaded on edit, cancel and each calculation of the
//                calculated fields; cleared on insert, and refilled from stock when a new counting
//                line changes item, warehouse or count date; written on post, removed on delete.
//   fTableINVariationTrans  made and opened on first use (OpenVariationTrans); owned.
// Every write of the line and its variation rows runs in one transaction: a failure rolls them
// back together and is raised again. While the head rewrites its lines a post writes the line
// alone.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/variation_collection.h"
#include "records/base/table_base_serial.h"

namespace brennic {

class StringList;
class TTableINVariationTrans;

class TBaseVariationTable : public TTableBaseSerial {
 public:
  explicit TBaseVariationTable(TvqDatabase* database = nullptr);
  ~TBaseVariationTable() override;

  virtual bool SupportsVariations() const = 0;
  // Inventory-count lines answer true.
  virtual bool IsCountingLine() const { return false; }
  // Whether the variation checks look at serial numbers.
  virtual bool CheckSerialNumbers() const { return true; }
  // Whether the current line's item has variations.
  virtual bool ItemUsesVariations() const { return false; }

  TVariationCollection& Variations() const { return *fVariations; }
  bool VariationsActive() const { return fVariationsActive && SupportsVariations(); }
  void SetVariationsActive(bool value);
  int32_t MasterVariationTableId() const { return fMasterVariationTableId; }
  void SetMasterVariationTableId(int32_t value) { fMasterVariationTableId = value; }
  TComboBox_InVariatinTransType VariationTransType() const { return fVariationTransType; }
  void SetVariationTransType(TComboBox_InVariatinTransType value) { fVariationTransType = value; }
  bool InFixMode() const { return fInFixMode; }
  void SetInFixMode(bool value) { fInFixMode = value; }
  // The line's fields, set by the heir.
  TvqField* WareHouseField = nullptr;
  TvqField* CountedDateField = nullptr;
  TvqField* NetWeightField = nullptr;
  TvqField* NumberOfPackagesField = nullptr;
  TvqField* CountedQuantityField = nullptr;
  TvqField* QuantityField = nullptr;
  TvqField* QuantityDeliveredField = nullptr;
  TvqField* VariationString() const { return fVariationString; }
  TvqField* VariationTotalQuantity() const { return fVariationTotalQuantity; }
  TvqField* VariationQuantityMismatch() const { return fVariationQuantityMismatch; }

  void SetAllFields(bool value) override;

  // With calculated fields off, callers load the variations (and the three fields) here.
  void LoadVariation();
  void LoadVariations();
  // Null when variations are off; else the new item (the fourth value is the on-hand for a
  // counting line, the quantity delivered otherwise).
  TVariationItem* AddVariation(const String& subGroup1, const String& subGroup2, double quantity,
                               double quantityDeliveredOrOnHandForCounting);
  void ClearVariation() { fVariations->Clear(); }
  // A copy for the caller; null when variations are off or there are none.
  std::unique_ptr<TVariationCollection> GetVariation() const;
  void SetVariation(const TVariationCollection* value);
  double VariationQuantity() const { return fVariations->QuantitySum(); }

  // Quantity bookkeeping of the delivery processes.
  void DeliverVariation(const TVariationCollection* addedVariations);
  void AfterDeliverVariation();
  void PostedDeliverVariation(const TVariationCollection* setVariations);
  // Fills the collection from the stock on hand of the line's item and warehouse; a count
  // starts at the quantity on hand unless justAssignInventOnHand.
  void LoadVariationInventOnHand(bool justAssignInventOnHand);

  // The text of every problem found (empty when none); serial problems go to warningList
  // instead while strict serial checking is off. Raises nothing.
  String VariationValidateMessage(StringList* warningList, bool checkDelivered, bool debCredCheck,
                                  bool allowXSerials);

 protected:
  void InternalCancel() override;
  void InternalEdit() override;
  void InternalInsert() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TBaseVariationTable"; }

  void OpenVariationTrans();
  // Deletes the line's variation rows and, unless deleting, writes its non-zero items. Runs
  // inside the caller's transaction.
  void InternalUpdateVariations(bool deleting);
  void FillVariationFields();

 private:
  struct VariationKey {
    int32_t masterTableId, recordId, lineId;
  };
  VariationKey LineVariationKey() const;
  bool VariationsWritable() const;
  bool CountsQuantities() const { return IsCountingLine() && CountedQuantityField; }
  void WriteVariationItem(const VariationKey& key, const TVariationItem& item);
  String SerialValidateMessage(StringList* warningList, bool allowXSerials);
  String QuantityValidateMessage(bool checkDelivered, bool debCredCheck);

  TTableINVariationTrans* fTableINVariationTrans = nullptr;
  std::unique_ptr<TVariationCollection> fVariations;
  int32_t fMasterVariationTableId = 0;
  TComboBox_InVariatinTransType fVariationTransType =
      TComboBox_InVariatinTransType::_invTransTypeNV;
  TvqField* fVariationString = nullptr;
  TvqField* fVariationTotalQuantity = nullptr;
  TvqField* fVariationQuantityMismatch = nullptr;
  bool fVariationsActive = false;
  bool fInFixMode = false;
};

}  // namespace brennic
