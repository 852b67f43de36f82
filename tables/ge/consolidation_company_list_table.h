// The named lists of companies whose ledgers are consolidated: GECONSCL.DAT in the company
// folder. A list's companies (GECONSCO) follow its number: a renumbered list moves them, a deleted
// one deletes them, each together with the list's own write in one transaction.
#pragma once

#include "db/table_ids.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/consolidation_table.h"

namespace brennic {

class TTableConsolidationCompanyList
    : public TConsolidationTable<GEConsolidationCompanylistObject,
                                 IDTABLEGECONSOLIDATIONCOMPANYLIST> {
 public:
  TTableConsolidationCompanyList() = default;
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableConsolidationCompanyList"; }

 private:
  // Number as read before the edit; empty for a new row.
  String NumberBeforeEdit();
  void MoveCompanies(const String& from, const String& to);
};

}  // namespace brennic
