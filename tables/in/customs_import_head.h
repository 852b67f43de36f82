// The import customs declaration heads (CUSTHEAD): importer and agent from the company, shipment,
// currency and customs rate, the form's cost fields, the status towards the customs office and
// running totals of the lines. The attached documents and codes are held as MiscObj while a head
// is current and written with the head; the importer's e-mail is kept as the head's memo.
#pragma once

#include "records/base/base_head_table.h"
#include "records/values/generated/value_objects.h"
#include "tables/in/customs_misc_list.h"

namespace brennic {

class CustomHeadObject;
class TTableCustMisc;
class TTableCustomHeadMisc;
class TTablePOrderJournalHead;
class TTablePPostedOrderJournalHead;

// PERSISTENT: CustomReportStatus values that keep a declaration from being deleted.
inline constexpr int32_t kCustomsStatusSmtSent = 2;
inline constexpr int32_t kCustomsStatusSmtDone = 3;

class TTableCustomHead : public BaseHeadTable {
 public:
  TTableCustomHead();
  ~TTableCustomHead() override;
  CustomHeadObject* Obj() const { return fObj; }

  TCustomsMiscList<CustomHeadMiscValueObject>& MiscObj() { return fMisc; }
  void AddMiscCode(int32_t typeOfId, const String& code) { fMisc.AddMiscCode(typeOfId, code); }
  String EuroString() const { return fMisc.EuroString(); }
  void SetEuroString(const String& value) { fMisc.SetEuroString(value); }
  void PostMiscObj();
  void LoadMiscObj();
  // The customs-code miscellany the lines search for their rates (null before the open).
  TTableCustMisc* CustMiscTable() const { return fCustMisc; }

  String EmailText() const;
  String Vendor() const;
  String VendorName() const;
  double SumQuantity() const;

  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& message) override;
  bool CanDeleteDetailLines() override { return false; }
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoAfterScroll() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalInsert() override;
  // The start of an insert clears every Modified mark: the e-mail of the settings is marked again.
  void DoAfterInsert() override;
  // Misc rows, the lines (each after its own CanDelete), the memo and the head in one
  // transaction.
  void InternalDelete() override;
  // The head, its new misc entries and a changed e-mail memo in one transaction.
  void InternalPost() override;
  void InternalOpen() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableCustomHead"; }

 private:
  void SetLookupTables();
  void SetFormBoxes();
  void FillFromCompany();
  void FillFromSettings();
  void LoadSumQuantity();

  CustomHeadObject* fObj = nullptr;
  TCustomsMiscList<CustomHeadMiscValueObject> fMisc;
  TTableCustomHeadMisc* fMiscTable = nullptr;
  TTableCustMisc* fCustMisc = nullptr;
  TTablePPostedOrderJournalHead* fPostedReceipts = nullptr;
  TTablePOrderJournalHead* fOpenReceipts = nullptr;
  TvqField* fEmailText = nullptr;
  TvqField* fVendor = nullptr;
  TvqField* fVendorName = nullptr;
  TvqField* fSumQuantity = nullptr;
  bool fEmailFromSettings = false;
};

}  // namespace brennic
