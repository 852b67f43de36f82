// The old company's user notifications: the invoice-approval kind, subscribed by a user group
// of two and by the administrator, and one unread entry of a user since taken out of the
// group. No step converts them; the user groups are the installation's.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kApprovalKind = 2;        // invoice approval (value list 1033)
constexpr int32_t kLinkInvoice = 2;         // the entry points to a payables invoice (1034)
constexpr int32_t kSubscribeGroup = 1;      // a subscription of a user group (1035)
constexpr int32_t kSubscribeUser = 2;       // of a user
constexpr int32_t kAdministratorRecId = 1;  // the installation's first user, "Admin"
const TDateTime kSetUp = EncodeDate(2024, 3, 4) + 0.5;

SampleRecord NotificationStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kSetUp)
      .Text(u"RecordCreator", u"Admin")
      .TimeStamp(u"RecordModified", kSetUp)
      .Text(u"RecordModifier", u"Admin");
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

std::vector<uint8_t> Subscription(int32_t recordId, int32_t linkType, int32_t linkRecId) {
  return NotificationStamped(u"GEUSRNSU", recordId)
      .Integer(u"NotifyRecId", kSampleApprovalNotification)
      .Integer(u"LinkType", linkType)
      .Integer(u"LinkRecId", linkRecId)
      .Bytes();
}

}  // namespace

void AppendNotificationStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GEUSRNOT") {
    rows.push_back(NotificationStamped(u"GEUSRNOT", kSampleApprovalNotification)
                       .Integer(u"NotifyType", kApprovalKind)
                       .Text(u"ShortDesc", u"Reikningar til samþykktar")
                       .Bytes());
  } else if (tableName == u"GEUSRNSU") {
    rows.push_back(
        Subscription(kSampleApprovalNotification + 1, kSubscribeGroup, kSampleApproverGroup));
    rows.push_back(
        Subscription(kSampleApprovalNotification + 2, kSubscribeUser, kAdministratorRecId));
  } else if (tableName == u"GEUSRSTA") {
    rows.push_back(NotificationStamped(u"GEUSRSTA", kSampleApprovalNotification + 3)
                       .Text(u"UserId", kSampleFormerApprover)
                       .Integer(u"NotifyRecId", kSampleApprovalNotification)
                       .Flag(u"UserHasRead", false)
                       .TimeStamp(u"Received", kSetUp)
                       .Integer(u"LinkType", kLinkInvoice)
                       .Integer(u"LinkId", kSampleWholeInvoiceId)
                       .Text(u"Message", u"Reikningur bíður samþykktar")
                       .Bytes());
  }
}

void AppendNotificationInstallationRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"USGRHEAD") {
    rows.push_back(NotificationStamped(u"USGRHEAD", kSampleApproverGroup)
                       .Text(u"UserGroupId", u"SAMTHYKKJ")
                       .Text(u"Name", u"Samþykkjendur")
                       .Bytes());
  } else if (tableName == u"USGRLINE") {
    int32_t sequence = 0;
    for (const char16_t* user : {u"ANNA", u"BJORN"}) {
      rows.push_back(NotificationStamped(u"USGRLINE", 0)
                         .Integer(u"HeadId", kSampleApproverGroup)
                         .Integer(u"SequenceNumber", ++sequence)
                         .Text(u"UserId", user)
                         .Bytes());
    }
  }
}

}  // namespace brennic::sample
