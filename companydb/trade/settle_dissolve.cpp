// Dissolving a settlement group of receivable or payable transactions.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "records/base_tables/ap_ar_trans_base_table.h"
#include "records/base_tables/settle_base_table.h"

namespace brennic {
namespace {

// PERSISTENT: settlements 1 (SettlementId, ...), 2 (GroupID, ...); transactions 0 RecordId.
constexpr int32_t kSettlementsById = 1, kSettlementsByGroup = 2;
constexpr int32_t kTransactionsById = 0;

// Sets the database's dissolve flag and gives it its earlier value back on every way out.
class DissolveRunning {
 public:
  explicit DissolveRunning(bool& flag) : fFlag(flag), fBefore(flag) { fFlag = true; }
  ~DissolveRunning() { fFlag = fBefore; }
  DissolveRunning(const DissolveRunning&) = delete;
  DissolveRunning& operator=(const DissolveRunning&) = delete;

 private:
  bool& fFlag;
  const bool fBefore;
};

// Sets the transaction table's settling flag and gives it its earlier value back on every way out.
class TableSettling {
 public:
  explicit TableSettling(TableBaseApArTransTable& table) : fTable(table), fBefore(table.IsSettling()) {
    fTable.SetIsSettling(true);
  }
  ~TableSettling() { fTable.SetIsSettling(fBefore); }
  TableSettling(const TableSettling&) = delete;
  TableSettling& operator=(const TableSettling&) = delete;

 private:
  TableBaseApArTransTable& fTable;
  const bool fBefore;
};

// The group of the settlement row of settledId that settles recordId; 0 when there is none.
int32_t GroupOf(TTableBaseSettleTable& settlements, int32_t settledId, int32_t recordId) {
  settlements.SetIndexNumber(kSettlementsById);
  settlements.SetRange(Variant::Integer(settledId));
  const RangeWalk cancel(settlements);
  for (settlements.First(); !settlements.Eof(); settlements.Next()) {
    if (settlements.OriginId()->GetAsInteger() == recordId) return settlements.GroupId()->GetAsInteger();
  }
  return 0;
}

// Takes what the settlement row had settled off the transaction it settles.
void GiveBack(TableBaseApArTransTable& transactions, const TTableBaseSettleTable& row) {
  if (!transactions.Findkey({Variant::Integer(row.OriginId()->GetAsInteger())})) return;
  transactions.Edit();
  try {
    TvqField& settled = *transactions.SettleCurAmount();
    const double rest = settled.GetAsFloat() - row.SettlementCurAmount()->GetAsFloat();
    settled.SetAsFloat(rest);
    if (RoundToDecimals(static_cast<int16_t>(settled.Decimals), rest) != 0) {
      transactions.SettledType()->SetAsInteger(1);  // partly settled
    } else if (transactions.CurAmount()->GetAsFloat() != 0) {
      transactions.SettledType()->SetAsInteger(0);
      transactions.SettleAmount()->SetAsFloat(0);
      settled.SetAsFloat(0);
      transactions.SettledId()->SetAsInteger(0);
    }
    transactions.Post();
  } catch (...) {
    transactions.Cancel();
    throw;
  }
}

}  // namespace

void TvqDefaultDatabase::SettleDissolve(TvqTable& settlementTable, TvqTable& transactionTable,
                                        int32_t settledId, int32_t recordId) {
  if (settledId == 0 || fInSettleDissolve) return;
  auto& settlements = dynamic_cast<TTableBaseSettleTable&>(settlementTable);
  auto& transactions = dynamic_cast<TableBaseApArTransTable&>(transactionTable);
  const DissolveRunning running(fInSettleDissolve);
  const TableSettling settling(transactions);
  const int32_t group = GroupOf(settlements, settledId, recordId);
  if (group == 0) return;
  transactions.SetIndexNumber(kTransactionsById);
  StartTransaction();
  try {
    settlements.SetIndexNumber(kSettlementsByGroup);
    settlements.SetRange(Variant::Integer(group));
    const RangeWalk cancel(settlements);
    settlements.First();
    while (!settlements.Eof()) {
      if (settlements.OriginId()->GetAsInteger() != recordId) GiveBack(transactions, settlements);
      settlements.Delete();
    }
  } catch (...) {
    Rollback();
    throw;
  }
  Commit();
}

void TvqDefaultDatabase::ArSettleDissolve(int32_t recordId, int32_t settledId) {
  SettleDissolve(GetARSettledTable(), tables::ARTransTable(*this), settledId, recordId);
}

void TvqDefaultDatabase::APSettleDissolve(int32_t recordId, int32_t settledId) {
  SettleDissolve(GetAPSettledTable(), tables::APTransTable(*this), settledId, recordId);
}

}  // namespace brennic
