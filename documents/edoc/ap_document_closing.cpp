// What follows the lines of a payables head from a received document: the message ledger row's
// attachments linked to the head, and the notice to the vendor's approvers.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "documents/edoc/ap_document_insert.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/received_document_steps.h"
#include "documents/notify/notify_info.h"
#include "documents/notify/subscribe_algorithms.h"
#include "documents/notify/user_notifier.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"

namespace brennic {


void TAPDocumentInsert::LinkAttachments() {
  LinkLedgerAttachments(fService, fDatabase, fLedgerRecId, IDTABLEAPINVOICEHEAD, fHeadRecId);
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
