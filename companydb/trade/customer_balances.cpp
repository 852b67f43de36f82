// A customer's balance between two dates and to a date.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/trade/holder_balance.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_balance_table.h"

namespace brennic {

void TvqDefaultDatabase::ARCustomerBalance(const String& number, int32_t balanceFromDate,
                                           int32_t balanceToDate, const String& dim,
                                           uint8_t recordType, double& debetAmount,
                                           double& creditAmount, bool getFromJournals) {
  // The map methods belong to the concrete class, hence the cast; a table object of another class
  // raises std::bad_cast here.
  auto& balances = dynamic_cast<TTableARCustomerBalance&>(GetARCustomerBalanceTable());
  // Hands the customer's tables to the shared HolderBalance calculation. The callbacks capture
  // local variables and parameters by reference, so they may be used only while this call runs.
  const HolderBalanceSources sources{
      tables::ARTransTable(*this),
      [&] { balances.PrepareMap(number, recordType, dim); },
      [&](int32_t month, double& debet, double& credit) { balances.GetFromMap(month, debet, credit); },
      [&] {
        // A customer without a ledger code gives an empty account instead of an error.
        const ARLedgerCodesObject* code = ArCustomerLedgerCode(number);
        return code == nullptr ? String() : code->LedgerAccount()->GetAsString();
      }};
  HolderBalance(*this, sources, number, balanceFromDate, balanceToDate, dim, recordType,
                debetAmount, creditAmount, getFromJournals);
}

double TvqDefaultDatabase::ArCustomerBalanceToDate(const String& number, int32_t balanceToDate) {
  if (balanceToDate == 0) balanceToDate = static_cast<int32_t>(DateTimeToDateRec(NowUtc()));
  double debet = 0, credit = 0;
  // A from date of 0 leaves the start open, and dimension and record type are passed as empty and
  // 0. Debits of 500 and credits of 180 return 320; a negative result means the credits are
  // larger.
  ARCustomerBalance(number, 0, balanceToDate, String(), 0, debet, credit, false);
  return debet - credit;
}

}  // namespace brennic
