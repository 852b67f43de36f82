/*
 * Turns the subscription rows of a notification kind into a list of user ids. One shared walk
 * reads the rows and asks two callbacks, one to expand a group and one to name a single user. The
 * default rule passes plain database lookups, while the approval rule passes lookups that drop
 * users who aren't approvers of its vendor. The walk sets a range on a table the rule object keeps
 * between calls, so it must be cancelled each time.
 */
#include "documents/notify/subscribe_algorithms.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/owned_tables.h"
#include "documents/notify/subscriber_resolution.h"
#include "platform/trace.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/ge/user_notification_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the subscriptions' key on the kind and the kinds of link (value list 1035).
constexpr int32_t kSubscriptionByNotification = 2;
constexpr int32_t kLinkUserGroup = 1;
constexpr int32_t kLinkUser = 2;

// A null list, as from a group lookup without a result, adds nothing.
void AppendAll(StringList& to, const StringList* from) {
  if (from == nullptr) return;
  for (int i = 0; i < from->Count(); ++i) to.Add((*from)[i]);
}

// Null means the kind has no rows; an empty list means rows exist but gave no user. Users come in
// row order, and nothing here checks for repeats: someone subscribed directly and through a group
// is added for each.
std::unique_ptr<StringList> SubscribedUsers(TTableGeUserNotifySubscribe& subscriptions,
                                            int32_t notifyRecId, const GroupMembers& groupMembers,
                                            const UserOfRecId& userOf) {
  std::unique_ptr<StringList> users;
  // Taken once before the loop; its fields follow the table's current row.
  GeUserNotifySubscribeObject& row = *subscriptions.Obj();
  subscriptions.SetIndexNumber(kSubscriptionByNotification);
  subscriptions.SetRange(Variant::Integer(notifyRecId));
  // Runs on an exception too, so the next use of the table doesn't start inside this kind's range.
  RestoreOnExit cancelRange([&subscriptions] { subscriptions.CancelRange(); });
  for (subscriptions.First(); !subscriptions.Eof(); subscriptions.Next()) {
    if (!users) users = std::make_unique<StringList>();
    const int32_t linked = row.LinkRecId()->GetAsInteger();
    switch (row.LinkType()->GetAsInteger()) {
      case kLinkUserGroup:
        // The returned list is a temporary that lives until the end of this statement, long enough
        // for AppendAll to copy from it.
        AppendAll(*users, groupMembers(linked).get());
        break;
      case kLinkUser:
        // An empty id means "leave this user out"; the approval rule uses that to filter.
        if (const String user = userOf(linked); !user.empty()) users->Add(user);
        break;
      default:
        break;
    }
  }
  return users;
}

}  // namespace

std::unique_ptr<StringList> ResolveSubscribers(TTableGeUserNotifySubscribe& subscriptions,
                                               int32_t notifyRecId,
                                               const GroupMembers& groupMembers,
                                               const UserOfRecId& userOf) {
  // By the time the handler runs, the range has already been cancelled. The same exception then
  // goes on to the caller.
  try {
    return SubscribedUsers(subscriptions, notifyRecId, groupMembers, userOf);
  } catch (const std::exception& e) {
    // A warning: the caller is told, and no failure of the run.
    TraceText(TraceLevel::Warning, FromUtf8(e.what()));
    throw;
  }
}

TvqDefaultSubscribeAlgo::~TvqDefaultSubscribeAlgo() { FreeOwnTable(fSubscribeTable); }

TTableGeUserNotifySubscribe& TvqDefaultSubscribeAlgo::Subscriptions() {
  return *OpenTableForDatabase<TTableGeUserNotifySubscribe>(&ThreadDatabase(), fSubscribeTable,
                                                            false);
}

std::unique_ptr<StringList> TvqDefaultSubscribeAlgo::GetSubscribeList(int32_t theNotifyRecId) {
  TvqDefaultDatabase& database = ThreadDatabase();
  return ResolveSubscribers(
      Subscriptions(), theNotifyRecId,
      [&database](int32_t group) { return database.GetUserListByGroupId(group); },
      [&database](int32_t user) { return database.GetUserIdFromUserRecId(user); });
}

// Approvers are fetched once, before the walk. With group members A, B and C and approvers B and
// D, only B is kept: D approves but isn't subscribed through this group.
std::unique_ptr<StringList> TvqApprovalSubcribeAlgo::GetSubscribeList(int32_t theNotifyRecId) {
  TvqDefaultDatabase& database = ThreadDatabase();
  const std::unique_ptr<StringList> approvers = database.GetApVendorApprovals(fVendorId);
  const auto approves = [&approvers](const String& user) {
    // Without an approver list nobody passes, so a kind with rows gives an empty list and not
    // null.
    if (approvers == nullptr) return false;
    for (int i = 0; i < approvers->Count(); ++i) {
      if ((*approvers)[i] == user) return true;
    }
    return false;
  };
  return ResolveSubscribers(
      Subscriptions(), theNotifyRecId,
      [&database, &approves](int32_t group) {
        auto members = database.GetUserListByGroupId(group);
        auto kept = std::make_unique<StringList>();
        if (members) {
          for (int i = 0; i < members->Count(); ++i) {
            if (approves((*members)[i])) kept->Add((*members)[i]);
          }
        }
        return kept;
      },
      [&database, &approves](int32_t userRecId) {
        // A user who may not approve is turned into an empty id, which the walk skips.
        const String user = database.GetUserIdFromUserRecId(userRecId);
        return approves(user) ? user : String();
      });
}

}  // namespace brennic
