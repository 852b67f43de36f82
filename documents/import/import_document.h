// The vendor-invoice import document ("vqERP 1.0"): what a recognition step found on a scanned
// invoice, several candidates per field, kept as JSON in the custom text of the scan's file
// link. Texts that are not such a document are refused with an error naming the key or the
// offset; nothing is read then.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TvqImportedVendorInvoice;

// A document text longer than this is refused: a recognition result is a few kilobytes.
inline constexpr size_t kMaxImportDocumentBytes = 1024 * 1024;

class TImportObject {
 public:
  // The due date suggested for a vendor's national id and an issue date; 0 for none.
  using SuggestedDueDate = std::function<TDateTime(const String& ssNumber, TDateTime issueDate)>;

  TImportObject();
  TImportObject(const TImportObject& source);
  // Raise Exception for a value that is not such a document.
  explicit TImportObject(const nlohmann::ordered_json& jsonValue);
  explicit TImportObject(const String& jsonStr);
  TImportObject& operator=(const TImportObject&) = delete;

  // The thirteen keys in their order, and "SenderEmail" when there is one.
  nlohmann::ordered_json GetAsJson() const;
  String GetAsJsonString() const;

  // Cleans the candidates: the vendor's id first and the company's last, invoice numbers with
  // digits first, an issue date from the payment form, due dates in order or suggested, the
  // currency in upper case.
  void OptimizeObjectValues(const String& companySSNumber, const SuggestedDueDate& dueDate);
  // With the current company's id and the vendor's payment term, on the calling thread's
  // company database.
  void OptimizeObjectValues();
  // The first candidate of each field; the vendor whose national id is the first id.
  std::unique_ptr<TvqImportedVendorInvoice> GenerateGenerateInvoiceObject() const;

  String Version;
  std::vector<String> InvoiceNumbers, SSNIds;
  std::vector<TDateTime> IssueDate, PayDueDate;
  std::vector<double> TotalSum;
  String CurrencyCode, OCRBankAccType, OCRPaymentReference, OCRSlipNumber, OCRBankAccount, OCRBank,
      SenderEmail;
  TDateTime OCRDate = 0;
  TComboBox_DebCred DebCred = TComboBox_DebCred::_cbDebet;
  String InvoiceRawText, InvoiceRawTextSimplified;

 private:
  void ReadFrom(const nlohmann::ordered_json& jsonValue);
};

// The payment term's due date of the vendor with the national id (or number) for the issue
// date, never before it; the issue date without a term; 0 for an issue date that is not valid.
TDateTime VendorSuggestedDueDate(const String& ssNumber, TDateTime issueDate);

}  // namespace brennic
