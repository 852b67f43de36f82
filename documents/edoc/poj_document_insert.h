// The unposted goods receipt a received invoice (or credit note) becomes: its head with the
// payment data, one line per counted document line with its discount and a VAT check against
// the line's own percent, and the ledger row's attachments, all in one transaction.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TAPDocumentSource;
class TBDOCvqDataService;
class TBDocsApInvoiceHelper;
class TTablePOrderJournalHead;
class TTablePOrderJournalLine;
class TvqDefaultDatabase;
struct TAPSourceLineReading;

class TPOJDocumentInsert {
 public:
  TPOJDocumentInsert(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                     const TAPDocumentSource& source, int32_t messageLedgerRecId,
                     std::function<void()> createItems);
  TPOJDocumentInsert(const TPOJDocumentInsert&) = delete;
  TPOJDocumentInsert& operator=(const TPOJDocumentInsert&) = delete;

  bool Run();

 private:
  void WriteHead();
  void SetHeadNotesAndText();
  void SetInvoicePaymentData();
  void WriteLine(const TAPSourceLineReading& line, int32_t index);
  // poj_document_lines.cpp
  double DiscountFraction(const TAPSourceLineReading& line, int32_t index, bool& netLine);
  double PriceDiscountFraction(const TAPSourceLineReading& line, int32_t index, bool& netLine);
  void LogDiscountNotWorkedOut(int32_t index);
  double DocumentTaxFraction(const TAPSourceLineReading& line);
  void CheckTaxPercent(double fraction);
  String ItemCodeOf(const TAPSourceLineReading& line);
  void SetLineDepartment();
  void Log(const String& text, int32_t messageType);

  TBDOCvqDataService& fService;
  TvqDefaultDatabase& fDatabase;
  const TAPDocumentSource& fSource;
  const int32_t fLedgerRecId;
  // The items the document's lines name, made once the head is posted (under its setting).
  const std::function<void()> fCreateItems;
  // The service's own tables, bound to the database for this document.
  TTablePOrderJournalHead* fHead = nullptr;
  TTablePOrderJournalLine* fLines = nullptr;
  TBDocsApInvoiceHelper* fHelper = nullptr;

  TDateTime fInvoiceDate = 0;
  String fSupplierId, fSupplierLegalId, fCurrency, fVendorNumber;
  int32_t fHeadRecId = 0;
};

}  // namespace brennic
