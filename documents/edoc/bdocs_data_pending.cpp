// The operations of the data service whose lookups and document inserts are not built yet:
// each raises naming itself, so that a caller never takes a silent default for an answer.
#include "documents/edoc/bdocs_data_service.h"
#include "platform/exception.h"

namespace brennic {

void TBDOCvqDataService::NotBuiltYet(const char16_t* operation) {
  throw Exception(String(operation) + u": not built yet");
}

void TBDOCvqDataService::InsertBDocOrder(const TDocPart<IvqBDocsOrder>&, int32_t) {
  NotBuiltYet(u"InsertBDocOrder");
}
bool TBDOCvqDataService::BDOCOrderExists(const String&, const String&, TDateTime) {
  NotBuiltYet(u"BDOCOrderExists");
}
bool TBDOCvqDataService::BDocSOOrderReadyForInsert(const TDocPart<IvqBDocsOrder>&, String&) {
  NotBuiltYet(u"BDocSOOrderReadyForInsert");
}
bool TBDOCvqDataService::CustomerExists(const String&, const String&, String&) {
  NotBuiltYet(u"CustomerExists");
}
bool TBDOCvqDataService::CustomerExists(const String&, const String&) {
  NotBuiltYet(u"CustomerExists");
}
bool TBDOCvqDataService::InsertBDocPOJInvoice(const Invoice&, int32_t) {
  NotBuiltYet(u"InsertBDocPOJInvoice");
}
bool TBDOCvqDataService::InsertBDocPOJCreditNote(const CreditNote&, int32_t) {
  NotBuiltYet(u"InsertBDocPOJCreditNote");
}
bool TBDOCvqDataService::BDocInvoiceReadyForInsert(const Invoice&, Destination, int32_t) {
  NotBuiltYet(u"BDocInvoiceReadyForInsert");
}
bool TBDOCvqDataService::BDocInvoiceReadyForInsert(const CreditNote&, Destination, int32_t) {
  NotBuiltYet(u"BDocInvoiceReadyForInsert");
}
bool TBDOCvqDataService::InsertBDocAPInvoice(const Invoice&, int32_t) {
  NotBuiltYet(u"InsertBDocAPInvoice");
}
bool TBDOCvqDataService::InsertBDocAPCreditNote(const CreditNote&, int32_t) {
  NotBuiltYet(u"InsertBDocAPCreditNote");
}
bool TBDOCvqDataService::BDocAPInvoiceExists(const String&, const String&) {
  NotBuiltYet(u"BDocAPInvoiceExists");
}
bool TBDOCvqDataService::BDocAPInvoiceExists(const Invoice&) {
  NotBuiltYet(u"BDocAPInvoiceExists");
}
bool TBDOCvqDataService::BDocAPInvoiceExists(const CreditNote&) {
  NotBuiltYet(u"BDocAPInvoiceExists");
}
bool TBDOCvqDataService::BDocPOJournalInvoiceExists(const String&, const String&) {
  NotBuiltYet(u"BDocPOJournalInvoiceExists");
}
bool TBDOCvqDataService::BDocPOJournalInvoiceExists(const Invoice&) {
  NotBuiltYet(u"BDocPOJournalInvoiceExists");
}
bool TBDOCvqDataService::BDocPOJournalInvoiceExists(const CreditNote&) {
  NotBuiltYet(u"BDocPOJournalInvoiceExists");
}
bool TBDOCvqDataService::VendorExists(const String&, const String&, String&) {
  NotBuiltYet(u"VendorExists");
}
bool TBDOCvqDataService::VendorExists(const String&, const String&) {
  NotBuiltYet(u"VendorExists");
}
bool TBDOCvqDataService::VendorInvoiceExists(const String&) { NotBuiltYet(u"VendorInvoiceExists"); }
bool TBDOCvqDataService::VendorInvoiceWithItemExists(const String&, const String&) {
  NotBuiltYet(u"VendorInvoiceWithItemExists");
}
bool TBDOCvqDataService::VendorItemCodeExists(const String&, const String&, String&) {
  NotBuiltYet(u"VendorItemCodeExists");
}
int32_t TBDOCvqDataService::CreateInItemsFromBDoc(const Invoice&) {
  NotBuiltYet(u"CreateInItemsFromBDoc");
}
int32_t TBDOCvqDataService::CreateInItemsFromBDoc(const CreditNote&) {
  NotBuiltYet(u"CreateInItemsFromBDoc");
}
int32_t TBDOCvqDataService::VendorItemCodeRecordId(const String&, const String&) {
  NotBuiltYet(u"VendorItemCodeRecordId");
}
TBDOCvqDataService::Destination TBDOCvqDataService::GetInvoiceDestination(const Invoice&, int32_t) {
  NotBuiltYet(u"GetInvoiceDestination");
}
TBDOCvqDataService::Destination TBDOCvqDataService::GetInvoiceDestination(const CreditNote&,
                                                                          int32_t) {
  NotBuiltYet(u"GetInvoiceDestination");
}
void TBDOCvqDataService::GetSupplierAndLegalId(const Invoice&, String&, String&) {
  NotBuiltYet(u"GetSupplierAndLegalId");
}
void TBDOCvqDataService::GetSupplierAndLegalId(const CreditNote&, String&, String&) {
  NotBuiltYet(u"GetSupplierAndLegalId");
}

}  // namespace brennic
