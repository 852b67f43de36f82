// The payables lines a received invoice or credit note becomes: each counted source line as the
// line it would give (account, text, reference, departments, quantity and amount, chosen by the
// vendor's item mappings), and the merger that folds equal lines into one while keeping every
// source line for the breakdown rows.
#pragma once

#include <memory>
#include <vector>

#include "documents/edoc/invoice_interfaces.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TBDocsApInvoiceHelper;
class TInvoiceLineMapping;
class TvqDefaultDatabase;

using TDocumentLineList = std::vector<TDocPart<IvqDocumentLine>>;

class TAPInvoiceLineMergeModel {
 public:
  TAPInvoiceLineMergeModel() = default;
  // Every field but the vendor's name; the copy starts without source lines.
  static std::unique_ptr<TAPInvoiceLineMergeModel> CopyOf(const TAPInvoiceLineMergeModel& source);
  TAPInvoiceLineMergeModel(const TAPInvoiceLineMergeModel&) = delete;
  TAPInvoiceLineMergeModel& operator=(const TAPInvoiceLineMergeModel&) = delete;

  // The line the source line gives on the calling thread's company database; invLineBreakdown
  // tells whether the chosen mapping keeps it a line of its own.
  void SetData(const String& vendorNumber, const IvqBDocsInvoice& theBDocInvoice,
               const TDocPart<IvqBDocsInvoiceLine>& theInvLine, const String& headReference,
               bool& invLineBreakdown);
  void SetData(const String& vendorNumber, const IvqBDocsCreditNote& theBDocCreditNote,
               const TDocPart<IvqCreditNoteLine>& theCredNoteLine, const String& headReference,
               bool& invLineBreakdown);

  String VendorName, VendorNumber, InvoiceNumber;
  TDateTime InvoiceDate = 0, DueDate = 0;
  int32_t InvoiceLineType = 0;
  String ItemCode, Reference;
  double Quantity = 0, CostPrice = 0, InputAmount = 0;
  String Account, SubAccount;
  double ItemTaxPercent = 0;
  String Text, Dim1, Dim2, Dim3;

  // The source lines (invoice or credit-note lines), in the order the merger gave them.
  const TDocumentLineList& InvoiceLineList() const { return fInvoiceLineList; }
  TDocumentLineList& InvoiceLineList() { return fInvoiceLineList; }

 private:
  struct SourceLine;
  void SetFromLine(const IvqBDocsDocument& document, const SourceLine& line,
                   const String& headReference, bool& invLineBreakdown);
  void SetTaxAndAmount(const SourceLine& source, TBDocsApInvoiceHelper& helper);
  void SetFromMapping(TvqDefaultDatabase& database, const TInvoiceLineMapping& mapping,
                      const IvqBDocsDocument& document, const String& reference,
                      const String& expenseText);
  void SetWithoutMapping(TvqDefaultDatabase& database, const IvqBDocsDocument& document,
                         const String& expenseText);

  TDocumentLineList fInvoiceLineList;
};

class TAPInvoiceLineMerger {
 public:
  // Adds the line's amount and quantity to an equal merged line, else a copy of it; either way
  // its source lines move to the merged line, last first, and theInvLine keeps none.
  void AddInvoiceLine(TAPInvoiceLineMergeModel& theInvLine, bool invLineBreakdown);
  const std::vector<std::unique_ptr<TAPInvoiceLineMergeModel>>& MergedLineList() const {
    return fAPMergedLineList;
  }

 private:
  std::vector<std::unique_ptr<TAPInvoiceLineMergeModel>> fAPMergedLineList;
  // Whether each merged line was added with its own breakdown: such a line takes no other.
  std::vector<bool> fOwnLine;
};

}  // namespace brennic
