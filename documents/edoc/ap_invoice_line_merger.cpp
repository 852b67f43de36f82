/*
 * Folds payables lines together as they arrive, one call per line. An incoming line is compared
 * with those kept so far, and its amount and quantity go to the first equal one that is open to
 * others; otherwise a copy joins the end. The merged list and fOwnLine share their indexes, so
 * they must grow together.
 */
#include "documents/edoc/ap_invoice_line_merger.h"

namespace brennic {
namespace {

// The tax percent is not compared: equal lines of 100 and 50 become one of 150 that keeps the
// first one's percent.
bool SameLine(const TAPInvoiceLineMergeModel& a, const TAPInvoiceLineMergeModel& b) {
  return a.Reference == b.Reference && a.Account == b.Account && a.SubAccount == b.SubAccount &&
         a.Text == b.Text && a.Dim1 == b.Dim1 && a.Dim2 == b.Dim2 && a.Dim3 == b.Dim3;
}

}  // namespace

std::unique_ptr<TAPInvoiceLineMergeModel> TAPInvoiceLineMergeModel::CopyOf(
    const TAPInvoiceLineMergeModel& source) {
  auto copy = std::make_unique<TAPInvoiceLineMergeModel>();
  copy->VendorNumber = source.VendorNumber;
  copy->InvoiceNumber = source.InvoiceNumber;
  copy->InvoiceDate = source.InvoiceDate;
  copy->DueDate = source.DueDate;
  copy->InvoiceLineType = source.InvoiceLineType;
  copy->ItemCode = source.ItemCode;
  copy->Reference = source.Reference;
  copy->Quantity = source.Quantity;
  copy->CostPrice = source.CostPrice;
  copy->InputAmount = source.InputAmount;
  copy->Account = source.Account;
  copy->SubAccount = source.SubAccount;
  copy->ItemTaxPercent = source.ItemTaxPercent;
  copy->Text = source.Text;
  copy->Dim1 = source.Dim1;
  copy->Dim2 = source.Dim2;
  copy->Dim3 = source.Dim3;
  return copy;
}

void TAPInvoiceLineMerger::AddInvoiceLine(TAPInvoiceLineMergeModel& theInvLine,
                                          bool invLineBreakdown) {
  TAPInvoiceLineMergeModel* target = nullptr;
  if (!invLineBreakdown) {
    for (size_t i = 0; i < fAPMergedLineList.size(); ++i) {
      if (!fOwnLine[i] && SameLine(*fAPMergedLineList[i], theInvLine)) {
        target = fAPMergedLineList[i].get();
        break;
      }
    }
  }
  if (target != nullptr) {
    target->InputAmount += theInvLine.InputAmount;
    target->Quantity += theInvLine.Quantity;
  } else {
    // The copy has no source lines yet; the loop below hands them over, as it does for an existing
    // target.
    fAPMergedLineList.push_back(TAPInvoiceLineMergeModel::CopyOf(theInvLine));
    fOwnLine.push_back(invLineBreakdown);
    target = fAPMergedLineList.back().get();
  }
  // Last first: the breakdown rows are written in the order this gives.
  TDocumentLineList& from = theInvLine.InvoiceLineList();
  for (auto line = from.rbegin(); line != from.rend(); ++line) {
    target->InvoiceLineList().push_back(std::move(*line));
  }
  // Moving the entries out leaves their emptied places behind, so the list is cleared.
  from.clear();
}

}  // namespace brennic
