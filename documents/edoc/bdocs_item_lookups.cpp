// Whether a received document or its vendor's items are already in the company's data: the
// vendor's items, their earlier invoices, and the heads a document may already have become.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/stored_invoice_number.h"

namespace brennic {
namespace {

// PERSISTENT: the breakdown's key on vendor and vendor item code.
constexpr int32_t kBreakdownByVendorItem = 1;

bool BarCodeLength(const String& code) { return code.size() == 12 || code.size() == 13; }

}  // namespace

bool TBDOCvqDataService::VendorInvoiceExists(const String& vendorNumber) {
  return lookups::RangeHoldsRow(tables::APInvoiceLineBreakdownTable(Database()),
                                kBreakdownByVendorItem, {Variant::Str(vendorNumber)}, false);
}

bool TBDOCvqDataService::VendorInvoiceWithItemExists(const String& vendorNumber,
                                                     const String& vendorItemCode) {
  return lookups::RangeHoldsRow(tables::APInvoiceLineBreakdownTable(Database()),
                                kBreakdownByVendorItem,
                                {Variant::Str(vendorNumber), Variant::Str(vendorItemCode)}, false);
}

bool TBDOCvqDataService::VendorItemCodeExists(const String& vendorNumber,
                                              const String& vendorItemCode, String& itemCode) {
  TvqDefaultDatabase& database = Database();
  itemCode.clear();
  if (database.VendorItemCodeExists(vendorNumber, vendorItemCode, String(), false)) {
    itemCode = lookups::FieldText(tables::InItemVendorTable(database), u"ItemCode");
    return true;
  }
  if (database.ItemExists(vendorItemCode, false)) {
    itemCode = vendorItemCode;
    return false;
  }
  if (BarCodeLength(vendorItemCode) && database.BarCodeExists(vendorItemCode, false)) {
    itemCode = lookups::FieldText(tables::InBarCodeTable(database), u"ItemCode");
    return database.VendorItemCodeExists(vendorNumber, itemCode, String(), false);
  }
  return false;
}

int32_t TBDOCvqDataService::VendorItemCodeRecordId(const String& vendorNumber,
                                                   const String& vendorItemCode) {
  TvqDefaultDatabase& database = Database();
  if (!database.VendorItemCodeExists(vendorNumber, vendorItemCode, String(), false)) return -1;
  return lookups::FieldInteger(tables::InItemVendorTable(database), u"RecordId");
}

bool TBDOCvqDataService::BDocAPInvoiceExists(const String& vendorNumber,
                                             const String& invoiceNumber) {
  return GetInvoiceRecId(vendorNumber, invoiceNumber) != 0 ||
         GetPostedInvoiceRecId(vendorNumber, invoiceNumber) != 0;
}

bool TBDOCvqDataService::BDocPOJournalInvoiceExists(const String& vendorNumber,
                                                    const String& invoiceNumber) {
  return GetPOJournalInvoiceRecId(vendorNumber, invoiceNumber) != 0;
}

// The number is compared as the inserts store it, so a document with a long id is found again.
bool TBDOCvqDataService::DocumentHeadExists(const IvqBDocsDocument& document,
                                            const String& documentId, bool journal) {
  const String invoiceNumber = StoredInvoiceNumber(documentId);
  const TDocPart<IvqParty> party = document.GetSupplierParty();
  for (const String& vendor : {WithoutDashes(party->GetPartyId()),
                               WithoutDashes(party->GetLegalId())}) {
    if (journal ? BDocPOJournalInvoiceExists(vendor, invoiceNumber)
                : BDocAPInvoiceExists(vendor, invoiceNumber)) {
      return true;
    }
  }
  return false;
}

bool TBDOCvqDataService::BDocAPInvoiceExists(const Invoice& theBDocInvoice) {
  return DocumentHeadExists(*theBDocInvoice, theBDocInvoice->GetInvoiceId(), false);
}

bool TBDOCvqDataService::BDocAPInvoiceExists(const CreditNote& theBDocInvoice) {
  return DocumentHeadExists(*theBDocInvoice, theBDocInvoice->GetCreditNoteId(), false);
}

bool TBDOCvqDataService::BDocPOJournalInvoiceExists(const Invoice& theBDocInvoice) {
  return DocumentHeadExists(*theBDocInvoice, theBDocInvoice->GetInvoiceId(), true);
}

bool TBDOCvqDataService::BDocPOJournalInvoiceExists(const CreditNote& theBDocInvoice) {
  return DocumentHeadExists(*theBDocInvoice, theBDocInvoice->GetCreditNoteId(), true);
}

// The customer is not part of the search.
bool TBDOCvqDataService::BDOCOrderExists(const String& customerNumber, const String& orderNumber,
                                         TDateTime orderDate) {
  return GetSOOrderRecId(customerNumber, orderNumber, orderDate) != 0;
}

}  // namespace brennic
