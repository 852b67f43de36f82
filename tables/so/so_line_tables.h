// The sales lines: open lines (SOLINE.DAT), posted lines (SOPLINE.DAT) and delivered backorder
// lines (SOPLBQ.DAT), the last two under the definition of SOLINE, in the company folder. Line
// tables of the head/line link; each binds SOLineObject. The rules come with the sales module.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "records/base/base_line_table.h"

namespace brennic {

class ARCustomerObject;
class InBarCodeObject;
class TTableInBOMHead;
class TTableInBOMLine;
class TTableInSalesLedgerCodes;
class StringList;
class TTableARINItemCodes;
class TTableINTrans;
class TTableInBOMFabricateItems;
class TTablePJTrans;
class TTableSOTotals;
class InItemObject;
class InJournalHeadObject;
class InJournalLineObject;
class SOHeadObject;
class SOLineObject;
class TTableGLJournalText;
class TTableInBatchNumber;
class TTableSoHead;
class TvqDefaultDatabase;
enum class TCalcLineType : uint8_t;
namespace so {
class LineCalcField;
}

class TTableSoLine : public BaseLineTable {
 public:
  TTableSoLine();
  // Frees the line's own tables unless its database is being destroyed.
  ~TTableSoLine() override;
  SOLineObject* Obj() const { return fObj; }
  // The line's switches, set by its callers before they edit or post lines.
  bool AllowNegativeInventory = false;
  // Recalculate on post instead of on every field change.
  bool CalcOnPost = false;
  // No price recalculation: field changes only keep the margin.
  bool NoCalc = false;
  // No health-insurance recalculation; the head the line is attached to takes it too.
  bool NoSICalc() const { return fNoSICalc; }
  void SetNoSICalc(bool value);
  bool FindNewPrices = true;
  bool SkipFabricateOnPost = false;
  // Repair mode: posted lines may be deleted.
  bool FixMode = false;
  // Deleting a project line deletes its project transactions; reset after each use.
  bool DeleteFromPjTrans = false;
  bool AddToInTrans = true;
  bool CreateExtraLine = true;
  // The origin written on the line's stock transaction.
  int32_t InTransOrigin = 7;
  // Posted lines: the head an existing stock transaction moves to.
  int32_t UpdateInTransHeadId = 0;
  bool SkipMinInvItemWarning = false;
  bool ShowInventOnHandFromBom = false;
  bool DonNotRefreshIntrans = false;
  bool IsChildCompany = false;
  // The last standard text taken into a description asks to stop there.
  bool StopInText() const { return fStopInText; }
  // A scanned weight or price code gave the line its quantity; the input form is to post a line
  // whose bar code was scanned. Both readable until the next post.
  bool WeightBarcodeWasEntered() const { return fWeightBarcodeEntered; }
  bool DoPostBarcodeScannedLine() const { return fDoPostBarcodeScannedLine; }

  // The calculation kind (a TCalcLineType ordinal) a change of head fields recalculates the
  // lines with; _cltFixLocalAmounts also stops the recalculation of field changes.
  int32_t FixedFieldsFromHeadChange() const { return fFixedFieldsFromHeadChange; }
  void SetFixedFieldsFromHeadChange(int32_t value) { fFixedFieldsFromHeadChange = value; }

  // The line's head: the attached one, else a head of the line's own head class that this table
  // opens once and keeps on the current line's head. Null when that class is not registered.
  TTableSoHead* SoMaster();

  // The head's fixed fields into the current line, without change events; an edited line whose
  // customer, salesperson, tax, date, rate or currency changed is recalculated with the kind
  // FixedFieldsFromHeadChange, from the foreign price when the currency or rate went foreign.
  void AddFixedFieldsFromHead(SOHeadObject& head);

  // A line object copied into the current record; the line keeps its LineIdentifier and takes
  // the head's fixed fields, the serial numbers and (but for a back order into another kind when
  // 24781 is 0) the variations of the line table the object belongs to.
  void AssignObjValues(const SOLineObject& from, SOHeadObject& currentHead);

