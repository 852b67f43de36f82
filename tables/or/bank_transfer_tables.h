// The links from a posted dues-remittance journal to the bank transactions that paid it on
// (ORBALINK.DAT in the company folder; index 1 on JournalBatchID).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORJournalBankTransLink : public TBoundTable<ORJournalBankTransLinkObject> {
 public:
  TTableORJournalBankTransLink();

 protected:
  String ClassName() const override { return u"_TTableORJournalBankTransLink"; }
};

}  // namespace brennic
