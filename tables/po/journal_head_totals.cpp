// The head's figures: the totals kept from its lines, the cost invoices' amount, the landed
// cost and the cost-price rate, and the two rewrites of the lines the head runs itself.
//   Calculate -> transaction { phase 0 (costs), phase 1 (cost prices), post the head }
//   DebCred changed -> ChangeDirection -> transaction { phase 2 (warehouse counters) }
#include <cstring>
#include <vector>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "records/base/base_raw_line_table.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/po/cost_invoice_tables.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_link.h"
#include "tables/po/purchasing_keys.h"

namespace brennic {
namespace {

// PERSISTENT: POJournalCalcMethod after a complete calculation.
constexpr int32_t kCalculated = 1;
// The calculation phases of the lines' callback.
constexpr int32_t kCostPhase = 0;
constexpr int32_t kCostPricePhase = 1;
constexpr int32_t kDirectionPhase = TTablePOrderJournalHead::kDirectionChangePhase;

void AddTo(TvqField& total, double value) { total.SetAsFloat(total.GetAsFloat() + value); }

}  // namespace

void TTablePOrderJournalHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  TPoJournalLineLink* link = dynamic_cast<TPoJournalLineLink*>(&line);
  if (link == nullptr || link->LineObj() == nullptr) return;
  if (link->InPriceCalcProcess || (link->InBookingProcess && !IsPosted())) return;
  if (IsPosted() && NoCalc) return;
  POrderJournalLineObject& lineRow = *link->LineObj();
  POrderJournalHeadObject& row = *fObj;
  const struct {
    TvqField* head;
    TvqField* line;
  } sums[] = {{row.LineAmount(), lineRow.TotalPurchasePrice()},
              {row.LineAmountWithTax(), lineRow.TotalPurchasePriceWithTax()},
              {row.LineCostPrice(), lineRow.TotalCostAmount()},
              {row.LineAmountInCost(), lineRow.TotalAmountInCost()}};
  // Each total moves once by the line's net change: a total set on the way (old amount off, new
  // on) would count as a change of the receipt's costs and undo its calculated state.
  const double sign = deleting ? -1 : 1;
  const bool edited = !deleting && line.State() == dsEdit;
  for (const auto& sum : sums) {
    const double old = edited ? line.OldValueFloat(*sum.line) : 0;
    AddTo(*sum.head, sign * sum.line->GetAsFloat() - old);
  }
  const bool isItem = lineRow.LineInputType()->GetAsInteger() == po::kItemLine;
  const bool wasItem =
      edited && line.OldValue(*lineRow.LineInputType()).AsInteger() == po::kItemLine;
  if (isItem || wasItem) {
    AddTo(*row.TotalAmountItems(), (isItem ? sign * lineRow.TotalAmountInput()->GetAsFloat() : 0) -
                                       (wasItem ? line.OldValueFloat(*lineRow.TotalAmountInput()) : 0));
  }
  // The head's own rewrites of its lines (its passes, and the refresh its post runs) re-enter
  // their amounts: that is no new input and keeps the calculated state.
  if (link->RecalcPriceNeeded && !IsPosted() && !fRewritingLines && !UpdatingDetail()) {
    row.POJournalCalcMethod()->SetAsInteger(0);
  }
}

double TTablePOrderJournalHead::RefreshAPInvoicesAmount() {
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  if (recordId == 0 || fCostInvoices == nullptr || !fCostInvoices->Active()) {
    return fAPInvoicesAmount->GetAsFloat();
  }
  TTablePOrderJournalLineApInvoice& invoices = *fCostInvoices;
  POrderJournalLineApInvoiceObject& invoice = *invoices.Obj();
  for (TvqField* field : {invoice.POType(), invoice.InvoiceDate(), invoice.Amount()}) {
    field->SetActive(true);
  }
  invoices.SetIndexNumber(po::kCostInvoicesByHead);
  invoices.SetRange(Variant::Integer(recordId));
  RestoreOnExit cancel([&] {
    try {
      invoices.CancelRange();
    } catch (const std::exception&) {
      // The next reader sets its own range.
    }
  });
  TvqDefaultDatabase& company = Company();
  int32_t rows = 0;
  double amount = 0;
  for (invoices.First(); !invoices.Eof(); invoices.Next()) {
    ++rows;
    if (!invoice.IncludeInPriceCalc()->GetAsBoolean()) continue;
    const double percent = company.PojTypesTaxPercent(
        invoice.POType()->GetAsString(), static_cast<int32_t>(invoice.InvoiceDate()->GetAsDate()));
    amount += invoice.Amount()->GetAsFloat() / (1 + percent / 100);
  }
  fAPInvoicesAmount->TagLink = rows;
  fAPInvoicesAmount->SetAsFloat(amount);
  return amount;
}

double TTablePOrderJournalHead::CalcTotalCost() {
  POrderJournalHeadObject& row = *fObj;
  double total = row.CustomsCost()->GetAsFloat() + row.TotalMiscAmount()->GetAsFloat() +
                 row.PriceDrive()->GetAsFloat() + row.PriceShipHandling()->GetAsFloat() +
                 row.PriceCargo()->GetAsFloat() + RefreshAPInvoicesAmount();
  const double base = row.InvoiceAmountInput()->GetAsFloat() + row.CustomsCost()->GetAsFloat();
  for (TvqField* percent : {row.PercentBank(), row.PercentInterests()}) {
    if (IsNonZeroAmount(percent->GetAsFloat())) total += percent->GetAsFloat() / 100 * base;
  }
  return total;
}