  // Links InputQuantity, InputUnitPrice, DisplayAmount and InputQuantityDelivered to the record
  // fields: each shows its field's label, decimals and value. Linking one to itself raises.
  void SetInputAndDisplayFields(TvqField* quantityField, TvqField* unitPriceField,
                                TvqField* amountDisplayField, TvqField* quantityDeliveredField);
  TvqField* InputSource(int32_t pair) const { return fInputSource.at(pair); }

  // For input forms: whether the line's new positive quantity leaves the item's stock in its
  // warehouse short (an error, or a warning for kinds that need no stock), or under its minimum.
  bool CheckLineQuantity(String& messageString, bool& isWarning, bool baseCheckOnly);

  // The line's memo (page 101 under its LineIdentifier) into MemoText; nothing on a new line.
  // A line of an open table without an identifier is error 10033.
  void RefreshMemoText();

  // The line's item in the database's shared items lookup, searched when the lookup stands on
  // another item; an item not found leaves the lookup without a record (an empty ItemCode).
  InItemObject& Initemsobj();
  // The line's customer in the database's shared customers lookup.
  ARCustomerObject& CustomerObj();
  // The bar-code row the items lookup reached in its last bar-code search.
  InBarCodeObject& BarcodeObj();
  // The shown fields of the line's item: stock, location, alias, class, newest bar code, and the
  // customer's tag and the head's origin.
  void RefreshItemLookups();
  // A second table of the line's own class for the extra-fee line: no variations, no calculated
  // fields; opened on first use.
  TTableSoLine& ExtraLineTable();
  // The table of the line's extended rows (the line's class decides which), opened on first use.
  TvqTable& ExtendedLineTable();

  enum ItemCodeTypes { ictCustomerItemCode, ictItemCode, ictBoth };
  // Whether the customer item code table holds the line's customer with its customer item code,
  // its item code or both; the table stays on the row it reached.
  bool ARINItemCodesExists(ItemCodeTypes codeType);
  // Whether project transactions are billed on the line (headId, sequenceNumber); headId -1
  // stands for the current line.
  bool HasPjTrans(int32_t headId, int32_t sequenceNumber);

  // The line's stock transaction made to match the line, or deleted with it (Deleting); in
  // the caller's transaction.
  void InternalUpdateInTrans(bool deleting);
  // The transaction record of the line with the origin; posts the transaction table, which is
  // in insert or edit state.
  void WriteInTrans(TTableINTrans& transactions, SOLineObject& line, int32_t origin);
  // The posted line's figures in the monthly sales totals: added, or taken off (Deleting); an
  // edit takes the old line's figures off first.
  void UpdateSalesTotals(bool deleting);
  // An open back-order line's quantity in its item's back orders of its warehouse.
  void UpdateBackOrderReservation(bool deleting);

  // A bill-of-material line produced at sale: its fabrication made, scaled to a changed quantity
  // or removed, in the caller's post transaction; the line's cost price becomes its cost.
  void FabricateLine();
  // The fabrication's components scaled by ratio, in a transaction of its own.
  void ScaleFabrication(double ratio);
  // The rows of that fabrication made for this line, and its product transaction.
  void DeleteFabrication(int32_t fabricationNumber);
  // A line just inserted under a fabrication number takes that fabrication's rows of its head.
  void RepointFabricationOrigin();
  // A new fabrication for this line like an earlier one made for quantityFrom.
  void FabricateFromNumber(int32_t fabricationNumber, double quantityFrom);
  // The line copied to postedLine: its fabrication rows, its extended row and a project line's
  // stock transaction follow the posted line.
  void ReLinkTo(SOLineObject& postedLine, SOHeadObject& postedHead);
  // The line copied into an inventory journal line of the head's kind (so_line_journal_copy.cpp);
  // a head whose fixed filler has a head type takes the quantities reversed.
  void AssignTo(InJournalLineObject& injlObj, InJournalHeadObject& injhObj);
  // True while the line makes or scales a fabrication.
  bool Fabricating() const { return fFabricating; }

