// The gift-card transaction id of sales-register payments and the first unposted invoice date
// of a sales type.
#include "companydb/default_database.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

constexpr int32_t kPaymentsByHeadIndex = 1;
constexpr int32_t kHeadsBySalesTypeIndex = 3;

}  // namespace

void TvqDefaultDatabase::UpdateLeikbreytirInvoicePayment(int32_t headId, int32_t paymentType,
                                                         const String& leikbreytirTransactionId) {
  TvqTable& payments = tables::SORUPaymentTable(*this);
  TvqField* memo = payments.vqFieldByName(u"GiftCardTransactionIdMemo", true);
  // The shared table serves other callers, which read it with the memo field as they left it.
  const bool memoWasActive = memo->Active();
  const RestoreOnExit restoreMemo([memo, memoWasActive] {
    try {
      memo->SetActive(memoWasActive);
    } catch (...) {
      // Switching a calculated field back is bookkeeping; the payments' own outcome stands.
    }
  });
  memo->SetActive(true);
  const lookups::Key head{Variant::Integer(headId)};
  events::ScopedRange range(payments, kPaymentsByHeadIndex, head, head);
  // The head's payments carry one transaction id: all of them or none.
  RunInTransaction(*this, [&] {
    for (payments.First(); !payments.Eof(); payments.Next()) {
      if (lookups::FieldInteger(payments, u"PaymentType") != paymentType) continue;
      payments.Edit();
      stock::PostOrCancel(payments, [&] { memo->SetAsString(leikbreytirTransactionId); });
    }
  });
}

int32_t TvqDefaultDatabase::FirstUnpostedInvoiceDate(TComboBox_SalesType salesType) {
  TvqTable& heads = tables::SoHeadTable(*this);
  const lookups::Key type{Variant::Integer(static_cast<int32_t>(salesType))};
  events::ScopedRange range(heads, kHeadsBySalesTypeIndex, type, type);
  heads.First();
  return heads.Eof() ? 0 : lookups::FieldDate(heads, u"InvoiceDate");
}

}  // namespace brennic
