// The notifier: who an event reaches, one unread entry per user and kind, the inbox lists and
// read marks, the kinds and their subscribers, and the writes that are all or nothing.
#include "documents/notify/user_notifier.h"

#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "documents/notify/subscribe_algorithms.h"
#include "notify_fixture.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/ge/user_notification_tables.h"

namespace brennic::test {
namespace {

// Sends events through TvqUserNotifier against the company database and checks the rows they
// leave. Kinds and subscriptions go in first, since Notify finds its receivers through them;
// Statuses() then shows each inbox row as user, kind, read state, message and linked record.
// Entries come back through the notifier's lists and are marked as read by the number of their
// status row. Event fixes the Received time so that it can be compared later, and FailingNotifier
// breaks off a run of writes partway to show what remains.
TBaseNotifyInfo Event(NotifyType type, int32_t linkRecId, const String& message) {
  TBaseNotifyInfo info;
  info.NotifyType = type;
  info.LinkType = NotifyLink::_cbNotifyLinkTypeInvoice;
  info.LinkRecId = linkRecId;
  info.NotifyMessage = message;
  info.Received = EncodeDate(2024, 6, 1) + 0.5;
  return info;
}

// A null list gives an empty vector, as an empty list does, so a test that cares about null has to
// check the pointer itself.
std::vector<String> Texts(const StringList* list) {
  std::vector<String> texts;
  for (int i = 0; list != nullptr && i < list->Count(); ++i) texts.push_back((*list)[i]);
  return texts;
}

bool Has(const String& raised) { return raised.find(u"diskur fullur") != String::npos; }

// GoogleTest builds a new fixture object for each test, so no notifier state passes from one test
// to the next.
class UserNotifier : public NotifyTest {
 protected:
  TvqUserNotifier notifier{nullptr};
};

TEST_F(UserNotifier, EachSubscriberGetsOneUnreadEntryOfAKindUntilReadingIt) {
  const int32_t kind = Kind(NotifyType::_cbNotifyInvoiceApproval);
  Subscribe(kind, kLinkGroup, Group(u"G1", {u"A", u"B", u"C"}));
  // B is now reached twice, through the group and directly, yet the expected rows hold B once.
  Subscribe(kind, kLinkUser, User(u"B"));
  const String k = IntToStr(kind);
  notifier.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 7, u"Fyrst"));
  const std::vector<String> first = {u"A|" + k + u"|unread|Fyrst|7", u"B|" + k + u"|unread|Fyrst|7",
                                     u"C|" + k + u"|unread|Fyrst|7"};
  EXPECT_EQ(Statuses(), first);
  // Unread entries of the kind stay as they are: the second event adds nothing.
  notifier.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 8, u"Aftur"));
  EXPECT_EQ(Statuses(), first);

  auto read = notifier.GetUserNotifyInfoList(u"B", false);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0]->Received, EncodeDate(2024, 6, 1) + 0.5);
  notifier.MarkAsRead((*read)[0]->NotifyStatusRecId);
  notifier.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 9, u"Þriðja"));
  // Three rows plus one: B has read the first entry and so gets a new one, while A and C still
  // have theirs unread and get nothing. B's read row keeps its own message and record, "Fyrst" and
  // 7, and the new row comes last.
  EXPECT_EQ(Statuses().size(), 4u);
  EXPECT_EQ(Statuses()[1], u"B|" + k + u"|read|Fyrst|7");
  EXPECT_EQ(Statuses()[3], u"B|" + k + u"|unread|Þriðja|9");
}

// The first type has a kind but no subscription, the second has no kind at all. Both are quiet
// cases: Notify raises nothing and writes nothing.
TEST_F(UserNotifier, AKindWithoutSubscribersOrATypeWithoutAKindReachesNobody) {
  Kind(NotifyType::_cbNotifyNewUBLMessage);
  notifier.Notify(Event(NotifyType::_cbNotifyNewUBLMessage, 1, u"x"));
  notifier.Notify(Event(NotifyType::_cbNotifyNewEDIOrder, 1, u"x"));
  EXPECT_TRUE(Statuses().empty());
}