void TTablePOrderJournalHead::CalcCostPriceRate() {
  POrderJournalHeadObject& row = *fObj;
  const double items = row.TotalAmountItems()->GetAsFloat();
  const double exchange = row.Exchange()->GetAsFloat();
  double rate = 1;
  if (!IsZeroAmount(items * exchange)) {
    rate = ((items + row.LineAmountInCost()->GetAsFloat()) * exchange + CalcTotalCost()) /
           (items * exchange);
  }
  row.CostPriceRate()->SetAsFloat(rate * exchange);
}

void TTablePOrderJournalHead::RewriteLinesInPhase(int32_t phase, std::function<void()> callback) {
  TPoJournalLineLink& link = *LineLink();
  const int32_t oldPhase = fCalcPhase;
  std::function<void()> oldCallback = link.AfterEditCallback;
  FlagScope rewriting(fRewritingLines, true);
  RestoreOnExit restore([&] {
    fCalcPhase = oldPhase;
    link.AfterEditCallback = oldCallback;
  });
  fCalcPhase = phase;
  link.AfterEditCallback = std::move(callback);
  RefreshDetail();
}

namespace {

// The head's and the lines' buffers as they were before a rewrite that was rolled back.
class RewriteUndo {
 public:
  RewriteUndo(TvqTable& head, TvqTable& lines) : fHead(head), fLines(lines) {
    fHeadWasEditing = head.State() == dsEdit || head.State() == dsInsert;
    if (fHeadWasEditing && head.ActiveBuffer()) {
      fHeadRecord.assign(head.ActiveBuffer(), head.ActiveBuffer() + head.RecRecordSize());
    }
  }
  // After the rollback: the lines show their stored rows again, the head its pending edit or
  // its stored row.
  void Undo() noexcept {
    try {
      if (fLines.State() == dsEdit || fLines.State() == dsInsert) fLines.Cancel();
      if (!fLines.IsEmpty()) fLines.GotoBookmark(fLines.GetBookmark());
    } catch (const std::exception&) {
      // The failure that rolled the rewrite back is the one the caller sees.
    }
    try {
      if (!fHeadWasEditing) {
        if (fHead.State() == dsEdit) fHead.Cancel();
      } else if (fHead.ActiveBuffer() && !fHeadRecord.empty()) {
        std::memcpy(fHead.ActiveBuffer(), fHeadRecord.data(), fHeadRecord.size());
      }
    } catch (const std::exception&) {
      // As above.
    }
  }

 private:
  TvqTable& fHead;
  TvqTable& fLines;
  bool fHeadWasEditing = false;
  std::vector<uint8_t> fHeadRecord;
};

}  // namespace

void TTablePOrderJournalHead::Calculate(bool changeTax) {
  TPoJournalLineLink* link = LineLink();
  if (!DetailActive() || link == nullptr) return;
  POrderJournalHeadObject& row = *fObj;
  const bool oldNoUpdate = link->DoNoUpdateItemPrice;
  const bool oldTakeTax = link->TakeTaxPercentAnew;
  std::function<void()> oldCallback = link->AfterEditCallback;
  const int32_t oldPhase = fCalcPhase;
  RestoreOnExit restore([&] {
    link->DoNoUpdateItemPrice = oldNoUpdate;
    link->TakeTaxPercentAnew = oldTakeTax;
    link->AfterEditCallback = oldCallback;
    fCalcPhase = oldPhase;
  });
  link->DoNoUpdateItemPrice = true;
  RewriteUndo undo(*this, *DetailTable());
  try {
    TransactionScope transaction(*Database());
    if (State() == dsBrowse) Edit();
    if (changeTax) {
      row.WithTax()->SetAsBoolean(!row.WithTax()->GetAsBoolean());
      if (!row.WithTax()->GetAsBoolean()) row.InputWithTax()->SetAsBoolean(false);
      link->TakeTaxPercentAnew = true;
    }
    RewriteLinesInPhase(kCostPhase, [link] { link->CalcCostTotals(); });
    RewriteLinesInPhase(kCostPricePhase, [link] {
      link->CalcCostPrice();
      link->DoPriceCalc();
    });
    row.POJournalCalcMethod()->SetAsInteger(kCalculated);
    Post();
    transaction.Commit();
  } catch (...) {
    undo.Undo();
    throw;
  }
}

void TTablePOrderJournalHead::ChangeDirection() {
  TPoJournalLineLink* link = LineLink();
  if (!DetailActive() || link == nullptr) return;
  const int32_t newDirection = fObj->DebCred()->GetAsInteger();
  const int32_t oldDirection = newDirection == 0 ? 1 : 0;
  BaseRawLineTable& lines = *DetailTable();
  TvqDefaultDatabase& company = Company();
  // One transaction: a failure at any line leaves every line and counter as it was.
  RewriteUndo undo(*this, lines);
  try {
    TransactionScope transaction(*Database());
    RewriteLinesInPhase(kDirectionPhase, [&] {
      POrderJournalLineObject& line = *link->LineObj();
      if (link->IsPostedLine() || line.BookedToIntrans()->GetAsBoolean()) return;
      if (lines.OldValue(*line.LineInputType()).AsInteger() != po::kItemLine) return;
      const String item = line.InputCode()->GetAsString();
      const String warehouse = line.Warehouse()->GetAsString();
      const double quantity = line.Quantity()->GetAsFloat();
      company.UpdateWarehouse_PoJline(item, warehouse, -quantity, oldDirection);
      company.UpdateWarehouse_PoJline(item, warehouse, quantity, newDirection);
    });
    transaction.Commit();
  } catch (...) {
    undo.Undo();
    throw;
  }
}

}  // namespace brennic
