/*
 * Turns an event into unread status rows for users, and later reads, groups, marks and removes
 * those rows. Notify by info walks the kinds of the info's type and hands each record id to the
 * other Notify, which asks the subscriber algorithm for users and has CreateUserNotifyStatus find
 * or insert a row for each. For display, GetUserNotifyInfoList builds the infos and
 * GetNotifyListByType picks from them by type. The methods share four table objects held in
 * members, and with each its index, range and cursor, so a search shown here sets its index first
 * and a range is cancelled on exit.
 */
#include "documents/notify/user_notifier.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/owned_tables.h"
#include "documents/notify/notify_status_rows.h"
#include "documents/notify/subscribe_algorithms.h"
#include "documents/notify/subscriber_resolution.h"
#include "platform/format.h"
#include "platform/trace.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/ge/user_notification_tables.h"
#include "tables/system/user_tables.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

using NotifyType = TComboBox_GeUserNotification;

// PERSISTENT: the notifications' keys, the subscriptions' key on the kind, the kinds' value list.
constexpr int32_t kNotificationByRecordId = 0;
// An index number like its neighbours, not a number of rows; HasNotification() walks the kinds by
// it.
constexpr int32_t kNotificationCount = 1;
constexpr int32_t kNotificationByType = 2;
// Index numbers count per table: this 2 belongs to the subscriptions, the 2 above to the kinds.
constexpr int32_t kNotifierSubscriptionByNotification = 2;
constexpr int32_t kNotifyTypeList = 1033;

void Trace(const String& text) { TraceText(TraceLevel::Debug, text); }

// Runs work; an error goes to the trace (a warning: the caller is told) and on to the caller.
template <class Work>
auto Traced(Work work) {
  // Only exceptions derived from std::exception are traced; others pass through as they are. The
  // bare throw raises the same object again, so callers can still catch its own type.
  try {
    return work();
  } catch (const std::exception& e) {
    TraceText(TraceLevel::Warning, FromUtf8(e.what()));
    throw;
  }
}

}  // namespace

TvqUserNotifier::TvqUserNotifier(std::shared_ptr<IDisplayHelper> theDisplayHelper)
    : TvqUserNotifier(std::make_shared<TvqDefaultSubscribeAlgo>(), std::move(theDisplayHelper)) {}

TvqUserNotifier::TvqUserNotifier(std::shared_ptr<ISubscribeAlgo> theSubscriberAlgo,
                                 std::shared_ptr<IDisplayHelper> theDisplayHelper)
    : TBaseUserNotifier(std::move(theSubscriberAlgo)), fDisplayHelper(std::move(theDisplayHelper)) {
  // Log of this logger has an empty body, so texts sent through fMultiLogger leave no trace; the
  // messages below go through Trace instead.
  fMultiLogger.AddLogger(std::make_shared<TvqUserNotifyLogger>());
}

TvqUserNotifier::~TvqUserNotifier() {
  FreeOwnTable(fNotificationTable);
  FreeOwnTable(fSubscribeTable);
  FreeOwnTable(fStatusTable);
  FreeOwnTable(fUserGroupLineTable);
}

// The four table accessors work alike: the calling thread's database and the member for the table
// go to OpenTableForDatabase, and callers get a reference. Two calls in one method can mean the
// same table object, so a second search moves the cursor of the first.
TTableGeUserNotification& TvqUserNotifier::Notifications() {
  return *OpenTableForDatabase<TTableGeUserNotification>(&ThreadDatabase(), fNotificationTable,
                                                         false);
}

TTableGeUserNotifySubscribe& TvqUserNotifier::Subscriptions() {
  return *OpenTableForDatabase<TTableGeUserNotifySubscribe>(&ThreadDatabase(), fSubscribeTable,
                                                            false);
}

TTableGeUserNotifyStatus& TvqUserNotifier::StatusTable() {
  return *OpenTableForDatabase<TTableGeUserNotifyStatus>(&ThreadDatabase(), fStatusTable, false);
}