TEST_F(UserNotifier, TheApprovalAlgorithmKeepsOnlyTheVendorsApprovers) {
  User(u"A", u"EA");
  User(u"B", u"EB");
  const int32_t d = User(u"D", u"ED");
  TvqTable& vendors = tables::APVendorTable(*database);
  vendors.Insert();
  vendors.vqFieldByName(u"Number")->SetAsString(u"V1");
  vendors.vqFieldByName(u"Approve")->SetAsInteger(1);
  vendors.vqFieldByName(u"Approverer")->SetAsString(u"EA");
  vendors.vqFieldByName(u"Approverer2")->SetAsString(u"EB");
  vendors.Post();
  const int32_t kind = Kind(NotifyType::_cbNotifyInvoiceApproval);
  Subscribe(kind, kLinkGroup, Group(u"G1", {u"A", u"C", u"D"}));
  Subscribe(kind, kLinkUser, d);
  TvqApprovalSubcribeAlgo approvers(u"V1");
  // The result is the overlap of the kind's subscribers and the vendor's two approvers, EA and EB.
  // A is in both. B is an approver but does not subscribe, while C and D subscribe but are not
  // approvers, D having the code ED.
  EXPECT_EQ(Texts(approvers.GetSubscribeList(kind).get()), std::vector<String>{u"A"});
  TvqDefaultSubscribeAlgo everyone;
  // D appears twice, once through the group and once directly: this list is not freed of
  // duplicates, so code that uses it must not count on each user coming once.
  EXPECT_EQ(Texts(everyone.GetSubscribeList(kind).get()),
            (std::vector<String>{u"A", u"C", u"D", u"D"}));
  // A kind without subscriptions gives null and not an empty list.
  EXPECT_EQ(everyone.GetSubscribeList(kind + 1), nullptr);

  TvqUserNotifier approval(std::make_shared<TvqApprovalSubcribeAlgo>(u"V1"), nullptr);
  approval.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 5, u"Samþykktu"));
  EXPECT_EQ(Statuses(), std::vector<String>{u"A|" + IntToStr(kind) + u"|unread|Samþykktu|5"});
}

TEST_F(UserNotifier, TheInboxListsOneReadStateAndSkipsEntriesOfRemovedKinds) {
  const int32_t kind = Kind(NotifyType::_cbNotifyInvoiceApproval);
  const int32_t edi = Kind(NotifyType::_cbNotifyNewEDICUSRES);
  const int32_t a = User(u"A");
  Subscribe(kind, kLinkUser, a);
  Subscribe(edi, kLinkUser, a);
  EXPECT_EQ(notifier.GetUserNotifyInfoList(u"A", false), nullptr);
  notifier.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 3, u"Samþ"));
  notifier.Notify(Event(NotifyType::_cbNotifyNewEDICUSRES, 4, u"Toll"));
  // An entry of a kind that is gone.
  Row(IDTABLEGEUSERNOTIFYSTATUS, u"COMPANY",
      {{u"UserId", Variant::Str(u"A")}, {u"NotifyRecId", Variant::Integer(edi + 50)}});
  auto unread = notifier.GetUserNotifyInfoList(u"A", false);
  ASSERT_NE(unread, nullptr);
  // Two and not three: the row whose kind number, edi + 50, matches no kind is passed over without
  // an error.
  ASSERT_EQ(unread->size(), 2u);
  EXPECT_EQ((*unread)[0]->NotifyType, NotifyType::_cbNotifyInvoiceApproval);
  EXPECT_EQ((*unread)[0]->NotifyMessage, u"Samþ");
  EXPECT_EQ((*unread)[0]->LinkType, NotifyLink::_cbNotifyLinkTypeInvoice);
  EXPECT_EQ((*unread)[0]->LinkRecId, 3);
  EXPECT_EQ((*unread)[0]->UserId, u"A");
  EXPECT_EQ((*unread)[1]->NotifyType, NotifyType::_cbNotifyNewEDICUSRES);
  EXPECT_EQ(notifier.GetUserNotifyInfoList(u"A", true), nullptr);
  notifier.MarkAsRead((*unread)[1]->NotifyStatusRecId);
  auto read = notifier.GetUserNotifyInfoList(u"A", true);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0]->NotifyMessage, u"Toll");

  // The by-type list holds the very infos, each given the notifier's display helper.
  auto display = std::make_shared<RecordingDisplay>();
  TvqUserNotifier shown(display);
  // The unread list was filled before its second entry was marked as read and is not refreshed, so
  // it still holds both infos; the type picks out the first.
  auto approvals = shown.GetNotifyListByType(NotifyType::_cbNotifyInvoiceApproval, unread.get());
  ASSERT_NE(approvals, nullptr);
  ASSERT_EQ(approvals->size(), 1u);
  // The same object and not a copy: the info still belongs to the unread list, which therefore has
  // to outlive the by-type list.
  EXPECT_EQ((*approvals)[0], (*unread)[0].get());
  (*approvals)[0]->OpenSingle();
  EXPECT_EQ(display->calls, std::vector<String>{u"record 1 3 0"});
  EXPECT_EQ(shown.GetNotifyListByType(NotifyType::_cbNotifyNewUBLMessage, unread.get()), nullptr);
  EXPECT_EQ(shown.GetNotifyListByType(NotifyType::_cbNotifyInvoiceApproval, nullptr), nullptr);
  TNotifyInfoList empty;
  EXPECT_EQ(shown.GetNotifyListByType(NotifyType::_cbNotifyInvoiceApproval, &empty), nullptr);
}

