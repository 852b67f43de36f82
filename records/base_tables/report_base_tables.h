// The bases of the report tables: the report definitions and their layouts (blobs). The heirs
// fix file, area and id.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class GeReportsObject;
class GeReportsBlobObject;

// A report definition: a number, a file name (kept without folders), a form type and a number of
// copies (1 for a new report).
class TTableBaseReports : public TvqTable {
 public:
  TTableBaseReports();
  GeReportsObject* Obj() const { return fObj; }
  // Installs the record filter that lets only rows of formType pass; -1 lets every row pass. The
  // kernel applies a record filter as soon as it is installed, without a switch of its own.
  void ActivateViewFilter(int32_t formType);
  int32_t ViewFilterFormType() const { return fViewFilterFormType; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableBaseReports"; }

 private:
  GeReportsObject* fObj = nullptr;
  int32_t fViewFilterFormType = -1;
};

// A report's layout or text: rows by (ReportNumber, RecCounter), the content in the memo.
class TTableBaseReportsBlob : public TvqTable {
 public:
  GeReportsBlobObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseReportsBlob"; }

 private:
  GeReportsBlobObject* fObj = nullptr;
};

// The file-name part of a report name typed with folders or a drive ("C:\a\b.rpt" -> "b.rpt");
// both "\" and "/" separate folders, since names come from Windows-made data and from users.
String ReportFileNamePart(const String& name);

}  // namespace brennic
