// The invoice's and the credit note's readings for the payables insert.
#include <utility>

#include "documents/edoc/ap_document_source.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/ap_invoice_line_merger.h"

namespace brennic {
namespace {

// PERSISTENT: the message ids of the charge-indicator log lines.
constexpr int32_t kInvoiceChargeIndicatorId = 3041603;
constexpr int32_t kCreditNoteChargeIndicatorId = 3041655;

// Answers the insert's questions from an invoice, whose lines carry item name, item code and tax
// category directly. It shares ownership of the invoice, so the document lives at least as long as
// this source.
class InvoiceReadings : public TAPDocumentSource {
 public:
  explicit InvoiceReadings(TDocPart<IvqBDocsInvoice> invoice) : fInvoice(std::move(invoice)) {}

  const IvqBDocsDocument& Document() const override { return *fInvoice; }
  String DocumentId() const override { return fInvoice->GetInvoiceId(); }
  bool IsCreditNote() const override { return false; }
  int32_t ChargeIndicatorMessageId() const override { return kInvoiceChargeIndicatorId; }
  int32_t LineCount() const override { return fInvoice->GetInvoiceLineCount(); }

  TAPSourceLineReading Line(int32_t index) const override {
    return Reading(fInvoice->GetInvoiceLine(index));
  }
  TAPSourceLineReading Reading(const TDocPart<IvqDocumentLine>& part) const override {
    // The part must be a line of an invoice: a credit-note line would make the cast null, and the
    // getters below are called on the result without a check.
    const auto line = std::dynamic_pointer_cast<const IvqBDocsInvoiceLine>(part);
    // The values are matched to TAPSourceLineReading by position, so this list must keep the order
    // of its fields. The text fields share one type, and the compiler would not notice two of them
    // changing places.
    return {line,
            line->GetLineId(),
            line->GetInvoicedQuantity(),
            line->GetItemName(),
            line->GetSellersItemId(),
            line->GetTaxCategoryId(),
            line->GetTaxPercent()};
  }
  bool LegalLine(TBDocsApInvoiceHelper& helper, const TAPSourceLineReading& line,
                 TDateTime invoiceDate) const override {
    return helper.LegalInvoiceLine(*Of(line), invoiceDate);
  }
  void SetData(TAPInvoiceLineMergeModel& model, const TAPSourceLineReading& line,
               const String& vendorNumber, const String& headReference,
               bool& invLineBreakdown) const override {
    model.SetData(vendorNumber, *fInvoice, Of(line), headReference, invLineBreakdown);
  }
  String LineDepartment() const override { return String(); }

 private:
  // The reading holds its line only as the common base, while the helper has a separate overload
  // for each kind of line. For a reading made by Reading above the cast gives back the same line;
  // for one of the other kind it gives null, which LegalLine would dereference.
  static TDocPart<IvqBDocsInvoiceLine> Of(const TAPSourceLineReading& line) {
    return std::dynamic_pointer_cast<const IvqBDocsInvoiceLine>(line.line);
  }

  TDocPart<IvqBDocsInvoice> fInvoice;
};

// Differs from the invoice's source in three ways: name, item code and tax data sit on a nested
// item that may be absent, the lines get no line id, and the document itself may name a
// department.
class CreditNoteReadings : public TAPDocumentSource {
 public:
  explicit CreditNoteReadings(TDocPart<IvqBDocsCreditNote> note) : fNote(std::move(note)) {}

  const IvqBDocsDocument& Document() const override { return *fNote; }
  String DocumentId() const override { return fNote->GetCreditNoteId(); }
  bool IsCreditNote() const override { return true; }
  int32_t ChargeIndicatorMessageId() const override { return kCreditNoteChargeIndicatorId; }
  int32_t LineCount() const override { return fNote->GetCreditNoteLineCount(); }

  TAPSourceLineReading Line(int32_t index) const override {
    return Reading(fNote->GetCreditNoteLine(index));
  }
  TAPSourceLineReading Reading(const TDocPart<IvqDocumentLine>& part) const override {
    const auto line = std::dynamic_pointer_cast<const IvqCreditNoteLine>(part);
    // Filled field by field so that the defaults stand where nothing is read. Without an item the
    // texts stay empty and taxPercent stays -1, which readers must keep apart from a given percent
    // of 0.
    TAPSourceLineReading reading;
    reading.line = line;
    reading.quantity = line->GetCreditedQuantity();
    if (const TDocPart<IvqItem> item = line->GetItem()) {
      reading.itemName = item->GetName();
      reading.sellersItemId = item->GetSellersItemId();
      reading.taxCategoryId = item->GetTaxCategoryId();
      reading.taxPercent = item->GetTaxPercent();
    }
    return reading;
  }
  bool LegalLine(TBDocsApInvoiceHelper& helper, const TAPSourceLineReading& line,
                 TDateTime invoiceDate) const override {
    return helper.LegalInvoiceLine(*Of(line), invoiceDate);
  }
  void SetData(TAPInvoiceLineMergeModel& model, const TAPSourceLineReading& line,
               const String& vendorNumber, const String& headReference,
               bool& invLineBreakdown) const override {
    model.SetData(vendorNumber, *fNote, Of(line), headReference, invLineBreakdown);
  }
  String LineDepartment() const override {
    // Both the department and its reference may be absent. Either gap gives an empty code, and the
    // merged line then goes on to the vendor's expense department.
    const TDocPart<IvqBuyerDepartment> department = fNote->GetBuyerDepartment();
    if (!department) return String();
    const TDocPart<IvqDepartmentRef> reference = department->GetDepartmentRef();
    return reference ? reference->GetCode() : String();
  }

 private:
  static TDocPart<IvqCreditNoteLine> Of(const TAPSourceLineReading& line) {
    return std::dynamic_pointer_cast<const IvqCreditNoteLine>(line.line);
  }

  TDocPart<IvqBDocsCreditNote> fNote;
};

}  // namespace

std::unique_ptr<TAPDocumentSource> InvoiceSource(const TDocPart<IvqBDocsInvoice>& invoice) {
  return std::make_unique<InvoiceReadings>(invoice);
}

std::unique_ptr<TAPDocumentSource> CreditNoteSource(const TDocPart<IvqBDocsCreditNote>& note) {
  return std::make_unique<CreditNoteReadings>(note);
}

}  // namespace brennic
