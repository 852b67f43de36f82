// Storing a sales head: the customer must exist; the back-order reference rises once per edit;
// currency and date are normalised; a corrected posted invoice takes its receivables
// transactions along. All of it in one transaction of the database.
#include <algorithm>
#include <cmath>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/trailing_numbers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/so/so_head_calc_fields.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// PERSISTENT: sequence numbers of the receivables transactions of an invoice.
constexpr int32_t kMainTransaction = 0, kCounterTransaction = 1;
// Currency amounts are doubles, so two of them count as equal when they differ by less than this.
constexpr double kSameAmount = 0.0001;

}  // namespace

// The steps before the base class's write change the head or gather what the write would lose, and
// the side records follow it. Commit comes last and is reached only if no step threw.
void TTableSoHead::InternalPost() {
  SOHeadObject& head = *fObj;
  // This check stands before any change to the head, so a refused record keeps its reference,
  // currency and date as entered.
  if (!OKToCreateEmptyRecord && CustomerObj()->Number()->GetAsString().empty()) {
    throw Exception(FormatCatalogMessage(u"Skuldunautur \"%s\" er ekki til. \"%s\" auðkenni \"%s\"",
                                         {head.Customer()->GetAsString(), DisplayName(),
                                          IntToStr(head.RecordId()->GetAsInteger())},
                                         3018322));
  }
  // A posted table with calculation switched off gets the plain write: no new reference, no
  // normalising and no change to receivables.
  if (NoCalc && BoolProp(tbpIsPostedTable)) {
    BaseHeadTable::InternalPost();
    return;
  }
  RaiseBackOrderReference();
  NormaliseCurrencyAndDate();
  TransactionScope transaction(*Database());
  // The write reads the row back and computes the fields anew: what it saves is taken before.
  const SoHeadSideChanges changes = TakeSideChanges();
  if (DoUpdateArtrans && BoolProp(tbpIsPostedTable) &&
      head.SalesType()->GetAsInteger() == kSoSalesOrder) {
    RewriteReceivables();
  }
  WriteCustomerSIValues(changes);
  BaseHeadTable::InternalPost();
  if (!InPosting) SaveSideRecords(changes);
  transaction.Commit();
}

// RaiseBackOrderReference sets this flag after raising the reference. Clearing it on a scroll lets
// the next record be raised once, while storing the same record again without a scroll leaves its
// reference alone.
void TTableSoHead::DoAfterScroll() {
  BaseHeadTable::DoAfterScroll();
  DoSOIncReferenceOnQtyDelChangeDone = false;
}

void TTableSoHead::RaiseBackOrderReference() {
  SOHeadObject& head = *fObj;
  if (head.SalesType()->GetAsInteger() != kSoBackOrder || !SOIncReferenceOnQtyDelChangeActive ||
      !DoSOIncReferenceOnQtyDelChange || DoSOIncReferenceOnQtyDelChangeDone) {
    return;
  }
  TvqField* reference = head.Reference();
  const String text = reference->GetAsString();
  // A blank reference starts at 1; otherwise the number at the end of the text is raised.
  if (Trim(text).empty()) {
    reference->SetAsString(u"1");
  } else {
    // The lower bound of 0 matters because a negative length would turn into a huge one as size_t.
    const auto maxLength = static_cast<size_t>(std::max(reference->GetSize() - 1, 0));
    reference->SetAsString(FromAnsi(IncrementTrailingNumber(ToAnsi(text), maxLength)));
  }
  DoSOIncReferenceOnQtyDelChangeDone = true;
}

void TTableSoHead::NormaliseCurrencyAndDate() {
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  // The local currency code is rewritten in the company's own form and its rate forced to 1. A
  // foreign currency keeps its rate unless that is 0.
  if (company.IsLocalCurrency(head.CurrencyCode()->GetAsString())) {
    AssignValueNoChangeEvent(head.CurrencyCode(), Variant::Str(company.LocalCurrency()));
    AssignValueNoChangeEvent(head.Exchange(), Variant::Double(1));
  } else if (head.Exchange()->GetAsFloat() == 0) {
    AssignValueNoChangeEvent(head.Exchange(), Variant::Double(1));
  }
  if (head.InvoiceDate()->GetAsInteger() == 0) {
    head.InvoiceDate()->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
  }
  // A table that works for a register stamps it on each head it stores here, also on one that
  // already names another register.
  if (!RURegisterId.empty()) head.RURegisterId()->SetAsString(RURegisterId);
}

