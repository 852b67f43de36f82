// The goods receipts a received invoice or credit note becomes (poj_document_insert.h), and the
// order helper the service keeps for them between documents.
#include <memory>

#include "documents/edoc/ap_document_source.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_order_helper.h"
#include "documents/edoc/poj_document_insert.h"
#include "platform/exception.h"

namespace brennic {

bool TBDOCvqDataService::InsertBDocPOJInvoice(const Invoice& theBDocInvoice,
                                              int32_t theMessageLedgerRecId) {
  // Tested before InvoiceSource is asked to build a source from the invoice.
  if (!theBDocInvoice) throw Exception(u"Invoice from ebComposerWrapper not set");
  const std::unique_ptr<TAPDocumentSource> source = InvoiceSource(theBDocInvoice);
  // The item-making step is handed over as a callback, so the insert decides when it runs. The
  // callback holds the invoice by reference and the insert is given the source by reference; both
  // outlive it, because the insert is a temporary that ends with this statement.
  return TPOJDocumentInsert(*this, Database(), *source, theMessageLedgerRecId,
                            [&] { CreateInItemsFromBDoc(theBDocInvoice); })
      .Run();
}

// The same path as for an invoice, with the credit note's own source and item-making step.
bool TBDOCvqDataService::InsertBDocPOJCreditNote(const CreditNote& theBDocCreditNote,
                                                 int32_t theMessageLedgerRecId) {
  if (!theBDocCreditNote) throw Exception(u"Invoice from ebComposerWrapper not set");
  const std::unique_ptr<TAPDocumentSource> source = CreditNoteSource(theBDocCreditNote);
  return TPOJDocumentInsert(*this, Database(), *source, theMessageLedgerRecId,
                            [&] { CreateInItemsFromBDoc(theBDocCreditNote); })
      .Run();
}

// The helper is made at the first call, with fPinnedDatabase as it is then. Later calls answer the
// same object, so a database pinned afterwards does not by itself replace it.
TBDocsOrderHelper& TBDOCvqDataService::OrderHelper() {
  if (!fOrderHelper) fOrderHelper = std::make_unique<TBDocsOrderHelper>(fPinnedDatabase);
  return *fOrderHelper;
}

}  // namespace brennic
