// The customer transaction's share of the monthly customer balances.
#include <cmath>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "platform/numbers.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/customer_balance_table.h"

namespace brennic {
namespace {

// The values of a transaction the balances read.
struct BalanceShare {
  uint32_t journalDate = 0;
  String customer, dims[3];
  double amount = 0;
  int32_t debCred = 0, recordType = 0;

  static BalanceShare Of(const ARTransObject& row) {
    return {row.JournalDate()->GetAsDate(),
            row.Customer()->GetAsString(),
            {row.Dim1()->GetAsString(), row.Dim2()->GetAsString(), row.Dim3()->GetAsString()},
            row.Amount()->GetAsFloat(),
            row.DebCred()->GetAsInteger(),
            row.ARRecordType()->GetAsInteger()};
  }
  // DebCred and the kind decide the columns, so a change of either alone moves the amount too.
  bool operator==(const BalanceShare&) const = default;
};

void AddShare(TTableARCustomerBalance& balances, TvqDefaultDatabase& company,
              const BalanceShare& share, double sign) {
  const String period = IntToStr(company.AccountPeriodIdForDate(share.journalDate));
  const int32_t month = static_cast<int32_t>((share.journalDate >> 8) & 0xFF);
  const double amount = sign * share.amount;
  balances.UpdateBalance(period, share.customer, 0, String(), month, amount, share.debCred,
                         share.recordType);
  for (int32_t kind = 1; kind <= 3; ++kind) {
    const String& dim = share.dims[kind - 1];
    if (!dim.empty()) {
      balances.UpdateBalance(period, share.customer, kind, dim, month, amount, share.debCred,
                             share.recordType);
    }
  }
}

}  // namespace

void TTableARTrans::UpdateBalance() {
  AddShare(Balances(), DefaultDatabase(*this), BalanceShare::Of(*fObj), 1);
}

void TTableARTrans::PostBalance(bool editing, bool subtract) {
  TTableARCustomerBalance& balances = Balances();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const BalanceShare current = BalanceShare::Of(*fObj);
  if (editing) {
    TTableARTransLookup& stored = Database()->RegisterLookupTable<TTableARTransLookup>();
    stored.SetIndexNumber(0);
    if (stored.Findkey({Variant::Integer(fObj->RecordId()->GetAsInteger())})) {
      const BalanceShare was = BalanceShare::Of(*stored.Obj());
      if (was == current) return;
      AddShare(balances, company, was, -1);
    }
  }
  AddShare(balances, company, current, subtract ? -1 : 1);
}

}  // namespace brennic