  // What the last post or delete did to the extra lines that follow the line (so_line_post.cpp).
  bool ExtraLineWasPosted() const { return fExtraLineWasPosted; }
  bool ExtraLineWasDeleted() const { return fExtraLineWasDeleted; }
  bool ExtraLineWasChanged() const { return fExtraLineWasChanged; }
  // The head's rows of index 0 from startKey to endKey other than the line itself; without
  // onlyLine only the extra lines among them. Nothing unless the line creates extra lines.
  void DeleteExtraLines(bool onlyLine, const std::vector<Variant>& startKey,
                        const std::vector<Variant>& endKey);

  // Posted lines: the chain's serial rows, then the serial rows of the line's moved stock
  // transaction (origin 3) with its transfer direction and the line's invoice number, in a nested
  // transaction. Other tables and inactive serials: the chain's own hook.
  void UpdateSerials() override;
  // The variation transaction type of the line's SalesType on this table; a line with exactly one
  // variation shows that variation's bar code, an edited one with more shows none.
  using BaseLineTable::SetVariationTransType;
  void SetVariationTransType();

  // Kinds that take stock out need the serial numbers of an item that keeps them.
  virtual bool SerialNumbersRequired();
  // The line chain's questions, answered from the line's item; the variation checks look at
  // serial numbers only where SerialNumbersRequired.
  bool ItemUsesSerialNumbers() const override;
  bool SupportsVariations() const override { return true; }
  bool ItemUsesVariations() const override;
  bool CheckSerialNumbers() const override;

  // The line's checks before it is stored; errors are collected under one heading naming the
  // item, warnings go to warningMessage when given.
  void Validate(StringList* warningMessage) override;

  // A rental line's share of the head group's size, in percent: rented quantity times days over
  // 200 times the size of the type-10 group; 0 without rent, group or size.
  static double SoLineColumnPercent(const SOLineObject& line, const String& group,
                                    TvqDefaultDatabase& database);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  // Under an attached head: the delivery fields hidden for kinds that deliver nothing at once.
  void InternalOpen() override;
  // Calculated fields whose record fields are hidden are hidden too.
  void DoAfterOpen() override;
  // The class of the line's extended rows.
  virtual const char16_t* ExtendedLineClassName() const { return u"_TTableSoLineExtended"; }
  // Worked out from the line's own record, only while one of those fields is on and the head is
  // not posting.
  void DoOnCalcFields() override;
  // The input and display fields take their record fields' values.
  void DoLookupFields() override;
  // Follows the input fields and recalculates the line through the company's sales-line
  // calculation, while its head is attached.
  void DoFieldChange(TvqField& field) override;
  // The line and every record depending on it stored or deleted together, in one transaction
  // that is rolled back on any failure (so_line_post.cpp).
  void InternalPost() override;
  void InternalDelete() override;
  // The head's fixed fields, on a new line its warehouse, and the dimensions of the line's item.
  void RefreshHead(BaseHeadTable* master) override;
  // The kernel's number; LineIdentifier takes it.
  void AssignSequenceNumber(TRecordBuffer buffer, bool append) override;
  String ClassName() const override { return u"_TTableSoLine"; }
  // The head class of SoMaster.
  virtual const char16_t* SoMasterClassName() const { return u"_TTableSoHead"; }
  // The table id the line's variation transactions name as their master.
  virtual int32_t VariationMasterTableId() const { return 8960; }
  // Posted lines move no stock of their own through variations.
  virtual bool PostedVariationKinds() const { return false; }
  virtual bool PostedBackOrderVariationKinds() const { return false; }

