// The BOM journals: heads (INBOMJHE.DAT) grouping production orders, and lines (INBOMJLI.DAT,
// numbered on index 0: HeadId, SequenceNumber), each ordering a bill (by BOMNumber) in a quantity.
// A produced line keeps the number of the fabrication that recorded it and reads back what was
// produced; its final products (TTableInBOMJournalLineFinalProduct) hang on its LineId.
#pragma once

#include <cstdint>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class InBOMHeadObject;
class InBOMJournalHeadObject;
class InBOMJournalLineObject;
class TTableInBOMFabricateItems;
class TTableInBOMHead;
class TTableInBOMJournalLineFinalProduct;
class TValidationMessages;

class TTableInBOMJournalHead : public BaseHeadTable {
 public:
  TTableInBOMJournalHead();
  ~TTableInBOMJournalHead() override;
  InBOMJournalHeadObject* Obj() const { return fObj; }

  const TableClassInfo* DetailTableClass() const override;
  bool DetailRefreshNeeded() const { return false; }
  bool CanDeleteDetailLines() override { return DetailRefreshNeeded(); }
  using BaseHeadTable::CanDelete;
  // A journal that still has lines stays.
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInBOMJournalHead"; }

 private:
  TvqTable& FirstLines();

  InBOMJournalHeadObject* fObj = nullptr;
  TvqTable* fLines = nullptr;  // read-only, the head's own
};

class TTableInBOMJournalLine : public BaseLineTable {
 public:
  static constexpr int32_t kOptionCount = 6;
  TTableInBOMJournalLine();
  ~TTableInBOMJournalLine() override;
  InBOMJournalLineObject* Obj() const { return fObj; }

  // Set by a caller while it deletes lines it has just posted.
  bool IsDeletingAfterPosting = false;
  TvqField* OptionTextMemo_Field(int32_t i, bool comment) const;
  static int32_t OptionTextMemo_Miscid(int32_t i, bool comment) { return comment ? i + 1000 : i + 2000; }
  // Six lines "<caption>:\t<option>\t<memo>\n", from the line's bill head or from the line.
  void OptionTextMemoStoredFormat(bool fromBOMHead, String& result);
  // The number in OptionText1 with the locale's separators; 1 for zero, empty or no number.
  double Edlismassi() const;
  // The bill BOMNumber names; null when it names none.
  InBOMHeadObject* InBOMHeadObj();

  void RefreshHead(BaseHeadTable* master) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInBOMJournalLine"; }

 private:
  TTableInBOMHead& Bills();
  TTableInBOMFabricateItems& Fabrication();
  TTableInBOMJournalLineFinalProduct& FinalProducts();
  void LookupProduction();
  void LookupBillFigures();
  double UnitFactor();
  void PairBatchFields(bool expiryEntered);
  void CheckBatch(TValidationMessages& messages, const String& item, const String& warehouse);

  InBOMJournalLineObject* fObj = nullptr;
  TTableInBOMHead* fBills = nullptr;
  TTableInBOMFabricateItems* fFabrication = nullptr;
  TTableInBOMJournalLineFinalProduct* fFinalProducts = nullptr;
  bool fInFieldChange = false;
};

}  // namespace brennic
