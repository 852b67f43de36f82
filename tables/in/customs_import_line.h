// The import customs declaration lines (CUSTLINE): item, tariff number and rate code, quantities,
// weights, litres and alcohol, FOB and CIF amounts and duties. Field changes fill rate, weights
// and description from the item and the tariff; an item with a main packaging makes the post
// copy the item's connections to the line; a delete takes the line's misc rows and connections.
#pragma once

#include "records/base/base_line_table.h"

namespace brennic {

class CustomHeadObject;
class CustomLineObject;
class InItemObject;
class TTableCustomHead;
class TTableCustomLineConnection;
class TTableCustomLineMisc;
class TTableINItems;

class TTableCustomLine : public BaseLineTable {
 public:
  TTableCustomLine();
  ~TTableCustomLine() override;
  CustomLineObject* Obj() const { return fObj; }

  // The line's item from the line's own items table (an empty item when there is none).
  InItemObject& Initemsobj();
  void DeleteAllMiscLines(const CustomLineObject& fromObj);
  // Copies another line's values into the current row; a row being inserted takes the
  // head's fixed line number.
  void AssignObjValues(const CustomLineObject& fromObj, const CustomHeadObject& currentHeadObj);
  void AddLicenesAndBannsToCustomHead() {}
  // Set when the item chosen on the row being edited has a main packaging; the post of that row
  // then re-derives its item connections. Cleared after the post and on cancel.
  bool NewRecordFlag() const { return fNewRecord; }

  int32_t TypeOfId() const;
  String Code() const;
  double MiscAmount1() const;
  double MiscAmount2() const;

  void RefreshHead(BaseHeadTable* master) override;

 protected:
  void DoOnNewRecord() override;
  // Misc rows, connections and the line in one transaction.
  void InternalDelete() override;
  // The line and, for an item with a main packaging, its copied connections in one transaction.
  void InternalPost() override;
  void InternalCancel() override;
  void InternalOpen() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableCustomLine"; }

 private:
  TTableCustomHead& Head();
  void ApplyItemAndTariff();
  void ApplyQuantityWeights();
  void ApplyLitres(TvqField& field);
  void CopyItemConnections();

  CustomLineObject* fObj = nullptr;
  TTableCustomLineMisc* fMiscTable = nullptr;
  TTableINItems* fItems = nullptr;
  TTableCustomLineConnection* fItemConnections = nullptr;
  bool fNewRecord = false;
};

}  // namespace brennic