// The customer's and the payer's parts are local amounts: their currency amounts are the local
// amount divided by the transaction's rate, as the invoice's own transactions were built.
double TTableSoHead::PartInCurrency(double localAmount, double exchange, int32_t decimals) const {
  // A local amount of 13500 at a rate of 150 becomes 90. A rate of 0 leaves the amount as it is
  // instead of dividing by it.
  if (exchange == 0) return localAmount;
  return RoundToDecimals(static_cast<int16_t>(decimals), localAmount / exchange);
}

// Visits the invoice's transactions and gives them the head's present date and amounts. The
// sequence number tells which amount a row carries, so it must agree with the numbers AssignTo
// gives out.
void TTableSoHead::RewriteReceivables() {
  SOHeadObject& head = *fObj;
  TTableARTrans& trans = ARTransTable();
  const int32_t decimals = Company().CurrencyDecimals(head.CurrencyCode()->GetAsString());
  const double sign = IsSettlement(head.TypeOfSalesOrder()->GetAsInteger()) ? -1 : 1;
  const double amount = head.TotalCurAmount()->GetAsFloat() * sign;
  const double payerShare = head.TotalPayerShare()->GetAsFloat();
  const double customerShare = head.TotalAmount()->GetAsFloat() - payerShare;
  const int32_t invoiceDate = head.InvoiceDate()->GetAsInteger();
  // Stands in for the main row's old amount until that row is met, or for good if that row is
  // skipped as already right.
  double prev = head.TotalCurAmount()->GetAsFloat();
  trans.SetIndexNumber(so::kByInvoice);
  const std::vector<Variant> key{Variant::Integer(so::kPostedInvoiceOrigin),
                                 Variant::Integer(head.InvoiceNumber()->GetAsInteger())};
  trans.SetRange(key, key);
  // A range left in place would hide the transactions of other invoices from the next user of the
  // table.
  const RestoreOnExit cancelRange([&trans]() noexcept {
    try {
      trans.CancelRange();
    } catch (...) {
      // The failure that ended the rewrite is what the caller must see.
    }
  });
  for (trans.First(); !trans.Eof(); trans.Next()) {
    ARTransObject& row = *trans.Obj();
    const double current = row.CurAmount()->GetAsFloat();
    // A row that already has the date and the full invoice amount is not touched, which saves a
    // needless edit.
    if (row.JournalDate()->GetAsInteger() == invoiceDate && std::fabs(current - amount) < kSameAmount) {
      continue;
    }
    trans.Edit();
    const double exchange = row.Exchange()->GetAsFloat();
    switch (row.SequenceNumber()->GetAsInteger()) {
      case kMainTransaction:
        // The old amount must be kept before it is overwritten, because the counter row is
        // recognised by it.
        prev = current;
        row.CurAmount()->SetAsFloat(amount);
        break;
      case kCounterTransaction:
        // The row is changed only if it cancelled the old main amount. With 1000 and -1000 stored
        // and a new amount of 1200, it becomes -1200; a row of -400 keeps its amount. This relies
        // on the main row coming first.
        if (RoundToDecimals(static_cast<int16_t>(decimals), current + prev) == 0) {
          row.CurAmount()->SetAsFloat(-amount);
        }
        break;
      case so::kCustomerPart:
        // The row's own rate is used, not the head's, so a later change of the head's rate does
        // not alter how the part is converted.
        row.CurAmount()->SetAsFloat(PartInCurrency(customerShare, exchange, decimals) * sign);
        break;
      case so::kPayerPart:
        row.CurAmount()->SetAsFloat(PartInCurrency(payerShare, exchange, decimals) * sign);
        break;
      default:
        break;
    }
    // The date is set for all edited rows, including those whose sequence number leaves the amount
    // alone.
    row.JournalDate()->SetAsInteger(invoiceDate);
    trans.Post();
  }
}

}  // namespace brennic
