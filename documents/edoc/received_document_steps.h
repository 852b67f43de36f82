// Steps the payables and the goods-receipt inserts of a received document share.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class IvqBDocsDocument;
class TBDOCvqDataService;
class TBDocsApInvoiceHelper;
class TvqDefaultDatabase;

// The document's vendor by the supplier's id, else its legal id; when neither is known and the
// company makes unknown vendors, one is made (a failure is logged to the ledger row and the
// number kept). False, with no vendor, when it is unknown and may not be made.
bool FindOrMakeDocumentVendor(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                              TBDocsApInvoiceHelper& helper, const IvqBDocsDocument& document,
                              const String& supplierId, const String& supplierLegalId,
                              const String& currency, int32_t ledgerRecId, String& vendorNumber);

// Each attachment of the message-ledger row linked to the new row (web and disk links anew, a
// stored file as a copy; a directory is not linked).
void LinkLedgerAttachments(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                           int32_t ledgerRecId, int32_t tableId, int32_t recordId);

}  // namespace brennic