TTableUserGroupLine& TvqUserNotifier::GroupLines() {
  return *OpenTableForDatabase<TTableUserGroupLine>(&ThreadDatabase(), fUserGroupLineTable, false);
}

// No transaction spans the kinds here, since the inner Notify opens one for each. With two kinds
// of the type, an error in the second comes after the first has been committed.
void TvqUserNotifier::Notify(const TBaseNotifyInfo& theNotifyInfo) {
  Traced([&] {
    TTableGeUserNotification& kinds = Notifications();
    kinds.SetIndexNumber(kNotificationByType);
    kinds.SetRange(Variant::Integer(static_cast<int32_t>(theNotifyInfo.NotifyType)));
    // Declared right after the range is set, so the range also goes when the inner Notify throws.
    // NotificationRecId searches this same table, so a call to it inside the loop would disturb
    // the walk.
    RestoreOnExit cancelRange([&kinds] { kinds.CancelRange(); });
    for (kinds.First(); !kinds.Eof(); kinds.Next()) {
      const int32_t kind = kinds.RecordId()->GetAsInteger();
      Trace(Format(u"Create notification statuses for notify type: %d, recid: %d",
                   {static_cast<int>(theNotifyInfo.NotifyType), kind}));
      Notify(kind, theNotifyInfo);
    }
  });
}

void TvqUserNotifier::Notify(int32_t notifyRecId, const TBaseNotifyInfo& theNotifyInfo) {
  Traced([&] {
    TransactionScope transaction(ThreadDatabase());
    // The algorithm may answer null for no subscribers; the trace then says 0, the loop is skipped
    // and an empty transaction is committed.
    const std::unique_ptr<StringList> users = fSubscriberAlgo->GetSubscribeList(notifyRecId);
    Trace(Format(u"Found %d subscriber users", {users ? users->Count() : 0}));
    for (int i = 0; users && i < users->Count(); ++i) {
      CreateUserNotifyStatus((*users)[i], notifyRecId, theNotifyInfo);
      Trace(u"Created a new notify status");
    }
    // Reached only when every user has been handled; an exception before it leaves the scope
    // without a commit.
    transaction.Commit();
  });
}

// Keeps one unread entry per user and kind. If user A has an unread row 41 of the kind, a further
// event returns 41 and leaves its message, link and time as they were; once that row is read, the
// next event inserts a new one.
int32_t TvqUserNotifier::CreateUserNotifyStatus(const String& userId, int32_t notifyRecId,
                                                const TBaseNotifyInfo& theNotifyInfo) {
  TTableGeUserNotifyStatus& statuses = StatusTable();
  // The reference follows the table's current record: after Findkey it reads the found row, after
  // Post the new one.
  GeUserNotifyStatusObject& row = *statuses.Obj();
  statuses.SetIndexNumber(kStatusByUserKindRead);
  if (statuses.Findkey(
          {Variant::Str(userId), Variant::Integer(notifyRecId), Variant::Boolean(false)})) {
    return row.RecordId()->GetAsInteger();
  }
  statuses.Insert();
  try {
    row.UserId()->SetAsString(userId);
    row.NotifyRecId()->SetAsInteger(notifyRecId);
    // False here is what the Findkey above looks for, so a user listed twice in one run gets one
    // row: the second pass finds the first.
    row.UserHasRead()->SetAsBoolean(false);
    row.Message()->SetAsString(theNotifyInfo.NotifyMessage);
    row.LinkType()->SetAsInteger(static_cast<int32_t>(theNotifyInfo.LinkType));
    row.LinkId()->SetAsInteger(theNotifyInfo.LinkRecId);
    row.Received()->SetAsDateTime(theNotifyInfo.Received);
    statuses.Post();
  } catch (...) {
    // Ends the pending insert, so the shared table is not left in the middle of it, and the error
    // goes on to end the caller's transaction.
    statuses.Cancel();
    throw;
  }
  return row.RecordId()->GetAsInteger();
}

