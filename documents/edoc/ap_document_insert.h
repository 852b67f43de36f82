// The unposted payables invoice (or credit note) a received document becomes: its head, the
// merged lines with one breakdown row per source line, the document's allowance and charge
// lines, the rounding line, the ledger row's attachments and the approvers' notice, all in one
// transaction of the service's database.
#pragma once

#include <cstdint>
#include <map>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class IvqDocumentLine;
class TAPDocumentSource;
class TAPInvoiceLineMergeModel;
class TBDOCvqDataService;
class TBDocsApInvoiceHelper;
class TTableAPInvoiceHead;
class TTableAPInvoiceLine;
class TTableAPInvoiceLineBreakdown;
class TvqDefaultDatabase;
struct TAPSourceLineReading;

class TAPDocumentInsert {
 public:
  TAPDocumentInsert(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                    const TAPDocumentSource& source, int32_t messageLedgerRecId);
  ~TAPDocumentInsert();
  TAPDocumentInsert(const TAPDocumentInsert&) = delete;
  TAPDocumentInsert& operator=(const TAPDocumentInsert&) = delete;

  // False, with nothing written, when the vendor is unknown and may not be made.
  bool Run();

 private:
  bool FindOrMakeVendor();
  void WriteHead();
  void SetHeadDepartmentAndTexts();
  void SetAmountsAndApproval();
  void WriteLines();
  void WriteMergedLine(const TAPInvoiceLineMergeModel& model, int32_t decimals);
  // ap_breakdown_rows.cpp
  void WriteBreakdownRow(const TAPSourceLineReading& line, int32_t decimals);
  double DiscountFraction(const TAPSourceLineReading& line, bool& fromAmount);
  double InvoiceDiscountFraction(const TAPSourceLineReading& line, bool& fromAmount);
  double CreditNoteDiscountFraction(const TAPSourceLineReading& line, bool& fromAmount);
  double TaxFraction(const TAPSourceLineReading& line);
  void LogChargeIndicator();
  void LogDiscountNotWorkedOut(int32_t lineIndex);
  void WriteAllowanceLines();
  void LinkAttachments();
  void NotifyApprovers();
  void Log(const String& text, int32_t messageType);

  TBDOCvqDataService& fService;
  TvqDefaultDatabase& fDatabase;
  const TAPDocumentSource& fSource;
  const int32_t fLedgerRecId;
  TTableAPInvoiceHead* fHead = nullptr;
  TTableAPInvoiceLine* fLines = nullptr;
  TTableAPInvoiceLineBreakdown* fBreakdown = nullptr;
  TBDocsApInvoiceHelper* fHelper = nullptr;

  TDateTime fInvoiceDate = 0;
  String fInvoiceNumber, fSupplierId, fSupplierLegalId, fCurrency, fVendorNumber;
  int32_t fHeadRecId = 0;
  // The document's index of each counted line, and of the line whose breakdown row is written.
  std::map<const IvqDocumentLine*, int32_t> fLineIndexes;
  int32_t fLineIndex = 0;
};

}  // namespace brennic
