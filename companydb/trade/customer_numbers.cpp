// The next automatic customer number, and the repair that rebuilds the monthly customer
// balances from the transactions.
#include <cstdint>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/document_numbering.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_list.h"
#include "records/keys/control_keys.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/customer_balance_table.h"
#include "tables/ar/customer_table.h"

namespace brennic {
namespace {

constexpr int32_t kAutoCustomerNumber = 52;  // "AR-CURRENTAUTOCUSTOMERNUMBER"
constexpr size_t kAccountNumberWidth = 12;
// PERSISTENT: customers 1 Number; transactions 0 RecordId, 2 (Customer, JournalDate); balances
// 2 (Customer, RecordType, Dim).
constexpr int32_t kCustomersByNumber = 1;
constexpr int32_t kTransactionsById = 0, kTransactionsByCustomer = 2;
constexpr int32_t kBalancesByCustomer = 2;

template <class T>
std::unique_ptr<T> OpenPrivate(TvqDefaultDatabase& db, int32_t indexNumber) {
  auto table = db.Factory<T>();
  table->Open();
  table->SetIndexNumber(indexNumber);
  return table;
}

void DeleteBalances(TvqTable& balances, const String& customer) {
  balances.SetRange(Variant::Str(customer));
  const RangeWalk cancel(balances);
  balances.First();
  while (!balances.Eof()) balances.Delete();
}

// The record ids of the transactions, of one customer or (null) of all, in index order. The
// rebuild works from this list, so that a row written back moves in the index without being
// met twice or passed over.
std::vector<int32_t> TransactionIds(TTableARTrans& transactions, const String* customer) {
  std::vector<int32_t> ids;
  if (customer) transactions.SetRange(Variant::Str(*customer));
  const RangeWalk cancel(transactions);
  for (transactions.First(); !transactions.Eof(); transactions.Next()) {
    ids.push_back(transactions.RecordId()->GetAsInteger());
  }
  return ids;
}

// A customer number the field does not hold right-justified is written back in that form.
void NormaliseCustomer(TTableARTrans& transactions) {
  TvqField& field = *transactions.CustomerVendor();
  const String text = field.GetAsString();
  if (text.size() >= kAccountNumberWidth || text != field.GetDisplayTextForValue(field.GetAsVariant())) {
    return;
  }
  transactions.Edit();
  stock::PostOrCancel(transactions, [&] { field.SetAsString(text); });
}

}  // namespace

String NextAutoAccountNumber(TvqDefaultDatabase& database, int32_t ctrlString) {
  const String key = GetGeCtrlStringKey(ctrlString);
  String number;
  const bool found = database.ChangeGeCtrlStringLocked(ctrlString, [&](String& text) {
    number = NextAccountNumber(text, key);
    text = number;
    return true;
  });
  return found ? number : String();
}

String TvqDefaultDatabase::GetNextArCustomerNumber() {
  return NextAutoAccountNumber(*this, kAutoCustomerNumber);
}

void TvqDefaultDatabase::FixCustomerBalanceTable(const StringList* customers) {
  CloseDataSets(false);
  if (customers == nullptr) ResetTableFile(IDTABLEARCUSTOMERBALANCE);
  auto customerTable = OpenPrivate<TTableARCustomer>(*this, kCustomersByNumber);
  auto transactions = OpenPrivate<TTableARTrans>(*this, kTransactionsByCustomer);
  auto balances = OpenPrivate<TTableARCustomerBalance>(*this, kBalancesByCustomer);
  std::vector<int32_t> ids;
  if (customers == nullptr) {
    ids = TransactionIds(*transactions, nullptr);
  } else {
    for (int i = 0; i < customers->Count(); ++i) {
      DeleteBalances(*balances, (*customers)[i]);
      const std::vector<int32_t> more = TransactionIds(*transactions, &(*customers)[i]);
      ids.insert(ids.end(), more.begin(), more.end());
    }
  }
  transactions->SetIndexNumber(kTransactionsById);
  String lastCustomer;
  for (const int32_t id : ids) {
    if (!transactions->Findkey({Variant::Integer(id)})) continue;
    const String customer = transactions->CustomerVendor()->GetAsString();
    if (customer != lastCustomer) {
      lookups::FindExact(*customerTable, kCustomersByNumber, {Variant::Str(customer)});
      lastCustomer = customer;
    }
    NormaliseCustomer(*transactions);
    // An entry without a journal date belongs to no month, and no balance read counts it. Adding
    // it would raise the month's range error halfway through and leave every customer after it
    // without balances, a rebuild that no second run could finish.
    if (lookups::FieldInteger(*transactions, u"JournalDate") == 0) continue;
    transactions->UpdateBalance();
  }
}

}  // namespace brennic
