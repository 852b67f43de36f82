// The company's own reports (GEREPORT) and their stored definitions in chunks (GEREBLOB, index 2
// on (ReportNumber, RecCounter)), on the report bases. A report shows whether it has a stored
// definition, and its delete takes its definition with it, all or nothing.
#pragma once

#include "records/base_tables/report_base_tables.h"

namespace brennic {

class TTableGeReportsBlob : public TTableBaseReportsBlob {
 public:
  TTableGeReportsBlob();

 protected:
  String PhysicalTableName() const override;
  String ClassName() const override { return u"_TTableGeReportsBlob"; }
};

class TTableGeReports : public TTableBaseReports {
 public:
  TTableGeReports();
  // Frees the blob table unless the database is going (it frees it then).
  ~TTableGeReports() override;
  TvqField* HasReport() const { return fHasReport; }
  // The report's definition rows; opened on first use.
  TTableGeReportsBlob& Blobs();

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void InternalDelete() override;
  String PhysicalTableName() const override;
  String ClassName() const override { return u"_TTableGeReports"; }

 private:
  TTableGeReportsBlob* fBlobs = nullptr;
  TvqField* fHasReport = nullptr;
};

}  // namespace brennic
