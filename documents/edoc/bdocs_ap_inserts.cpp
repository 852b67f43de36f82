// The payables invoice and credit note a received document becomes (ap_document_insert.h), and
// what the service keeps for them between documents.
#include <memory>

#include "companydb/attachments/file_link_helper.h"
#include "documents/edoc/ap_document_insert.h"
#include "documents/edoc/ap_document_source.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/notify/subscribe_algorithms.h"
#include "documents/notify/user_notifier.h"
#include "platform/exception.h"

namespace brennic {

bool TBDOCvqDataService::InsertBDocAPInvoice(const Invoice& theBDocInvoice,
                                             int32_t theMessageLedgerRecId) {
  if (!theBDocInvoice) throw Exception(u"Invoice from ebComposerWrapper not set");
  const std::unique_ptr<TAPDocumentSource> source = InvoiceSource(theBDocInvoice);
  return TAPDocumentInsert(*this, Database(), *source, theMessageLedgerRecId).Run();
}

bool TBDOCvqDataService::InsertBDocAPCreditNote(const CreditNote& theBDocCreditNote,
                                                int32_t theMessageLedgerRecId) {
  if (!theBDocCreditNote) throw Exception(u"CreditNote from ebComposerWrapper not set");
  const std::unique_ptr<TAPDocumentSource> source = CreditNoteSource(theBDocCreditNote);
  return TAPDocumentInsert(*this, Database(), *source, theMessageLedgerRecId).Run();
}

TFileLinkHelper& TBDOCvqDataService::FileLinkHelper() {
  if (!fFileLinkHelper) fFileLinkHelper = std::make_unique<TFileLinkHelper>(fPinnedDatabase);
  return *fFileLinkHelper;
}

// One notifier made for the first vendor would go on notifying that vendor's approvers about
// every later vendor's invoices: another vendor gets a notifier of its own.
TBaseUserNotifier& TBDOCvqDataService::ApprovalNotifier(const String& vendorNumber) {
  if (!fNotifier || fNotifierVendor != vendorNumber) {
    fNotifier = std::make_unique<TvqUserNotifier>(
        std::make_shared<TvqApprovalSubcribeAlgo>(vendorNumber), nullptr);
    fNotifierVendor = vendorNumber;
  }
  return *fNotifier;
}

}  // namespace brennic
