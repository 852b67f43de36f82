// The post and delete of a GL transaction and the balance change each makes: a posting goes to the
// account's own balance row and to the row of each dimension it names, in the period and month of
// its journal date.
#include <array>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/gl/gl_transactions.h"
#include "tables/gl/journal_buffer_tables.h"
#include "tables/gl/ledger_balance_tables.h"

namespace brennic {
namespace {

constexpr int32_t kExportRowsByHead = 1;  // GLEXPTRA (HeadId, ...)
// PERSISTENT: the record types of the balance rows.
constexpr int32_t kAccountRow = 0;

// The values of a row that decide where its amount lands.
struct Posting {
  String account;
  int32_t code = 0, debCred = 0;
  double amount = 0;
  uint32_t journalDate = 0;
  std::array<String, 3> dims;
  String periodId;
};

Posting PostingOf(const GLTransObject& row) {
  return {row.Account()->GetAsString(),
          GlTransFlag(*row.Code()),
          GlTransFlag(*row.DebCred()),
          row.Amount()->GetAsFloat(),
          row.JournalDate()->GetAsDate(),
          {row.Dim1()->GetAsString(), row.Dim2()->GetAsString(), row.Dim3()->GetAsString()},
          row.PeriodId()->GetAsString()};
}

// Code and DebCred count too: a re-coded or re-sided row must move its amount to the other slot.
bool SamePlace(const Posting& a, const Posting& b) {
  return a.periodId == b.periodId && a.account == b.account && a.amount == b.amount &&
         a.journalDate == b.journalDate && a.dims == b.dims && a.code == b.code &&
         a.debCred == b.debCred;
}

void Apply(TvqDefaultDatabase& company, TTableGLAccBalance& balances, const Posting& posting,
           double amount) {
  const String period = IntToStr(company.AccountPeriodIdForDate(posting.journalDate));
  const int month = static_cast<int>((posting.journalDate >> 8) & 0xFF);
  balances.UpdateBalance(period, posting.account, posting.code, posting.debCred, amount, month,
                         String(), kAccountRow);
  for (int32_t dim = 0; dim < 3; ++dim) {
    if (posting.dims[dim].empty()) continue;
    balances.UpdateBalance(period, posting.account, posting.code, posting.debCred, amount, month,
                           posting.dims[dim], dim + 1);
  }
}

}  // namespace

void TTableGlTGrans::MaintainBalances(bool removing) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TTableGLAccBalance& balances = Balances();
  const Posting current = PostingOf(*Obj());
  const double amount = removing ? -current.amount : current.amount;
  if (State() == dsEdit && !removing) {
    const TDataSetState saved = SetTempState(dsOldValue);
    Posting old;
    try {
      old = PostingOf(*Obj());
    } catch (...) {
      RestoreState(saved);
      throw;
    }
    RestoreState(saved);
    if (SamePlace(old, current)) return;
    Apply(company, balances, old, -old.amount);
  }
  Apply(company, balances, current, amount);
}

void TTableGlTGrans::InternalPost() {
  RunInTransaction(*Database(), [&] {
    MaintainBalances(false);
    TBoundTable::InternalPost();
  });
}

void TTableGlTGrans::InternalDelete() {
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    MaintainBalances(true);
    DefaultDatabase(*this).TableDeleteTransactions(&NewTable<TTableGlExportTrans>,
                                                   kExportRowsByHead, {Variant::Integer(headId)});
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
