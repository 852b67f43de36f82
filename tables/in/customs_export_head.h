// The export customs declaration heads (EXPOHEAD): the exporting company and the export
// settings, shipment, currency and customs rate, the status towards the customs office and the
// running totals of the lines, with the gross weight as the sum of the lines' net weights. The
// attached documents and codes are held as MiscObj while a head is current.
#pragma once

#include "records/base/base_head_table.h"
#include "records/values/generated/value_objects.h"
#include "tables/in/customs_misc_list.h"

namespace brennic {

class ExportHeadObject;
class TTableCustMisc;
class TTableExportHeadMisc;

class TTableExportHead : public BaseHeadTable {
 public:
  TTableExportHead();
  ~TTableExportHead() override;
  ExportHeadObject* Obj() const { return fObj; }

  TCustomsMiscList<ExportHeadMiscValueObject>& MiscObj() { return fMisc; }
  void AddMiscCode(int32_t typeOfId, const String& code) { fMisc.AddMiscCode(typeOfId, code); }
  String EuroString() const { return fMisc.EuroString(); }
  void SetEuroString(const String& value) { fMisc.SetEuroString(value); }
  void PostMiscObj();
  void LoadMiscObj();
  TTableCustMisc* CustMiscTable() const { return fCustMisc; }
  double SumQuantity() const;

  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& message) override;
  bool CanDeleteDetailLines() override { return false; }
  // The totals as on import, the gross weight from the net weights, and the status back to 0.
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoAfterScroll() override;
  void DoOnNewRecord() override;
  // Entries not posted on the previous head are not carried to the new one.
  void InternalInsert() override;
  void InternalDelete() override;
  void InternalPost() override;
  void InternalOpen() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableExportHead"; }

 private:
  void SetLookupTables();
  void SetFormBoxes();
  void FillFromSettings();

  ExportHeadObject* fObj = nullptr;
  TCustomsMiscList<ExportHeadMiscValueObject> fMisc;
  TTableExportHeadMisc* fMiscTable = nullptr;
  TTableCustMisc* fCustMisc = nullptr;
  TvqField* fSumQuantity = nullptr;
};

}  // namespace brennic
