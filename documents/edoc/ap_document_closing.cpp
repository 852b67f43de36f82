// What follows the lines of a payables head from a received document: the message ledger row's
// attachments linked to the head, and the notice to the vendor's approvers.
#include "companydb/attachments/file_link_helper.h"
#include "companydb/attachments/file_link_list.h"
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "documents/edoc/ap_document_insert.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/notify/notify_info.h"
#include "documents/notify/subscribe_algorithms.h"
#include "documents/notify/user_notifier.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"

namespace brennic {

namespace {
// PERSISTENT: the attachment kind of both owners.
constexpr int32_t kNoMiscId = 0;
}  // namespace

void TAPDocumentInsert::LinkAttachments() {
  TGeFileLinkList links;
  fDatabase.LoadFileLink(IDTABLEGEUBLHEAD, fLedgerRecId, kNoMiscId, &links, false);
  using Type = TComboBox_GeFileLinkType;
  for (const auto& link : links) {
    switch (link->FileLinkType) {
      case Type::_cbFlDataOnWeb:
        fDatabase.CreateGeFileLinkUrl(link->FileNameShort, link->FileData, IDTABLEAPINVOICEHEAD,
                                      fHeadRecId, kNoMiscId);
        break;
      case Type::_cbFlDataOnDisk:
        fDatabase.CreateGeFileLink(link->FileNameShort, link->FilePath, IDTABLEAPINVOICEHEAD,
                                   fHeadRecId, kNoMiscId, false);
        break;
      case Type::_cbFlDataInDatabase:
        fService.FileLinkHelper().CreateFileLinkCopy(link->FileLinkId, IDTABLEAPINVOICEHEAD,
                                                     fHeadRecId, kNoMiscId);
        break;
      default:
        break;
    }
  }
  if (fService.AfterAttachmentsLinked) fService.AfterAttachmentsLinked();
}

void TAPDocumentInsert::NotifyApprovers() {
  if (!fDatabase.ApVendorUsesApproval(fVendorNumber)) return;
  TBaseNotifyInfo info;
  info.NotifyType = TComboBox_GeUserNotification::_cbNotifyInvoiceApproval;
  info.LinkType = TComboBox_GeUserNotificationLinkType::_cbNotifyLinkTypeInvoice;
  info.LinkRecId = fHeadRecId;
  info.Received = fHead->Obj()->RecordCreated()->GetAsDateTime();
  fService.ApprovalNotifier(fVendorNumber).Notify(info);
  if (fService.AfterApproversNotified) fService.AfterApproversNotified();
}

}  // namespace brennic
