/*
 * Carries what the kinds of inbox entry share: copying an entry, stamping its status row read and
 * building a plain link caption. A factory picks the class by notify type, and the caller then
 * fills the new entry's fields, since the factory sets none of them. Opening and captions raise
 * here until an heir overrides them. Each entry keeps its own status table pointer, which the
 * first marking fills and the destructor frees.
 */
#include "documents/notify/notify_info.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/owned_tables.h"
#include "documents/notify/notify_info_kinds.h"
#include "documents/notify/notify_status_rows.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/ge/user_notification_tables.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

constexpr int32_t kLinkTypeList = 1034;

[[noreturn]] void RaiseAbstract() { throw Exception(u"Abstract Error"); }

}  // namespace

// The items are held by pointer, so the returned reference stays good when later calls make the
// vector grow.
TNotifyMenuItem& TNotifyMenuItem::Add(const String& caption, std::function<void()> onClick) {
  auto item = std::make_unique<TNotifyMenuItem>();
  item->Caption = caption;
  item->OnClick = std::move(onClick);
  fItems.push_back(std::move(item));
  return *fItems.back();
}

// Moves the table to the record id key and leaves it there, so a caller that was walking another
// key must set it again. The commit is also reached when no row is found, and then ends an empty
// transaction.
void MarkStatusRowAsRead(TvqDefaultDatabase& database, TTableGeUserNotifyStatus& statuses,
                         int32_t statusRecId) {
  TransactionScope transaction(database);
  statuses.SetIndexNumber(kStatusByRecordId);
  if (statuses.Findkey({Variant::Integer(statusRecId)})) {
    statuses.Edit();
    try {
      statuses.Obj()->UserHasRead()->SetAsBoolean(true);
      statuses.Obj()->UserReadDate()->SetAsDateTime(Now());
      statuses.Post();
    } catch (...) {
      // The table object outlives this call, so it must leave edit state before the error goes on.
      statuses.Cancel();
      throw;
    }
  }
  transaction.Commit();
}

// Searches for the user id with the read flag false, so one hit is enough and no rows are walked.
// Changes the table's key and position.
bool HasUnreadStatus(TvqTable& statuses, const String& userId) {
  statuses.SetIndexNumber(kStatusByUserRead);
  return statuses.Findkey({Variant::Str(userId), Variant::Boolean(false)});
}

// A constructor doesn't dispatch to heirs, so each heir copies its own fields in its own
// constructor.
TBaseNotifyInfo::TBaseNotifyInfo(const TBaseNotifyInfo& source) { TBaseNotifyInfo::Assign(source); }

TBaseNotifyInfo::~TBaseNotifyInfo() { FreeOwnTable(fStatusTable); }

void TBaseNotifyInfo::SetDisplayHelper(std::shared_ptr<IDisplayHelper> displayHelper) {
  fDisplayHelper = std::move(displayHelper);
}

// The status table pointer is left out on purpose: both destructors would otherwise free the same
// table.
void TBaseNotifyInfo::Assign(const TBaseNotifyInfo& source) {
  fNotifyInfoMenuItemLink = source.fNotifyInfoMenuItemLink;
  NotifyStatusRecId = source.NotifyStatusRecId;
  UserId = source.UserId;
  NotifyType = source.NotifyType;
  LinkType = source.LinkType;
  LinkRecId = source.LinkRecId;
  NotifyMessage = source.NotifyMessage;
  Received = source.Received;
}

void TBaseNotifyInfo::MarkAsRead() {
  TvqDefaultDatabase& database = ThreadDatabase();
  MarkStatusRowAsRead(
      database, *OpenTableForDatabase<TTableGeUserNotifyStatus>(&database, fStatusTable, false),
      NotifyStatusRecId);
}

void TBaseNotifyInfo::OpenSingle() { RaiseAbstract(); }
void TBaseNotifyInfo::OpenSingle(const TNotifyMenuItem&) { RaiseAbstract(); }
void TBaseNotifyInfo::OpenView() { RaiseAbstract(); }
String TBaseNotifyInfo::GetItemCaption() { RaiseAbstract(); }
void TBaseNotifyInfo::InitMenuItems() { RaiseAbstract(); }

// With the link type text "Invoice" and record 57 this gives "Invoice (57)".
String TBaseNotifyInfo::LinkCaption() const {
  return FormatCatalogMessage(
      u"%s (%s)",
      {ValueListText(kLinkTypeList, static_cast<int32_t>(LinkType), false), IntToStr(LinkRecId)},
      3042676);
}

std::unique_ptr<TBaseNotifyInfo> TNotifyInfoFactory::GetNotifyInfoObject(
    TComboBox_GeUserNotification theNotifyType) {
  using Type = TComboBox_GeUserNotification;
  switch (theNotifyType) {
    case Type::_cbNotifyNewUBLMessage:
      return std::make_unique<TUBLMsgNotifyInfo>();
    case Type::_cbNotifyInvoiceApproval:
      return std::make_unique<TInvoiceApprovalMsgNotifyInfo>();
    case Type::_cbNotifyNewEDICUSRES:
    case Type::_cbNotifyNewEDIOrder:
      return std::make_unique<TEDINotifyInfo>();
    default:
      return nullptr;
  }
}

// Goes by the source's NotifyType, not its class. A source of another class yields an entry with
// the base fields only.
std::unique_ptr<TBaseNotifyInfo> TNotifyInfoFactory::GetNotifyInfoObjectCopy(
    const TBaseNotifyInfo& source) {
  using Type = TComboBox_GeUserNotification;
  if (source.NotifyType == Type::_cbNotifyNewUBLMessage) {
    return std::make_unique<TUBLMsgNotifyInfo>(source);
  }
  if (source.NotifyType == Type::_cbNotifyInvoiceApproval) {
    return std::make_unique<TInvoiceApprovalMsgNotifyInfo>(source);
  }
  return nullptr;
}

}  // namespace brennic
