// The installation's shared report definitions and their layouts, in the country folder of
// COMMON. A report keeps a welcome text of its own ("ExtraVelcomeText") as the layout row
// (Number, RecCounter 0); a report's post and delete write the report and its layouts together or
// not at all.
#pragma once

#include <cstdint>

#include "records/base_tables/report_base_tables.h"

namespace brennic {

// REBLOB.DAT; index 2 is (ReportNumber, RecCounter).
class TTableReportsBlob : public TTableBaseReportsBlob {
 public:
  TTableReportsBlob();

 protected:
  String PhysicalTableName() const override { return u"REBLOB.DAT"; }
  String ClassName() const override { return u"_TTableReportsBlob"; }
};

// REPORT.DAT, with the lookup fields "HasReport" (a layout row exists) and "ExtraVelcomeText"
// (the welcome text of a report of form type 47 or 54).
class TTableReports : public TTableBaseReports {
 public:
  TTableReports();
  ~TTableReports() override;
  TvqField* HasReport() const { return fHasReport; }
  TvqField* ExtraVelcomeText() const { return fExtraVelcomeText; }
  // Selects the index that starts with (FormType, NumberOfCopies, Number), creating it first
  // when there is none. Creating needs the file to itself and no transaction.
  void CreateReportIndex();

 protected:
  void DoAfterEdit() override;
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String PhysicalTableName() const override { return u"REPORT.DAT"; }
  String ClassName() const override { return u"_TTableReports"; }

 private:
  // The layouts on this table's database, on index 2.
  TTableReportsBlob& OpenTableReportsBlob();
  // Writes text as the welcome text (an empty one removes it).
  void SaveExtraVelcomeText(const String& text);
  void DeleteExtraVelcomeText();

  TTableReportsBlob* fTableReportsBlob = nullptr;
  TvqField* fHasReport = nullptr;
  TvqField* fExtraVelcomeText = nullptr;
  // The form type of the row as it was when its edit began.
  int32_t fEditFormType = 0;
};

}  // namespace brennic
