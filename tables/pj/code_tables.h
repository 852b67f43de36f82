// The project code tables: job groups (PJGROUPS), job ledger codes (PJLCODES), which say where a
// job's sales are posted and, under municipal accounting, how in-house work is charged, and tax
// codes (PJTAXCOD), the rates a job or an employee on a phase is sold with. Each refuses a row
// whose codes are missing or name nothing, every message collected and raised together.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

class TTablePJGroups : public TBoundTable<PjGroupObject> {
 public:
  TTablePJGroups() : TBoundTable(u"COMPANY", IDTABLEPJGROUPS) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalOpen() override;
  String ClassName() const override { return u"_TTablePJGroups"; }
};

class TTablePjLedgerCodes : public TBoundTable<PJLedgerCodesObject> {
 public:
  TTablePjLedgerCodes() : TBoundTable(u"COMPANY", IDTABLEPJLEDGERCODES) {}
  void Validate(StringList* warningMessage) override;

 protected:
  // Municipal accounting (control number 16400) shows the in-house costing fields instead of the
  // ledger account.
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePjLedgerCodes"; }
};

class TTablePjTaxCodes : public TBoundTable<PjTaxCodesObject> {
 public:
  TTablePjTaxCodes() : TBoundTable(u"COMPANY", IDTABLEPJTAXCODES) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTablePjTaxCodes"; }
};

}  // namespace brennic
