// The inventory ledger codes: which general-ledger accounts, VAT codes and department the
// postings of an item use. Sales ledger codes (INSLCODE), their overrides per warehouse
// (INSLCOWH, no rules of their own), purchase ledger codes (INPLCODE) and job-accounting ledger
// codes (INJLCODE). The checked accounts must exist, be posting accounts and carry a VAT code of
// the right kind.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInSalesLedgerCodes : public TBoundTable<InSalesLedgerCodesObject> {
 public:
  TTableInSalesLedgerCodes() : TBoundTable(u"COMPANY", IDTABLEINSALESLEDGERCODES) {}
  // A missing consumption or inventory account under inventory handling is only a notice.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInSalesLedgerCodes"; }
};

class TTableInSalesLedgerCodesWH : public TBoundTable<InSalesLedgerCodesWHObject> {
 public:
  TTableInSalesLedgerCodesWH() : TBoundTable(u"COMPANY", IDTABLEINSALESLEDGERCODESWH) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInSalesLedgerCodesWH"; }
};

class TTableINPurchaseLedgerCodes : public TBoundTable<INPurchaseLedgerCodesObject> {
 public:
  TTableINPurchaseLedgerCodes() : TBoundTable(u"COMPANY", IDTABLEINPURCHASELEDGERCODES) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINPurchaseLedgerCodes"; }
};

class TTableInJobAccountingLedgerCodes : public TBoundTable<InJobLedgerCodesObject> {
 public:
  TTableInJobAccountingLedgerCodes()
      : TBoundTable(u"COMPANY", IDTABLEINJOBACCOUNTINGLEDGERCODES) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInJobAccountingLedgerCodes"; }
};

}  // namespace brennic
