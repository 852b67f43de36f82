// The claim-service ids (ARBSID): a company's agreements with a bank's claim service, naming
// the ledger bank account (by record id, kept as text) that receives the money.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARBankServiceID : public TBoundTable<ARBankServiceIDObject> {
 public:
  TTableARBankServiceID() : TBoundTable(u"COMPANY", IDTABLEARBANKSERVICEID) {}
  // A blank or taken id, an unknown bank account, bank or dimension-1 value.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableARBankServiceID"; }

 private:
  // True when another row than this one has the id.
  bool IdTakenByAnother(const String& id);
};

}  // namespace brennic
