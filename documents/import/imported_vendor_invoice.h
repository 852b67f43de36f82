// One vendor invoice chosen from an import document's candidates, ready for the payables
// invoice tables, and its expense lines.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TVendorInvoiceExpence {
 public:
  double Amount = 0;
  String Account, Dim1, Dim2, Text, Reference;
};

class TvqImportedVendorInvoice {
 public:
  using Status = TComboBox_APApporvedStatus;

  // The approval statuses start as the company's "AP-APPROVEDSTATUS", read on the calling
  // thread's company database.
  TvqImportedVendorInvoice();

  // On the first free level of those in use ("AP-APPROVEDBYCOUNT" + 1), else level 3, else
  // level 1 again; approved and unapproved levels are dated today. Nothing for an empty number.
  void SetEmployeeAsApprover(const String& employeeNumber, Status approveStatus);
  // The vendor, its id, the number, valid dates and a non-zero amount are all there.
  bool AllOCRFieldsAssigned() const;

  int32_t RecordId = 0;  // the payables head's, 0 for a new invoice
  String VendorNumber, VendorSSNumber, InvoiceNumber, CurrencyCode;
  TDateTime InvoiceDate = 0, DueDate = 0;
  double Amount = 0;
  String BalanceSheetText, BalanceSheetReference, BalanceSheetDescText;
  String AttachmentFileName;
  TDateTime OCRDate = 0;
  String OCRBankAccType, OCRPaymentReference, OCRSlipNumber, OCRBankAccount, OCRBank, OCRReference;
  String ApprovedBy, ApprovedBy2, ApprovedBy3;
  Status ApprovedStatus1 = Status::_cbApApproved, ApprovedStatus2 = Status::_cbApApproved,
         ApprovedStatus3 = Status::_cbApApproved;
  TDateTime FromApprovement = 0, FromApprovement2 = 0, FromApprovement3 = 0;
  String BalanceSheetAccount, BalanceSheetDim1;
  int32_t DebCred = 0;
  int32_t InvoiceOrigin = 0;  // 2 file import, 3 web service
  std::vector<std::unique_ptr<TVendorInvoiceExpence>> Expences;
};

}  // namespace brennic
