/*
 * Settles which vendor a received document belongs to and carries the attachments of its
 * message-ledger row over to the row made from it. The two functions are independent and keep no
 * state of their own; each works through the service and database it is handed. Neither reports a
 * problem by its result, except that an unknown vendor that may not be made gives false.
 */
#include "documents/edoc/received_document_steps.h"

#include "companydb/attachments/file_link_helper.h"
#include "companydb/attachments/file_link_list.h"
#include "companydb/default_database.h"
#include "db/passed_over_failure.h"
#include "db/table_ids.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/bdocs_data_service.h"
#include "foundation/id_numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// PERSISTENT: the log's message type and the control key.
constexpr int32_t kReceivedAttention = 1;
constexpr char16_t kAutoCreateVendors[] = u"AP-AutoCreateOnNewInvoice";
constexpr int32_t kNoMiscId = 0;

}  // namespace

bool FindOrMakeDocumentVendor(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                              TBDocsApInvoiceHelper& helper, const IvqBDocsDocument& document,
                              const String& supplierId, const String& supplierLegalId,
                              const String& currency, int32_t ledgerRecId, String& vendorNumber) {
  // The legal id is tried only when the supplier's id finds nothing; both lookups are by currency
  // too.
  if (service.VendorExists(supplierId, currency, vendorNumber) ||
      service.VendorExists(supplierLegalId, currency, vendorNumber)) {
    return true;
  }
  if (database.GetGeCtrlNumberEx(kAutoCreateVendors) != 1) return false;
  vendorNumber = supplierId;
  // The legal id replaces the supplier's id only when it alone is a valid id number; if both or
  // neither are valid, the supplier's id stays.
  if (!IsValidIdNumber(ToAnsi(supplierId)) && IsValidIdNumber(ToAnsi(supplierLegalId))) {
    vendorNumber = supplierLegalId;
  }
  // The row is still written: its own checks decide about a vendor that could not be made. That
  // vendor is passed over only when its rollback discards what the making wrote; inside a
  // caller's transaction the failure leaves for the caller.
  WriteOrPassOver(
      database,
      [&] {
        helper.CreateVendorIfNotExists(vendorNumber, document.GetSupplierParty()->GetName(),
                                       currency, String());
      },
      [&](const std::exception& e) {
        service.Log(FromUtf8(e.what()), kReceivedAttention, ledgerRecId, String());
      });
  // Also reached after a failure that was passed over, so true does not prove that the vendor
  // exists.
  return true;
}

void LinkLedgerAttachments(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                           int32_t ledgerRecId, int32_t tableId, int32_t recordId) {
  TGeFileLinkList links;
  database.LoadFileLink(IDTABLEGEUBLHEAD, ledgerRecId, kNoMiscId, &links, false);
  using Type = TComboBox_GeFileLinkType;
  for (const auto& link : links) {
    // Each kind of link keeps its data elsewhere: a web link in FileData, a disk link in FilePath,
    // and a stored file behind its link id, from which the copy is made.
    switch (link->FileLinkType) {
      case Type::_cbFlDataOnWeb:
        database.CreateGeFileLinkUrl(link->FileNameShort, link->FileData, tableId, recordId,
                                     kNoMiscId);
        break;
      case Type::_cbFlDataOnDisk:
        database.CreateGeFileLink(link->FileNameShort, link->FilePath, tableId, recordId, kNoMiscId,
                                  false);
        break;
      case Type::_cbFlDataInDatabase:
        service.FileLinkHelper().CreateFileLinkCopy(link->FileLinkId, tableId, recordId, kNoMiscId);
        break;
      // Other kinds are skipped without a log entry.
      default:
        break;
    }
  }
}

}  // namespace brennic
