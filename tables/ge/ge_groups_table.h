// The typed groups of a company ("GEGROUPS"): index 1 is (GroupType, Group). A table object is
// set to one group type (TComboBox_GeGroups) and shows, labels, validates and numbers the
// general-purpose fields the way that type needs; each row keeps a free text in the memo
// register, shown in the calculated field MemoText.
#pragma once

#include <cstdint>
#include <vector>

#include "db/table/table.h"

namespace brennic {

class GeGroupsObject;
class TValidationMessages;
class TvqDefaultDatabase;
struct GroupFieldSettings;

class TTableGeGroups : public TvqTable {
 public:
  TTableGeGroups();
  ~TTableGeGroups() override;
  // The bound record definition; null until the first open builds the fields.
  GeGroupsObject* Obj() const { return fObj; }
  // The group type the object shows. Setting it makes it the table-definition range value and,
  // while the table is open, lays the fields out again at once.
  int32_t GroupType() const { return fGroupType; }
  void SetGroupType(int32_t groupType);
  // The fields' visibility, labels, views and lengths for the group type.
  void ApplyGroupTypeLayout();

  // The calculated memo field; null until the first open builds the fields.
  TvqField* MemoText() const { return fMemoText; }
  // Group type 31 (locations): the fields the location keeps its settings in.
  TvqField* ICAO_TaxCode() { return vqFieldByName(u"Dim1"); }
  TvqField* ICAO_Ledgercode() { return vqFieldByName(u"Dim2"); }
  TvqField* ICAO_Currency() { return vqFieldByName(u"Dim3"); }
  TvqField* ICAO_VatNo() { return vqFieldByName(u"NOTUSED"); }
  // Group type 35 (recurring price groups): 0 percentage, 1 amount, 2 index.
  TvqField* RecurrPriceGroupType() { return vqFieldByName(u"EMR_Count"); }
  TvqField* RecurrPriceGroupValue() { return vqFieldByName(u"Tala1"); }
  // A bit mask: bit i is month i + 1.
  TvqField* RecurrPriceGroupMonths() { return vqFieldByName(u"EMR_MaxBookingPercent"); }
  TvqField* RecurrPriceIndexRadio() { return vqFieldByName(u"IN_SelkinGroupCode"); }
  // month 1..12.
  bool ReccuringPriceGroupMonthsActive(int month);

  // Group type 29 (wage agreements): the percentage columns and their fund numbers. Every
  // column's fund number is empty, so only the empty fund finds a column (the first).
  static constexpr int ProsentaFieldCount = 5;
  TvqField* GetProsentaField(int index);
  String GetProsentaFund(int /*index*/) const { return String(); }
  int Prosentaidx(const String& fund) const;

  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalOpen() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGeGroups"; }

 private:
  void PostNumberedRow();
  // failed: a message was collected already, which leaves out the scan for the same row.
  void ValidateMembershipRow(TValidationMessages& messages, bool failed);
  void ValidateLocation(TvqDefaultDatabase& company, TValidationMessages& messages);

  GeGroupsObject* fObj = nullptr;
  TvqField* fMemoText = nullptr;
  int32_t fGroupType = 0;
  // The table definition's settings of the fields the layout changes, restored before each
  // layout so that one group type's labels and states never stay behind for the next.
  std::vector<GroupFieldSettings> fDefinitionSettings;
  // The code the new row was numbered with, drawn again under the lock when it still stands.
  String fDrawnCode;
};

}  // namespace brennic