 private:
  // The line's item for the chain's questions; none without an item code (so_line_stock.cpp).
  InItemObject* ChainItem() const;
  void BindCalcFields();
  // so_line_open.cpp
  void SetUpCalcFieldViews();
  void HideUnusedFields();
  // so_line_lookup_fields.cpp
  void ReadExtendedRow();
  void ReadSalesLedger();
  void ReadHeadAndCustomerFields();
  void FillHeadFields(TTableSoHead& table, TvqDefaultDatabase& database);
  bool InvoicePaid(int32_t invoiceNumber);
  // The line's calculated field when it is on, else nullptr.
  TvqField* Shown(so::LineCalcField field) const;
  // The steps of a field change that need the attached head; false stops the change there.
  bool ChangeUnderHead(TvqField& field, SOHeadObject& head);
  void TakeCustomersItemCode();
  // so_line_barcodes.cpp
  bool TakeWeightBarcode(const String& typed);
  void ResolveTypedItemCode();
  // False when bar codes are not checked (outside Iceland); a bar code of another item goes.
  bool KeepItemBarCode();
  void CostPriceOfQuotation();
  void ApplyScannedBarcode(SOHeadObject& head);
  // so_line_calc_fields.cpp: cost per price unit and the alcohol fee.
  void CalculateItemUnitValues();
  double BomComponentsOnHand(const String& itemCode, const String& warehouse);
  // The head the line is attached to is posting; a line without one asks nothing.
  bool HeadInPosting() const;
  TTableSoHead* AttachedHead() const;
  void Recalculate(SOHeadObject& head, TvqField* sender, bool findNewPrice, TCalcLineType kind);
  void KeepMarginForCostPrice();
  void CopyToInputFields(TvqField& field);
  // A calculated field set without the field-change rules a typed value runs.
  void AssignOwnValue(TvqField* field, const Variant& value);
  // so_line_item_rows.cpp
  void CompleteBatch(bool fromExpiryDate);
  void ReplaceTextCode(TvqField& description);
  // so_line_validation.cpp
  void AddLineMessage(const String& message, TvqField* field);
  void AddLineWarning(const String& message);
  void ValidateItem(TTableSoHead* head);
  void ValidateStock(TTableSoHead* head);
  void ValidateBatch(TTableSoHead* head);
  void ValidateDimensions(TTableSoHead* head);
  void ValidateTerms(TTableSoHead* head);
  void ValidateUBLUnit();
  void ValidatePurchaseOrderLink(TTableSoHead* head);
  int32_t LinkedPurchaseOrder();
  // so_line_stock.cpp
  TTableINTrans& StockTransactions();
  int32_t InTransOriginOf(TTableSoHead* head);
  // A project line's stock transaction rewritten for its posted copy.
  void MoveProjectTransaction(SOLineObject& postedLine);
  // so_line_post.cpp, so_line_post_rows.cpp
  void UpdateOwnShare();
  void CheckLineWarehouse();
  void RestoreGiftCertificate();
  void ClearPurchaseOrderLinks();
  void CreateExtraFeeLine(bool editing);
  void WriteExtraFeeLine(const String& feeItem, double factor, double fee);
  void SaveLineExtended(bool editing);
  void DeleteLineExtended();
  void MoveLineExtendedTo(SOLineObject& postedLine);
  void SaveItemLocation();
  void StoreVehicleLink();
  void ClearVehicleLinks(bool deleting, bool editing);
  void UnlinkProjectTrans();
  // so_line_fabrication.cpp
  TTableInBOMFabricateItems& Fabrications();
  bool IsFabricatedItem();
  void MakeFabrication(int32_t replacedNumber);
  void DeleteFabricationOf(int32_t fabricationNumber, int32_t headId, int32_t sequenceNumber);
  void CostFromFabrication(int32_t fabricationNumber);
  void WriteFabricationNumber(int32_t fabricationNumber);