TEST_F(UserNotifier, TheKindsTellWhetherTheyExistAndWhoSubscribes) {
  struct Case {
    const char* name;
    std::vector<std::pair<NotifyType, std::vector<String>>> kinds;  // users subscribed directly
    bool any, customs, edi;
    std::vector<String> orderSubscribers;  // empty: null
  };
  const Case cases[] = {
      {"no kinds", {}, false, false, false, {}},
      {"a customs kind without subscribers",
       {{NotifyType::_cbNotifyNewEDICUSRES, {}}},
       true,
       true,
       false,
       {}},
      {"a subscribed customs kind",
       {{NotifyType::_cbNotifyNewEDICUSRES, {u"A"}}},
       true,
       true,
       true,
       {}},
      {"an unsubscribed customs kind and a subscribed order kind",
       {{NotifyType::_cbNotifyNewEDICUSRES, {}}, {NotifyType::_cbNotifyNewEDIOrder, {u"A", u"B"}}},
       true,
       true,
       true,
       {u"A", u"B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t id : {IDTABLEGEUSERNOTIFCATION, IDTABLEGEUSERNOTIFYSUBSCRIBE}) {
      auto table = database->Factory(id, u"COMPANY");
      // Delete leaves the cursor on the row after the deleted one, so the loop has no Next; adding
      // one would skip rows. Kinds and subscriptions of the previous case have to go, or they
      // would count in this one.
      for (table->First(); !table->Eof();) table->Delete();
    }
    for (const auto& [type, users] : c.kinds) {
      const int32_t kind = Kind(type);
      // The kind's number is added to the user's name, so the stored name is not the plain "A" of
      // the table. That is why the subscribers are compared by count further down and not by name.
      for (const String& user : users) Subscribe(kind, kLinkUser, User(user + IntToStr(kind)));
    }
    TvqUserNotifier kinds(nullptr);
    EXPECT_EQ(kinds.HasNotification(), c.any);
    EXPECT_EQ(kinds.HasNotification(NotifyType::_cbNotifyNewEDICUSRES), c.customs);
    EXPECT_FALSE(kinds.HasNotification(NotifyType::_cbNotifyInvoiceApproval));
    // One subscriber to either the customs or the order kind is enough. In the last case the
    // customs kind has none and the order kind has two, so the answer is true.
    EXPECT_EQ(kinds.HasEdiNotifySubscribers(), c.edi);
    const auto subscribers =
        kinds.GetNotifySubscribersByNotifyType(NotifyType::_cbNotifyNewEDIOrder);
    EXPECT_EQ(subscribers == nullptr, c.orderSubscribers.empty());
    EXPECT_EQ(Texts(subscribers.get()).size(), c.orderSubscribers.size());
  }
}

TEST_F(UserNotifier, TheNotifiersOwnResolutionReadsTheGroupLinesAndTheUsers) {
  const int32_t kind = Kind(NotifyType::_cbNotifyInvoiceApproval);
  Subscribe(kind, kLinkGroup, Group(u"G1", {u"B", u"A"}));
  Subscribe(kind, kLinkUser, User(u"C"));
  Subscribe(kind, kLinkUser, 999);  // no such user
  Subscribe(kind, 0, 1);            // no kind of link
  // The group's members come in the order of its lines, B before A, not sorted. The subscription
  // to user 999 and the one with link type 0 add nothing and raise nothing.
  EXPECT_EQ(
      Texts(notifier.GetNotifySubscribersByNotifyType(NotifyType::_cbNotifyInvoiceApproval).get()),
      (std::vector<String>{u"B", u"A", u"C"}));
  EXPECT_EQ(notifier.GetAlertTitleByNotifyType(NotifyType::_cbNotifyInvoiceApproval),
            u"Samþykkt reikninga");
  EXPECT_EQ(notifier.GetAlertCaptionByNotifyType(NotifyType::_cbNotifyInvoiceApproval),
            u"Samþykkt reikninga");
}

// Makes the status table's second write fail.
class FailingNotifier : public TvqUserNotifier {
 public:
  FailingNotifier() : TvqUserNotifier(nullptr) {}
  // The hook runs before the row is written, so when it raises, the first row has already been
  // posted and the second has not. That is the state the notifier has to undo.
  void FailSecondPost() {
    StatusTable().BeforePost = [this](DataSetCore&) { Fail(); };
  }
  void FailSecondDelete() {
    StatusTable().BeforeDelete = [this](DataSetCore&) { Fail(); };
  }

 private:
  // Counts across both hooks and raises on the second call alone; a third write would pass. A test
  // therefore uses a new FailingNotifier for each failure.
  void Fail() {
    if (++fWrites == 2) throw Exception(u"diskur fullur");
  }
  int fWrites = 0;
};

TEST_F(UserNotifier, AFailingStatusWriteLeavesEveryUsersInboxAsItWas) {
  const int32_t kind = Kind(NotifyType::_cbNotifyInvoiceApproval);
  Subscribe(kind, kLinkGroup, Group(u"G1", {u"A", u"B", u"C"}));
  {
    FailingNotifier failing;
    failing.FailSecondPost();
    EXPECT_TRUE(Has(RaisedMessage(
        [&] { failing.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 1, u"x")); })));
  }
  // The first row had been posted when the second failed, so an empty table shows that it was
  // taken back too. The error itself still reached the caller.
  EXPECT_TRUE(Statuses().empty());

  notifier.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 1, u"x"));
  ASSERT_EQ(Statuses().size(), 3u);
  {
    FailingNotifier failing;
    failing.FailSecondDelete();
    EXPECT_TRUE(Has(
        RaisedMessage([&] { failing.RemoveNotifications(NotifyType::_cbNotifyInvoiceApproval); })));
  }
  EXPECT_EQ(Statuses().size(), 3u);
  // Removing a type that has no entries must leave the rows of other types alone.
  notifier.RemoveNotifications(NotifyType::_cbNotifyNewUBLMessage);
  EXPECT_EQ(Statuses().size(), 3u);
  notifier.RemoveNotifications(NotifyType::_cbNotifyInvoiceApproval);
  EXPECT_TRUE(Statuses().empty());
}

