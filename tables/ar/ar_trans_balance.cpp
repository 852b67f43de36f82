// The customer transaction's share of the monthly customer balances.
#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/customer_balance_table.h"

namespace brennic {

// Spreads one share over its balance buckets and books each under the share's account; a sign of
// -1 takes out what 1 put in.
void TTableARTrans::AddShare(const BalanceShare& share, double sign) {
  TTableARCustomerBalance& balances = Balances();
  ForEachBalanceBucket(DefaultDatabase(*this), share, sign,
                       [&](const String& period, int32_t month, int32_t kind, const String& dim,
                           double amount) {
                         balances.UpdateBalance(period, share.account, kind, dim, month, amount,
                                                share.debCred, share.recordType);
                       });
}

void TTableARTrans::UpdateBalance() { AddShare(BalanceShareOf(*this, u"ARRecordType"), 1); }

void TTableARTrans::PostBalance(bool editing, bool subtract) {
  const BalanceShare current = BalanceShareOf(*this, u"ARRecordType");
  if (editing) {
    // The row as last stored is read through a separate lookup table, leaving this one on its
    // edited values. Its share is taken out before the new one goes in: an amount changed from 100
    // to 150 books -100 and +150. If no stored row is found, only the current share is booked.
    TTableARTransLookup& stored = Database()->RegisterLookupTable<TTableARTransLookup>();
    stored.SetIndexNumber(0);
    if (stored.Findkey({Variant::Integer(fObj->RecordId()->GetAsInteger())})) {
      const BalanceShare was = BalanceShareOf(stored, u"ARRecordType");
      if (was == current) return;
      AddShare(was, -1);
    }
  }
  AddShare(current, subtract ? -1 : 1);
}

}  // namespace brennic
