// The companies of a consolidation list: GECONSCO.DAT in the company folder, index 1 by (list,
// company), with the reference under which each company's figures are imported. Linked to a
// list (MasterTable), the table shows that list's companies and gives new rows its number.
#pragma once

#include "db/table_ids.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/consolidation_table.h"
#include "tables/ge/master_scroll_link.h"

namespace brennic {

class TTableConsolidationCompanyList;

class TTableConsolidationCompanies
    : public TConsolidationTable<GEConsolidationCompaniesObject, IDTABLEGECONSOLIDATIONCOMPANIES> {
 public:
  TTableConsolidationCompanies();
  TTableConsolidationCompanyList* MasterTable() const { return fMasterTable; }
  // Follows master's scrolls (null: the previous master gets its own handler back).
  void SetMasterTable(TTableConsolidationCompanyList* master);
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableConsolidationCompanies"; }

 private:
  TMasterScrollLink fMaster;
  TTableConsolidationCompanyList* fMasterTable = nullptr;
};

}  // namespace brennic
