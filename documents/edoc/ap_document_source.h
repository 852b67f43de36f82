// What the payables insert reads of a received invoice or credit note: one procedure writes
// both, and each kind answers its own readings here and says where it differs.
#pragma once

#include <cstdint>
#include <memory>

#include "documents/edoc/invoice_interfaces.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TAPInvoiceLineMergeModel;
class TBDocsApInvoiceHelper;

// The readings of one source line that its breakdown row takes.
struct TAPSourceLineReading {
  TDocPart<IvqDocumentLine> line;
  String lineId;  // empty for a credit-note line
  double quantity = 0;
  String itemName, sellersItemId, taxCategoryId;
  double taxPercent = -1;  // -1 when not given
};

class TAPDocumentSource {
 public:
  virtual ~TAPDocumentSource() = default;

  virtual const IvqBDocsDocument& Document() const = 0;
  virtual String DocumentId() const = 0;
  virtual bool IsCreditNote() const = 0;
  // The message id of the charge-indicator log line.
  virtual int32_t ChargeIndicatorMessageId() const = 0;

  virtual int32_t LineCount() const = 0;
  virtual TAPSourceLineReading Line(int32_t index) const = 0;
  // The readings of a line of this document (a source line a merged line keeps).
  virtual TAPSourceLineReading Reading(const TDocPart<IvqDocumentLine>& line) const = 0;
  virtual bool LegalLine(TBDocsApInvoiceHelper& helper, const TAPSourceLineReading& line,
                         TDateTime invoiceDate) const = 0;
  virtual void SetData(TAPInvoiceLineMergeModel& model, const TAPSourceLineReading& line,
                       const String& vendorNumber, const String& headReference,
                       bool& invLineBreakdown) const = 0;
  // The department a merged line without one takes before the vendor's expense department;
  // empty when the document names none.
  virtual String LineDepartment() const = 0;
};

// The source shares the document.
std::unique_ptr<TAPDocumentSource> InvoiceSource(const TDocPart<IvqBDocsInvoice>& invoice);
std::unique_ptr<TAPDocumentSource> CreditNoteSource(const TDocPart<IvqBDocsCreditNote>& note);

}  // namespace brennic
