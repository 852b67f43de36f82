// The inventory journal lines: open lines (INJLINE.DAT) and posted lines (INPJLINE.DAT, under the
// open definition), both in the company folder. A line is identified by HeadId and
// SequenceNumber; through the line chain it carries the serial numbers and variations of its
// item. Split by subject:
//   inventory_journal_line.cpp             construction, fields, calculated fields, the item
//   inventory_journal_line_change.cpp      the field-change rules
//   inventory_journal_line_validation.cpp  the checks before a save and the delete guard
//   inventory_journal_line_store.cpp       save, delete, copying and the transaction of a line
//
// State and who changes it:
//   JournalKindSetting  the caller's, read when the fields are made.
//   fInputLinked        LinkInputQuantity: the field "InputQuantity" stands for; its change
//                       handler is this table's, and re-linking takes it off the old field.
//   the settings        read once by InternalOpen.
// The shared items and item-stock lookups are moved by other tables between calls: every read
// here positions them itself.
#pragma once

#include <cstdint>

#include "records/base/base_line_table.h"

namespace brennic {

class InItemObject;
class InJournalHeadObject;
class InJournalLineObject;
class InTransObject;
class TTableINItemsLookup;
class TTableInJournalHead;
class TTableINTrans;
class TvqDefaultDatabase;

class TTableInJournalLine : public BaseLineTable {
 public:
  TTableInJournalLine();
  ~TTableInJournalLine() override;
  InJournalLineObject* Obj() const { return fObj; }
  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }

  // The journal kind the fields are laid out for (set before the fields are made).
  int32_t JournalKindSetting = 0;

  // The line's head (posted head class for the posted table) and its kind: the bound master, or
  // else a private head table of this line positioned on HeadId (never a master of its own, so
  // that lines stored without a head keep their own HeadId and numbers).
  TTableInJournalHead* GetJournalHead();
  int32_t HeadKind();
  // The line's item on the shared items lookup; while the line is edited or inserted, a bar
  // code or an alias finds the item and replaces ItemCode. An empty record when not found.
  InItemObject& Initemsobj();

  // "InputQuantity" stands for field: entering it writes field. Raises for "InputQuantity".
  void LinkInputQuantity(TvqField* field);
  TvqField* InputQuantityLinkedField() const { return fInputLinked; }

  // Copies fromObj under the head of currentHeadObj (no change events for HeadId).
  void AssignObjValues(const InJournalLineObject& fromObj, const InJournalHeadObject& currentHeadObj,
                       TTableInJournalLine* fromTable);
  // Fills an inventory transaction from the current line; target gets the serial numbers and
  // variations when it carries them. Raises 10033 for a head kind outside 0..5.
  void AssignTo(InTransObject& trans, TTableINTrans* target);

  void RefreshHead(BaseHeadTable* master) override;
  using BaseLineTable::CanDelete;
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

  bool SupportsVariations() const override { return true; }
  bool ItemUsesSerialNumbers() const override;
  bool ItemUsesVariations() const override;
  bool IsCountingLine() const override;
  // The count of serial numbers is checked on open movement lines of serial items only.
  bool CheckSerialNumbers() const override;

 protected:
  void InternalOpen() override;
  void InternalPost() override;
  void InternalDelete() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableInJournalLine"; }

 private:
  friend struct InJournalLineRules;
  friend struct InJournalLineChecks;

  TvqDefaultDatabase& Company() const;
  void SetFieldDecimals(TvqDefaultDatabase& company);
  void HideSwitchedOffFields(TvqDefaultDatabase& company);
  void OnLinkedQuantityChange(TvqField& field);
  void HandleFieldChange(TvqField& field);
  double UndispatchedSalesOrderQuantity();
  void DeletePostedTransactions();

  InJournalLineObject* fObj = nullptr;
  TTableINItemsLookup* fItems = nullptr;
  TTableInJournalHead* fOwnHead = nullptr;
  TvqField* fInputQuantity = nullptr;
  TvqField* fInputLinked = nullptr;
  TvqField *fLocationInWarehouse = nullptr, *fLocationInToWarehouse = nullptr,
           *fItemDescription = nullptr, *fItemDescription2 = nullptr, *fItemGroup = nullptr,
           *fItemUseBatch = nullptr, *fUndispatched = nullptr;
  bool fBatchOnlyInPurchase = false;  // control number 24645 is 1
  int32_t fBatchInputType = 0;        // control number 24677
  bool fPrice2Visible = false, fPrice3Visible = false, fUnitCodesOn = false;
};

class TTableInPostedJournalLine : public TTableInJournalLine {
 public:
  TTableInPostedJournalLine();

 protected:
  String ClassName() const override { return u"_TTableInPostedJournalLine"; }
};

}  // namespace brennic