  SOLineObject* fObj = nullptr;
  int32_t fFixedFieldsFromHeadChange = 0;
  bool fNoSICalc = false;
  // Set while the line assigns one of its own calculated fields.
  bool fCopyingInput = false;
  bool fStopInText = false;
  TTableInBatchNumber* fBatches = nullptr;
  TTableGLJournalText* fJournalTexts = nullptr;
  TTableARINItemCodes* fCustomerItemCodes = nullptr;
  TTablePJTrans* fProjectTrans = nullptr;
  TTableINTrans* fStockTransactions = nullptr;
  TTableSOTotals* fSalesTotals = nullptr;
  TTableInBOMFabricateItems* fFabrications = nullptr;
  bool fFabricating = false;
  TvqTable* fExtendedLines = nullptr;
  TvqTable* fPostedExtendedLines = nullptr;
  TTableInSalesLedgerCodes* fLedgerCodes = nullptr;
  TTableSoLine* fExtraLines = nullptr;
  // Whether an invoice is settled, by invoice number; kept while the object lives.
  std::unordered_map<int32_t, bool> fInvoicePaid;
  TTableInBOMHead* fBomHeads = nullptr;
  TTableInBOMLine* fBomLines = nullptr;
  // The line's calculated fields in the order of so::kLineCalcFields, as their names find them.
  std::vector<TvqField*> fCalcFields;
  // From an ItemCode change to the end of its field change; the weight flag until the next post.
  bool fBarcodeEntered = false, fWeightBarcodeEntered = false, fDoPostBarcodeScannedLine = false;
  String fScannedCode;
  bool fExtraLineWasPosted = false, fExtraLineWasDeleted = false, fExtraLineWasChanged = false;
  // The run of Validate: its collected errors, their last field and the caller's warnings.
  String fLineMessages;
  TvqField* fLineMessageField = nullptr;
  StringList* fLineWarnings = nullptr;
  TvqField* fMemoText = nullptr;
  std::vector<TvqField*> fOwnValues;
  // Quantity, delivered quantity, unit price, display amount: the calculated field and its source.
  std::array<TvqField*, 4> fInput{}, fInputSource{};
};

class TTableSoPostedLine : public TTableSoLine {
 public:
  TTableSoPostedLine();

 protected:
  String ClassName() const override { return u"_TTableSoPostedLine"; }
  // The lookup views of customer, item, salesperson and item group (so_posted_lines.cpp).
  void DoCreateFields() override;
  const char16_t* SoMasterClassName() const override { return u"_TTableSoPostedHead"; }
  int32_t VariationMasterTableId() const override { return 8962; }
  const char16_t* ExtendedLineClassName() const override { return u"_TTableSoPostedLineExtended"; }
  bool PostedVariationKinds() const override { return true; }
  bool PostedBackOrderVariationKinds() const override { return true; }
};

// The lines of the delivered backorders (SOPLBQ.DAT, under the definition of SOLINE).
class TTableSOPostedLineBQ : public TTableSoLine {
 public:
  TTableSOPostedLineBQ();

 protected:
  String ClassName() const override { return u"_TTableSOPostedLineBQ"; }
  // The head's columns on every line (so_posted_lines.cpp).
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  const char16_t* SoMasterClassName() const override { return u"_TTableSoPostedHeadBQ"; }
  int32_t VariationMasterTableId() const override { return 8983; }
  const char16_t* ExtendedLineClassName() const override { return u"_TTableSOPostedLineBQEx"; }
  bool PostedBackOrderVariationKinds() const override { return true; }

 private:
  // The current line's head; null when it has none.
  TTableSoHead* LineHead();
};

// The database's shared read-only views of the open and the posted sales lines: the record and
// its field set-up, no calculated fields and no rules.
class TTableSoLineLookup : public TvqTable {
 public:
  TTableSoLineLookup();
  SOLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSoLineLookup"; }

 private:
  SOLineObject* fObj = nullptr;
};

class TTableSoPostedLineLookup : public TTableSoLineLookup {
 public:
  TTableSoPostedLineLookup();

 protected:
  String ClassName() const override { return u"_TTableSoPostedLineLookup"; }
};

}  // namespace brennic
