#include "documents/edoc/ap_invoice_payment_fields.h"

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/document_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {
namespace {

// PERSISTENT: TypeOfPaymentSlip values and UNCL 4461 codes.
constexpr int32_t kGiroSlip = 1;
constexpr int32_t kBankTransfer = 0;
constexpr int32_t kCreditTransfer = 42;
// An Icelandic account: bank 4, account type 2, account 6.
constexpr size_t kAccountIdLength = 12;

String ZeroPadded(const String& text, int width) {
  return FromAnsi(ZeroPad(ToAnsi(Trim(text)), width));
}

bool IsGiroCode(int32_t code) { return code == 9 || code == 49; }

// A twelve-digit account without a due date names the bank, the account type and the account
// (of a giro slip: the slip number) itself; the slip is then due on the invoice date.
void SetFromWholeAccount(APInvoiceHeadObject& row, const IvqPaymentMeans& means, int32_t code,
                         const String& account, TDateTime invoiceDate) {
  if (IsGiroCode(code)) {
    row.OCRSlipNumber()->SetAsString(account.substr(6, 6));
    row.OCRBankAccount()->SetAsString(String());
  } else if (code == kCreditTransfer) {
    row.OCRBankAccount()->SetAsString(account.substr(6, 6));
    row.OCRSlipNumber()->SetAsString(means.GetPaymentId());
  }
  row.OCRBankAccType()->SetAsString(account.substr(4, 2));
  row.OCRBank()->SetAsString(account.substr(0, 4));
  SetStoredDate(*row.OCRDate(), invoiceDate);
}

void SetFromPaymentMeans(APInvoiceHeadObject& row, const IvqPaymentMeans& means,
                         TDateTime invoiceDate) {
  const int32_t code = StrToIntDef(Trim(means.GetPaymentMeansCode()), 1);
  SetStoredDate(*row.OCRDate(), StoredDocumentDate(means.GetPaymentDueDate()));
  const int32_t slip = TBDOCvqDataService::PaymentSlipTypeOf(code);
  row.TypeOfPaymentSlip()->SetAsInteger(slip);
  if (!means.GetBankBranchId().empty()) {
    row.OCRBank()->SetAsString(ZeroPadded(means.GetBankBranchId(), 4));
  }
  const String account = means.GetPayeeAccountId();
  if (!account.empty()) {
    if (account.size() == kAccountIdLength &&
        StrToInt64Def(Trim(means.GetPaymentDueDate()), 0) <= 0) {
      SetFromWholeAccount(row, means, code, account, invoiceDate);
    } else if (slip == kGiroSlip) {
      row.OCRSlipNumber()->SetAsString(ZeroPadded(account, 6));
    } else if (slip == kBankTransfer) {
      row.OCRBankAccount()->SetAsString(ZeroPadded(account, 6));
    }
  }
  const String typeText = means.GetAccountTypeText();
  if (!typeText.empty() && typeText != u"0") {
    const size_t colon = typeText.find(u':');
    row.OCRBankAccType()->SetAsString(
        ZeroPadded(colon == String::npos ? typeText : typeText.substr(colon + 1), 2));
  }
}

}  // namespace

void SetStoredDate(TvqField& field, TDateTime value) {
  if (value == 0) {
    field.SetAsInteger(0);
  } else {
    field.SetAsDateTime(value);
  }
}

void SetInvoicePaymentFields(APInvoiceHeadObject& row, const IvqBDocsInvoice& invoice,
                             TvqDefaultDatabase& database, const String& vendorNumber,
                             TDateTime invoiceDate) {
  const TDocPart<IvqPaymentMeans> means = invoice.GetPaymentMeans();
  if (means) {
    SetFromPaymentMeans(row, *means, invoiceDate);
    String reference = TrimLeftControls(vendorNumber);
    if (database.VendorExists(vendorNumber, false)) {
      const String idNumber = lookups::FieldText(tables::APVendorTable(database), u"SSNumber");
      if (!idNumber.empty()) reference = idNumber;
    }
    const TDocPart<IvqPayeeParty> payee = invoice.GetPayeeParty();
    if (payee && !payee->GetPartyId().empty() && payee->GetPartyId() != reference) {
      reference = payee->GetPartyId();
    }
    row.OCRPaymentReference()->SetAsString(reference);
  }
  if ((!means || means->GetPayeeAccountId() == u"0") && database.VendorExists(vendorNumber, false)) {
    TvqTable& vendors = tables::APVendorTable(database);
    // The slip type first: its entry rule fills the reference and the account from the
    // vendor, and the values below are the ones the head keeps.
    row.TypeOfPaymentSlip()->SetAsInteger(kBankTransfer);
    row.OCRPaymentReference()->SetAsString(Trim(vendorNumber));
    SetStoredDate(*row.OCRDate(), invoiceDate);
    row.OCRBank()->SetAsString(lookups::FieldText(vendors, u"BankCode"));
    row.OCRBankAccType()->SetAsString(lookups::FieldText(vendors, u"BankAccGroup"));
    row.OCRBankAccount()->SetAsString(lookups::FieldText(vendors, u"BankAccount"));
  }
}

void SetInvoiceDueDate(APInvoiceHeadObject& row, const IvqBDocsInvoice& invoice) {
  if (const TDocPart<IvqPaymentTerms> terms = invoice.GetPaymentTerms()) {
    SetStoredDate(*row.DueDate(), StoredDocumentDate(terms->GetPaymentDueDate()));
  }
  if (!invoice.GetDueDate().empty()) {
    SetStoredDate(*row.DueDate(), StoredDocumentDate(invoice.GetDueDate()));
  }
  const TDocPart<IvqPaymentMeans> means = invoice.GetPaymentMeans();
  if (row.DueDate()->GetAsInteger() == 0 && means) {
    SetStoredDate(*row.DueDate(), StoredDocumentDate(means->GetPaymentDueDate()));
  }
}

}  // namespace brennic
