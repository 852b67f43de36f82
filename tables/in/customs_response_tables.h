// The customs office's answers about a declaration: assessed charges per declaration and per
// tariff line (CUSTARHE, CUSTARLI), error reports with an error code per line (CUSERRHE,
// CUSERRLI), free-text notices (CUSGER) and requests for documents (CUSDOR). An error line shows
// the description and the form field of its code.
#pragma once

#include "db/table_ids.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableCustarHead : public BaseHeadTable {
 public:
  TTableCustarHead();
  CUSTARHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCustarHead"; }

 private:
  CUSTARHeadObject* fObj = nullptr;
};

class TTableCustarLine : public BaseLineTable {
 public:
  TTableCustarLine();
  CUSTARLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCustarLine"; }

 private:
  CUSTARLineObject* fObj = nullptr;
};

class TTableCUSERRHead : public BaseHeadTable {
 public:
  TTableCUSERRHead();
  CUSERRHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCUSERRHead"; }

 private:
  CUSERRHeadObject* fObj = nullptr;
};

class TTableCUSERRLine : public BaseLineTable {
 public:
  TTableCUSERRLine();
  CUSERRLineObject* Obj() const { return fObj; }
  String ErrorDesc() const;
  int32_t ReportField() const;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableCUSERRLine"; }

 private:
  CUSERRLineObject* fObj = nullptr;
  TvqField* fErrorDesc = nullptr;
  TvqField* fReportField = nullptr;
};

class TTableCUSGER : public TBoundTable<CUSGERObject> {
 public:
  TTableCUSGER() : TBoundTable(u"COMPANY", IDTABLEPOCUSGER) {}

 protected:
  String ClassName() const override { return u"_TTableCUSGER"; }
};

class TTableCUSDOR : public TBoundTable<CUSDORObject> {
 public:
  TTableCUSDOR() : TBoundTable(u"COMPANY", IDTABLEPOCUSDOR) {}

 protected:
  String ClassName() const override { return u"_TTableCUSDOR"; }
};

}  // namespace brennic
