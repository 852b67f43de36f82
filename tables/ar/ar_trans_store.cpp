// The customer transaction's field change, store and delete.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table/data_change_lock.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "platform/datetime.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_trans_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the payment plans by (Canceled, Invoice).
constexpr int32_t kOwnCurrencyKind = 6;  // ARRecordType that keeps its own currency amounts
constexpr int32_t kOriginMePayments = 18;
constexpr int32_t kPlansByInvoice = 1;

}  // namespace

// A new journal date or customer sets the due date again, overwriting one typed in before. The
// currency amounts are derived after that, for whichever field changed.
void TTableARTrans::DoFieldChange(TvqField& field) {
  TableBaseApArTransTable::DoFieldChange(field);
  // The rules read the company's settings: a bare database keeps the plain table.
  auto* companyDatabase = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (companyDatabase == nullptr) return;
  TvqDefaultDatabase& company = *companyDatabase;
  ARTransObject& row = *fObj;
  if (&field == row.JournalDate() || &field == row.Customer()) {
    const uint32_t journalDate = row.JournalDate()->GetAsDate();
    if (journalDate == 0) {
      row.DueDate()->SetAsDate(0);
    } else {
      const String customer = row.Customer()->GetAsString();
      row.DueDate()->SetAsDate(company.ARCustomerDueDate(customer, journalDate));
      // For this origin the payment term counts from the posted journal's DateTo and not from the
      // row's journal date. The existence call comes first because DateTo is then read from the
      // journal table without a further search.
      if (row.Origin()->GetAsInteger() == kOriginMePayments &&
          company.ORPostedJournalExists(row.HeadId()->GetAsInteger(), false)) {
        const uint32_t dateTo =
            tables::ORPostedJournalHeadTable(company).vqFieldByName(u"DateTo")->GetAsDate();
        row.DueDate()->SetAsDate(
            company.DueDateFromPaymentTerm(company.ArCustomerPaymentTerm(customer), dateTo));
      }
    }
  }
  // Placed after the due date rules, so rows of this type still get a due date and skip only the
  // currency amounts.
  if (row.ARRecordType()->GetAsInteger() == kOwnCurrencyKind) return;
  DeriveCurrencyAmounts(field, company, {IsZeroAmount, true});
}

// Returns the settlement group that an edit breaks up, or 0 for none. It compares with the row as
// stored, so it must run before the write. Inserts have no stored row, and edits made by the
// settling itself must not undo the group being built.
int32_t TTableARTrans::GroupToDissolve() {
  ARTransObject& row = *fObj;
  if (row.ARRecordType()->GetAsInteger() == kOwnCurrencyKind || IsSettling() || State() != dsEdit) {
    return 0;
  }
  TTableARTransLookup& stored = Database()->RegisterLookupTable<TTableARTransLookup>();
  stored.SetIndexNumber(0);
  if (!stored.Findkey({Variant::Integer(row.RecordId()->GetAsInteger())})) return 0;
  return SettlementToDissolve(stored);
}

void TTableARTrans::CancelPaymentPlan() {
  TvqTable& plans = PaymentPlans();
  plans.SetIndexNumber(kPlansByInvoice);
  // The key asks for a plan that is not cancelled, so a plan cancelled earlier keeps its date,
  // user and text; with no such plan nothing happens.
  if (!plans.Findkey(
          {Variant::Boolean(false), Variant::Str(fObj->InvoiceNumber()->GetAsString())})) {
    return;
  }
  plans.Edit();
  try {
    plans.vqFieldByName(u"Canceled")->SetAsBoolean(true);
    plans.vqFieldByName(u"CancelDate")->SetAsDateTime(Now());
    plans.vqFieldByName(u"CanceledBy")->SetAsString(Database()->UserId);
    plans.vqFieldByName(u"CancelText")->SetAsString(u"Reikningur jafnaður að fullu");
    plans.Post();
  } catch (...) {
    plans.Cancel();
    throw;
  }
}

// Prepares the currency, the group to dissolve and the memo first, then makes the balance, row,
// memo, settlement and payment plan changes in one transaction, so that an error in one step does
// not leave the others behind. A bare database gets just the plain write.
void TTableARTrans::InternalPost() {
  auto* companyDatabase = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (companyDatabase == nullptr) {
    TableBaseApArTransTable::InternalPost();
    return;
  }
  TvqDefaultDatabase& company = *companyDatabase;
  ARTransObject& row = *fObj;
  if (row.ARRecordType()->GetAsInteger() != kOwnCurrencyKind) SetLocalCurrencyBeforePost(company);
  const int32_t dissolve = GroupToDissolve();
  const bool editing = State() == dsEdit;
  const bool memoChanged = fMemoText->Modified();
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    PostBalance(editing, false);
    TableBaseApArTransTable::InternalPost();
    // Read after the write, so that the memo and the dissolving refer to the id the row was stored
    // under.
    const int32_t recordId = row.RecordId()->GetAsInteger();
    if (memoChanged) {
      company.InsertUpdateGeMemo(TableID(), recordId, ar::kMemoKind, ar::kMemoPage, memo,
                                 static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoNone),
                                 Database());
    }
    if (dissolve != 0) company.ArSettleDissolve(recordId, dissolve);
    // Only the invoice's own entry, with sequence 0, ends the payment plan. A fully settled
    // payer's part, sequence 3, leaves it running.
    if (row.Origin()->GetAsInteger() == ar::kOriginSoInvoice &&
        row.SettledType()->GetAsInteger() == ar::kFullySettled &&
        row.SequenceNumber()->GetAsFloat() == 0) {
      CancelPaymentPlan();
    }
  });
}

void TTableARTrans::InternalDelete() {
  if (dynamic_cast<TvqDefaultDatabase*>(Database()) == nullptr) {
    TableBaseApArTransTable::InternalDelete();
    return;
  }
  // Both values are copied while the row still exists; the group is dissolved after the delete,
  // when the current record can no longer be relied on.
  const int32_t group = fObj->SettledId()->GetAsInteger();
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The balance is adjusted while the row's amounts are still in the buffer, thus before the
    // delete.
    PostBalance(false, true);
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    TableBaseApArTransTable::InternalDelete();
    if (group != 0) company.ArSettleDissolve(recordId, group);
  });
}

}  // namespace brennic