bool TvqUserNotifier::UserHasUnreadNotification(const String& userId) {
  return HasUnreadStatus(StatusTable(), userId);
}

std::unique_ptr<TNotifyInfoList> TvqUserNotifier::GetUserNotifyInfoList(const String& userId,
                                                                        bool hasRead) {
  TTableGeUserNotifyStatus& statuses = StatusTable();
  TTableGeUserNotification& kinds = Notifications();
  const GeUserNotifyStatusObject& row = *statuses.Obj();
  // Set once before the loop, because each status row looks up its kind by record id on this
  // index.
  kinds.SetIndexNumber(kNotificationByRecordId);
  statuses.SetIndexNumber(kStatusByUserRead);
  statuses.SetRange({Variant::Str(userId), Variant::Boolean(hasRead)});
  RestoreOnExit cancelRange([&statuses] { statuses.CancelRange(); });
  std::unique_ptr<TNotifyInfoList> list;
  for (statuses.First(); !statuses.Eof(); statuses.Next()) {
    // A kind since removed, or one without an info class, gives no entry.
    if (!kinds.Findkey({Variant::Integer(row.NotifyRecId()->GetAsInteger())})) continue;
    const auto type = static_cast<NotifyType>(kinds.Obj()->NotifyType()->GetAsInteger());
    std::unique_ptr<TBaseNotifyInfo> info = fNotifyInfoFactory.GetNotifyInfoObject(type);
    if (!info) continue;
    info->NotifyStatusRecId = row.RecordId()->GetAsInteger();
    info->UserId = row.UserId()->GetAsString();
    info->NotifyType = type;
    info->NotifyMessage = row.Message()->GetAsString();
    info->LinkType =
        static_cast<TComboBox_GeUserNotificationLinkType>(row.LinkType()->GetAsInteger());
    info->LinkRecId = row.LinkId()->GetAsInteger();
    info->Received = row.Received()->GetAsDateTime();
    // Made at the first entry that is kept, so the result is null also when rows exist but all of
    // them were skipped.
    if (!list) list = std::make_unique<TNotifyInfoList>();
    list->push_back(std::move(info));
  }
  return list;
}

// The result borrows its pointers from sourceList, which must outlive it. Matching infos are
// changed on the way: they receive the display helper; the others stay untouched.
std::unique_ptr<TNotifyInfoRefs> TvqUserNotifier::GetNotifyListByType(
    TComboBox_GeUserNotification theNotifyType, const TNotifyInfoList* sourceList) {
  if (sourceList == nullptr || sourceList->empty()) return nullptr;
  std::unique_ptr<TNotifyInfoRefs> list;
  for (const std::unique_ptr<TBaseNotifyInfo>& info : *sourceList) {
    if (info->NotifyType != theNotifyType) continue;
    info->SetDisplayHelper(fDisplayHelper);
    if (!list) list = std::make_unique<TNotifyInfoRefs>();
    list->push_back(info.get());
  }
  return list;
}

void TvqUserNotifier::MarkAsRead(int32_t theStatusTableRecId) {
  MarkStatusRowAsRead(ThreadDatabase(), StatusTable(), theStatusTableRecId);
}

String TvqUserNotifier::GetAlertTitleByNotifyType(TComboBox_GeUserNotification theNotifyType) {
  return ValueListText(kNotifyTypeList, static_cast<int32_t>(theNotifyType), false);
}

String TvqUserNotifier::GetAlertCaptionByNotifyType(TComboBox_GeUserNotification theNotifyType) {
  return GetAlertTitleByNotifyType(theNotifyType);
}

// Answers with the one row Findkey lands on, whereas Notify visits all rows of the type.
int32_t TvqUserNotifier::NotificationRecId(TComboBox_GeUserNotification theNotifyType) {
  TTableGeUserNotification& kinds = Notifications();
  kinds.SetIndexNumber(kNotificationByType);
  if (!kinds.Findkey({Variant::Integer(static_cast<int32_t>(theNotifyType))})) return -1;
  return kinds.RecordId()->GetAsInteger();
}

