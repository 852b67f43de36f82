// The user notifications over the upgraded sample: the upgrade carries the kinds, subscriptions
// and inbox entries as they are, and an approval event on the upgraded company reaches each
// subscriber once.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "documents/notify/user_notifier.h"
#include "foundation/process_identity.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(NotificationsSample, TheUpgradeCarriesTheNotificationTablesAsTheyAre) {
  for (const char16_t* table : {u"GEUSRNOT", u"GEUSRNSU", u"GEUSRSTA"}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_GT(changes.unchanged, 0u);
  }
}

TEST(NotificationsSample, AnApprovalEventReachesEachSubscriberOnce) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  RegisterThreadDatabase(&forn);
  EXPECT_TRUE(forn.UserHasNotification(sample::kSampleFormerApprover));
  EXPECT_FALSE(forn.UserHasNotification(u"ANNA"));

  TBaseNotifyInfo event;
  event.NotifyType = TComboBox_GeUserNotification::_cbNotifyInvoiceApproval;
  event.LinkType = TComboBox_GeUserNotificationLinkType::_cbNotifyLinkTypeInvoice;
  event.LinkRecId = sample::kSamplePartInvoiceId;
  event.NotifyMessage = u"Nýr reikningur til samþykktar";
  event.Received = EncodeDate(2025, 1, 15) + 0.5;
  TvqUserNotifier(nullptr).Notify(event);

  std::vector<String> entries;
  auto statuses = forn.Factory(IDTABLEGEUSERNOTIFYSTATUS, u"COMPANY");
  statuses->SetIndexNumber(0);
  for (statuses->First(); !statuses->Eof(); statuses->Next()) {
    const auto text = [&](const char16_t* name) {
      return Trim(statuses->vqFieldByName(name)->GetAsString());
    };
    entries.push_back(
        text(u"UserId") + u"|" + text(u"NotifyRecId") + u"|" +
        (statuses->vqFieldByName(u"UserHasRead")->GetAsBoolean() ? u"read" : u"unread") + u"|" +
        text(u"Message") + u"|" + text(u"LinkId") + u"|" +
        (statuses->vqFieldByName(u"Received")->GetAsDateTime() == event.Received ? u"event"
                                                                                 : u"earlier"));
  }
  const String kind = IntToStr(sample::kSampleApprovalNotification);
  const String made = u"|" + kind + u"|unread|Nýr reikningur til samþykktar|" +
                      IntToStr(sample::kSamplePartInvoiceId) + u"|event";
  EXPECT_EQ(entries, (std::vector<String>{String(sample::kSampleFormerApprover) + u"|" + kind +
                                              u"|unread|Reikningur bíður samþykktar|" +
                                              IntToStr(sample::kSampleWholeInvoiceId) + u"|earlier",
                                          u"ANNA" + made, u"BJORN" + made, u"Admin" + made}));
  EXPECT_TRUE(forn.UserHasNotification(u"ANNA"));
  CloseThreadDatabase(CurrentThreadId(), false);
}

}  // namespace
}  // namespace brennic::test
