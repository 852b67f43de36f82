// The account links of bookkeeping integrations and tills (GEACCLNK): whether a journal line is
// broken up by payment type, whether an entry is in a row's sum list, and a row's till text.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeAccontLinks : public TBoundTable<GEACCLNKObject> {
 public:
  TTableGeAccontLinks() : TBoundTable(u"COMPANY", IDTABLEGEACCONTLINKS) {}
  // Whether a break-up row (link type 2) of the account and payment type exists; it is then the
  // current row. The table's index is left as it was. Payment type 0 is never broken up. Only
  // the account and the payment type take part in the search.
  bool GLJournalBreakUp(const String& account, const String& dim1, const String& dim2,
                        const String& dim3, const String& reference, int32_t paymentTypeId);
  // Whether the entry is one of the current row's comma-separated SumList items or within one
  // of its "a..b" ranges (inclusive), each compared in its two-digit key form.
  bool ExistsInSumList(const String& listEntry);
  bool ExistsInSumList(int32_t listEntry);
  // The current row's Text with every "<TILL>" (any letter case) replaced by the till number.
  String FormattedTillText(const String& tillNumber);
  String FormattedTillText(int32_t tillNumber);

 protected:
  String ClassName() const override { return u"_TTableGeAccontLinks"; }
};

}  // namespace brennic