TEST_F(UserNotifier, TheUsersUnreadFlagFollowsTheInboxAndReadingStampsTheClock) {
  const test_support::PinnedClock clock(EncodeDate(2024, 7, 2) + 0.25);
  Subscribe(Kind(NotifyType::_cbNotifyInvoiceApproval), kLinkUser, User(u"A"));
  EXPECT_FALSE(database->UserHasNotification(u"A"));
  notifier.Notify(Event(NotifyType::_cbNotifyInvoiceApproval, 1, u"x"));
  EXPECT_TRUE(database->UserHasNotification(u"A"));
  EXPECT_FALSE(database->UserHasNotification(u"B"));
  auto entries = notifier.GetUserNotifyInfoList(u"A", false);
  ASSERT_NE(entries, nullptr);
  (*entries)[0]->MarkAsRead();
  EXPECT_FALSE(database->UserHasNotification(u"A"));
  auto statuses = database->Factory(IDTABLEGEUSERNOTIFYSTATUS, u"COMPANY");
  statuses->First();
  // The stamp is the pinned clock's time, 2 July at a quarter of the day, and not the event's
  // Received time, which lies in June.
  EXPECT_DOUBLE_EQ(statuses->vqFieldByName(u"UserReadDate")->GetAsDateTime(),
                   EncodeDate(2024, 7, 2) + 0.25);
  // A missing row changes nothing.
  notifier.MarkAsRead(4711);
  EXPECT_EQ(Statuses().size(), 1u);
}

}  // namespace
}  // namespace brennic::test
