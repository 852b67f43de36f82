#include "tables/ar/ar_trans_table.h"

#include <cstdint>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "platform/numbers.h"
#include "tables/ar/customer_balance_table.h"

namespace brennic {

TTableARTrans::TTableARTrans() {
  SetTableName(IdTableConsToFileName(IDTABLEARTRANSACTIONS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEARTRANSACTIONS);
}

void TTableARTrans::UpdateBalance() {
  TTableARCustomerBalance balances;
  balances.SetDatabase(Database());
  balances.Open();
  const uint32_t journalDate = JournalDate()->GetAsDate();
  const String period = IntToStr(DefaultDatabase(*this).AccountPeriodIdForDate(journalDate));
  const String customer = CustomerVendor()->GetAsString();
  const int32_t month = static_cast<int32_t>((journalDate >> 8) & 0xFF);
  const double amount = Amount()->GetAsFloat();
  const int32_t debCred = DebCred()->GetAsInteger();
  const int32_t recordType = vqFieldByName(u"ARRecordType")->GetAsInteger();
  balances.UpdateBalance(period, customer, 0, String(), month, amount, debCred, recordType);
  const TvqField* dims[] = {Dim1(), Dim2(), Dim3()};
  for (int32_t kind = 1; kind <= 3; ++kind) {
    const String dim = dims[kind - 1]->GetAsString();
    if (!dim.empty()) {
      balances.UpdateBalance(period, customer, kind, dim, month, amount, debCred, recordType);
    }
  }
}

}  // namespace brennic
