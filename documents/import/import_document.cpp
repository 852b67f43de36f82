// Choosing among an import document's candidates, and the vendor invoice they give.
#include "documents/import/import_document.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "documents/import/imported_vendor_invoice.h"
#include "foundation/id_numbers.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

// PERSISTENT: the company's default payment term of vendors ("AP-VENDORDEFAULTPAYMENTTERM").
constexpr int32_t kDefaultPaymentTerm = 25932;

// The vendor's id first and the company's (found once or more) last; ids that are not valid go.
void OrderNationalIds(std::vector<String>& ids, const String& companySSNumber) {
  bool companyFound = false;
  // Runs from the back so that an erase shifts only entries already looked at. The company's id is
  // matched before the validity test and collapses to the one put back at the end: {company, A,
  // company} becomes {A, company}.
  for (size_t i = ids.size(); i-- > 0;) {
    if (ids[i] == companySSNumber) {
      companyFound = true;
      ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (!IsValidIdNumber(ToAnsi(ids[i]))) {
      ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (companyFound) ids.push_back(companySSNumber);
}

// Numbers without a digit go last, the last of them first.
void OrderInvoiceNumbers(std::vector<String>& numbers) {
  std::vector<String> taken;
  // Going backwards, {"AB", "17", "CD"} gives up CD and then AB, and ends as {"17", "CD", "AB"};
  // the numbers with digits keep their order.
  for (size_t i = numbers.size(); i-- > 0;) {
    if (ContainsDigit(numbers[i])) continue;
    taken.push_back(numbers[i]);
    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(i));
  }
  numbers.insert(numbers.end(), taken.begin(), taken.end());
}

}  // namespace

void TImportObject::OptimizeObjectValues(const String& companySSNumber,
                                         const SuggestedDueDate& dueDate) {
  OrderNationalIds(SSNIds, companySSNumber);
  // Taken only after the ids are ordered, because the due date below is suggested for the vendor
  // behind this id.
  const String firstId = SSNIds.empty() ? String() : SSNIds.front();
  OrderInvoiceNumbers(InvoiceNumbers);
  if (IssueDate.empty() && IsValidDate(OCRDate)) IssueDate = {OCRDate};
  // Puts the earliest date first, which GenerateGenerateInvoiceObject then takes as the due date.
  if (PayDueDate.size() > 1) std::sort(PayDueDate.begin(), PayDueDate.end());
  // Relies on IssueDate having been filled from OCRDate above. An empty dueDate function skips the
  // suggestion, and a suggestion that is not valid gives way to the first issue date.
  if (PayDueDate.empty() && !firstId.empty() && dueDate) {
    TDateTime candidate = dueDate(firstId, IssueDate.empty() ? 0 : IssueDate.front());
    if (!IsValidDate(candidate) && !IssueDate.empty()) candidate = IssueDate.front();
    if (IsValidDate(candidate)) PayDueDate = {candidate};
  }
  CurrencyCode = UpperCase(CurrencyCode);
}

void TImportObject::OptimizeObjectValues() {
  const String company = ThreadDatabase().CurrentGeCompanyObject().SSNumber()->GetAsString();
  OptimizeObjectValues(company, VendorSuggestedDueDate);
}

TDateTime VendorSuggestedDueDate(const String& ssNumber, TDateTime issueDate) {
  if (!IsValidDate(issueDate)) return 0;
  TvqDefaultDatabase& database = ThreadDatabase();
  String term;
  // The text is tried as a national id before it is tried as a vendor number. The term is read
  // from the row this lookup found, so no other vendor lookup may come between.
  if (database.VendorBySSNumberExists(ssNumber, false) || database.VendorExists(ssNumber, false)) {
    term = lookups::FieldText(tables::APVendorTable(database), u"PaymentTerm");
  }
  // A blank vendor term falls back to the company's; when that is blank too, the due date stays
  // the issue date.
  if (Trim(term).empty()) term = database.GetGeCtrlString(kDefaultPaymentTerm);
  TDateTime due = issueDate;
  if (!Trim(term).empty()) {
    due = DateRecToDateTime(database.DueDateFromPaymentTerm(term, DateTimeToDateRec(issueDate)));
  }
  if (!IsValidDate(due)) due = 0;
  // A due date of 0 or one before the issue date loses here: 44990 against an issue date of 45000
  // gives 45000.
  return std::max(due, issueDate);
}

std::unique_ptr<TvqImportedVendorInvoice> TImportObject::GenerateGenerateInvoiceObject() const {
  auto invoice = std::make_unique<TvqImportedVendorInvoice>();
  // Only the first candidate counts, so OptimizeObjectValues has to run earlier for its order to
  // matter. An empty list leaves the invoice's own default, an empty text or 0.
  if (!InvoiceNumbers.empty()) invoice->InvoiceNumber = InvoiceNumbers.front();
  if (!SSNIds.empty()) invoice->VendorSSNumber = SSNIds.front();
  if (!IssueDate.empty()) invoice->InvoiceDate = IssueDate.front();
  if (!PayDueDate.empty()) invoice->DueDate = PayDueDate.front();
  if (!TotalSum.empty()) invoice->Amount = TotalSum.front();
  invoice->CurrencyCode = CurrencyCode;
  invoice->OCRDate = OCRDate;
  invoice->OCRBankAccType = OCRBankAccType;
  invoice->OCRPaymentReference = OCRPaymentReference;
  invoice->OCRSlipNumber = OCRSlipNumber;
  invoice->OCRBankAccount = OCRBankAccount;
  invoice->OCRBank = OCRBank;
  invoice->DebCred = static_cast<int32_t>(DebCred);
  TvqDefaultDatabase& database = ThreadDatabase();
  // Without a vendor of this national id VendorNumber stays empty; the id is not tried as a vendor
  // number here, as it is in VendorSuggestedDueDate.
  if (!invoice->VendorSSNumber.empty() &&
      database.VendorBySSNumberExists(invoice->VendorSSNumber, false)) {
    invoice->VendorNumber = Trim(lookups::FieldText(tables::APVendorTable(database), u"Number"));
  }
  return invoice;
}

}  // namespace brennic