std::unique_ptr<StringList> TvqUserNotifier::GetNotifySubscribersByNotifyType(
    TComboBox_GeUserNotification theNotifyType) {
  const int32_t kind = NotificationRecId(theNotifyType);
  // Covers the -1 of a type without a kind, before the subscription and group line tables are
  // opened.
  if (kind <= 0) return nullptr;
  TvqDefaultDatabase& database = ThreadDatabase();
  TTableUserGroupLine& lines = GroupLines();
  // Both lambdas capture locals by reference, so they are valid only during this call.
  return ResolveSubscribers(
      Subscriptions(), kind,
      [&lines](int32_t group) {
        std::unique_ptr<StringList> members;
        lines.SetIndexNumber(0);
        lines.SetRange(Variant::Integer(group));
        // Runs at the end of each group, so the next group starts without the previous range.
        RestoreOnExit cancelRange([&lines] { lines.CancelRange(); });
        for (lines.First(); !lines.Eof(); lines.Next()) {
          if (!members) members = std::make_unique<StringList>();
          members->Add(lines.vqFieldByName(u"UserId")->GetAsString());
        }
        // Null for a group without lines.
        return members;
      },
      [&database](int32_t user) { return database.GetUserIdFromUserRecId(user); });
}

bool TvqUserNotifier::HasNotification(TComboBox_GeUserNotification theNotifyType) {
  return NotificationRecId(theNotifyType) != -1;
}

bool TvqUserNotifier::HasNotification() {
  TTableGeUserNotification& kinds = Notifications();
  kinds.SetIndexNumber(kNotificationCount);
  // Moving to the first row and testing for the end answers the question without counting rows.
  kinds.First();
  return !kinds.Eof();
}

bool TvqUserNotifier::HasSubscribers(int32_t notifyRecId) {
  // Lets callers pass the -1 of NotificationRecId straight in: a missing kind simply has no
  // subscribers.
  if (notifyRecId <= 0) return false;
  TTableGeUserNotifySubscribe& subscriptions = Subscriptions();
  subscriptions.SetIndexNumber(kNotifierSubscriptionByNotification);
  subscriptions.SetRange(Variant::Integer(notifyRecId));
  RestoreOnExit cancelRange([&subscriptions] { subscriptions.CancelRange(); });
  subscriptions.First();
  // The result is computed before cancelRange is destroyed, so Eof still refers to the range.
  return !subscriptions.Eof();
}

bool TvqUserNotifier::HasEdiNotifySubscribers() {
  return HasSubscribers(NotificationRecId(NotifyType::_cbNotifyNewEDICUSRES)) ||
         HasSubscribers(NotificationRecId(NotifyType::_cbNotifyNewEDIOrder));
}

// One transaction: an error half way must not leave part of every user's inbox deleted.
void TvqUserNotifier::RemoveNotifications(TComboBox_GeUserNotification theNotifyType) {
  Traced([&] {
    const int32_t kind = NotificationRecId(theNotifyType);
    // Leaves before a transaction is opened; there is nothing to delete without a kind.
    if (kind == -1) return;
    TransactionScope transaction(ThreadDatabase());
    TTableGeUserNotifyStatus& statuses = StatusTable();
    statuses.SetIndexNumber(kStatusByNotification);
    statuses.SetRange(Variant::Integer(kind));
    // Destroyed before the transaction scope, being declared after it, so the range is gone when
    // the transaction ends.
    RestoreOnExit cancelRange([&statuses] { statuses.CancelRange(); });
    // The loop below has no Next: it relies on Delete to bring the following row up, until the
    // range is empty.
    statuses.First();
    while (!statuses.Eof()) statuses.Delete();
    transaction.Commit();
  });
}

}  // namespace brennic
