// The vendor transaction's field change, balance upkeep, store and delete.
#include <cmath>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/vendor_balance_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// Rows of this kind or code keep their own currency amounts and settlements.
constexpr int32_t kOwnCurrencyKind = 6;
// Compared as text: the code is a text field in some company files, a number in others.
constexpr const char16_t* kOwnCurrencyCode = u"5";

// Rates are floating point, so a tiny remainder such as 1e-13 counts as zero, while 0.001 does
// not.
bool IsZeroRate(double rate) { return std::fabs(rate) <= 1e-12; }

// The database's read-only view of the stored rows, which the store compares with.
class TTableAPTransStored : public TBoundTable<APTransObject> {
 public:
  TTableAPTransStored() : TBoundTable(u"COMPANY", IDTABLEAPTRANSACTIONS) {
    SetOpenMode(omREADONLY);
    // Only stored values are compared, so the calculated fields are left out.
    SetBoolProp(tbpDoNotCalcFields, true);
  }

 protected:
  String ClassName() const override { return u"_TTableAPTransStored"; }
};

// Finds the row as it stands in the file, by record id on index 0, or gives null when there is
// none. The table belongs to the database: callers don't delete it.
TvqTable* StoredRow(TvqTable& table, int32_t recordId) {
  auto& stored = table.Database()->RegisterLookupTable<TTableAPTransStored>();
  stored.SetIndexNumber(0);
  return stored.Findkey({Variant::Integer(recordId)}) ? &stored : nullptr;
}

}  // namespace

bool TTableAPTrans::TakesNoCurrencyRules() const {
  return fObj->APRecordType()->GetAsInteger() == kOwnCurrencyKind ||
         fObj->Code()->GetAsString() == kOwnCurrencyCode;
}

// The base class reacts first, then the due date is set, then the currency amounts are derived.
void TTableAPTrans::DoFieldChange(TvqField& field) {
  TableBaseApArTransTable::DoFieldChange(field);
  // The rules read the company's settings: a bare database keeps the plain table.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  APTransObject& row = *fObj;
  // The due date depends on both fields, so a change of either one sets it again. Without a
  // journal date it is cleared.
  if (&field == row.JournalDate() || &field == row.Vendor()) {
    const uint32_t journalDate = row.JournalDate()->GetAsDate();
    row.DueDate()->SetAsDate(
        journalDate == 0
            ? 0
            : static_cast<uint32_t>(company->APVendorDueDate(row.Vendor()->GetAsString(),
                                                             static_cast<int32_t>(journalDate))));
  }
  // Tested after the due date, so rows that keep their own currency amounts still get one.
  if (TakesNoCurrencyRules()) return;
  DeriveCurrencyAmounts(field, *company, {IsZeroRate, false});
}

// One share can touch several balance rows: each bucket is passed to UpdateBalance with its own
// amount. A sign of 1 adds the share, -1 takes it out.
void TTableAPTrans::AddShare(const BalanceShare& share, double sign) {
  TTableAPVendorBalance& balances = Balances();
  ForEachBalanceBucket(DefaultDatabase(*this), share, sign,
                       [&](const String& period, int32_t month, int32_t kind, const String& dim,
                           double amount) {
                         balances.UpdateBalance(period, share.account, share.recordType,
                                                share.debCred, amount, month, dim, kind);
                       });
}

// Brings the vendor balances in line with the row. An insert adds its share; a delete passes
// editing as false and sign -1 to take it out. An edit takes out the stored share and adds the
// current one: 100 changed to 150 posts -100 and +150, which also comes out right when the account
// has changed.
void TTableAPTrans::PostBalance(bool editing, double sign) {
  const BalanceShare current = BalanceShareOf(*this, u"APRecordType");
  if (editing) {
    if (TvqTable* stored = StoredRow(*this, fObj->RecordId()->GetAsInteger())) {
      const BalanceShare was = BalanceShareOf(*stored, u"APRecordType");
      // An edit that leaves the share alone, such as a new memo, writes no balances.
      if (was == current) return;
      AddShare(was, -1);
    }
  }
  AddShare(current, sign);
}

// Gives the settlement group an edit breaks, or 0 when there is nothing to dissolve. It must run
// before the write, since afterwards the stored row equals the edited one.
int32_t TTableAPTrans::GroupToDissolve() {
  if (TakesNoCurrencyRules() || IsSettling() || State() != dsEdit) return 0;
  TvqTable* stored = StoredRow(*this, fObj->RecordId()->GetAsInteger());
  return stored ? SettlementToDissolve(*stored) : 0;
}

// On a bare database only the base post runs. Otherwise the local currency is settled first,
// because both the balance share and the settlement check read the row's final amounts.
void TTableAPTrans::InternalPost() {
  auto* companyDatabase = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (companyDatabase == nullptr) {
    TableBaseApArTransTable::InternalPost();
    return;
  }
  TvqDefaultDatabase& company = *companyDatabase;
  if (!TakesNoCurrencyRules()) SetLocalCurrencyBeforePost(company);
  const int32_t dissolve = GroupToDissolve();
  const bool editing = State() == dsEdit;
  const bool memoChanged = fMemoText->Modified();
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  // Balances, row, memo and settlement are written in one transaction, so that a failure in one
  // step does not leave the others behind.
  RunInTransaction(*Database(), [&] {
    // Before the write: an edit compares with the stored row.
    PostBalance(editing, 1);
    TableBaseApArTransTable::InternalPost();
    // Read after the write, so the memo is filed under the id the row was stored with.
    const int32_t recordId = fObj->RecordId()->GetAsInteger();
    // The memo is kept in the company memos, not in the row. An emptied memo is passed on too, as
    // empty text.
    if (memoChanged) {
      company.InsertUpdateGeMemo(TableID(), recordId, ap::kMemoKind, ap::kMemoPage, memo,
                                 static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoNone),
                                 Database());
    }
    if (dissolve != 0) company.APSettleDissolve(recordId, dissolve);
  });
}

void TTableAPTrans::InternalDelete() {
  if (dynamic_cast<TvqDefaultDatabase*>(Database()) == nullptr) {
    TableBaseApArTransTable::InternalDelete();
    return;
  }
  // Both ids are taken before the delete, while the buffer still holds the row.
  const int32_t group = fObj->SettledId()->GetAsInteger();
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    PostBalance(false, -1);
    TableBaseApArTransTable::InternalDelete();
    // Unlike an edit, a delete dissolves the group of rows with their own currency amounts as
    // well.
    if (group != 0) company.APSettleDissolve(recordId, group);
  });
}

}  // namespace brennic
