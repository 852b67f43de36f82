// The export customs declaration lines (EXPOLINE): as the import lines, with whole-unit net
// weights and the packaging-fee (PP, PL) weights from the item and the tariff's "BV" and "BX"
// rows; a line must name an existing customs procedure.
#pragma once

#include "records/base/base_line_table.h"

namespace brennic {

class ExportHeadObject;
class ExportLineObject;
class InItemObject;
class TTableExportHead;
class TTableExportLineConnection;
class TTableExportLineMisc;
class TTableINItems;

class TTableExportLine : public BaseLineTable {
 public:
  TTableExportLine();
  ~TTableExportLine() override;
  ExportLineObject* Obj() const { return fObj; }

  InItemObject& Initemsobj();
  void DeleteAllMiscLines(const ExportLineObject& fromObj);
  // Copies another line's values into the current row; a row being inserted takes the
  // head's fixed line number.
  void AssignObjValues(const ExportLineObject& fromObj, const ExportHeadObject& currentHeadObj);
  void DeleteAllExportLineConnections(const ExportLineObject& fromObj);
  void Validate(StringList* warningMessage) override;
  void RefreshHead(BaseHeadTable* master) override;

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void InternalOpen() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableExportLine"; }

 private:
  TTableExportHead& Head();
  void ApplyExportItem();

  ExportLineObject* fObj = nullptr;
  TTableExportLineMisc* fMiscTable = nullptr;
  TTableExportLineConnection* fConnections = nullptr;
  TTableINItems* fItems = nullptr;
};

}  // namespace brennic
