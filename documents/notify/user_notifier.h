// The one writer of user notifications: an event makes an unread status row (an inbox entry)
// for each user its subscriber algorithm picks; a user's entries come back as notify infos and
// are marked read. Every table is opened on first use on the calling thread's company database.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "documents/notify/notify_info.h"
#include "documents/notify/notify_interfaces.h"
#include "foundation/multi_logger.h"

namespace brennic {

class TTableGeUserNotification;
class TTableGeUserNotifyStatus;
class TTableGeUserNotifySubscribe;
class TTableUserGroupLine;

using TNotifyInfoList = std::vector<std::unique_ptr<TBaseNotifyInfo>>;
using TNotifyInfoRefs = std::vector<TBaseNotifyInfo*>;

// The multi-logger's one logger; every text is dropped.
class TvqUserNotifyLogger : public ITextLogger {
 public:
  void Log(const String&) override {}
};

class TBaseUserNotifier {
 public:
  virtual ~TBaseUserNotifier() = default;

  // For each notification kind of the info's type.
  virtual void Notify(const TBaseNotifyInfo& theNotifyInfo) = 0;
  virtual void Notify(int32_t notifyRecId, const TBaseNotifyInfo& theNotifyInfo) = 0;
  virtual bool UserHasUnreadNotification(const String& userId) = 0;
  // Null when the user has no entries of that read state.
  virtual std::unique_ptr<TNotifyInfoList> GetUserNotifyInfoList(const String& userId,
                                                                 bool hasRead) = 0;
  // The very infos of sourceList that have the type, in order; null when none.
  virtual std::unique_ptr<TNotifyInfoRefs> GetNotifyListByType(
      TComboBox_GeUserNotification theNotifyType, const TNotifyInfoList* sourceList) = 0;
  virtual void MarkAsRead(int32_t theStatusTableRecId) = 0;
  virtual String GetAlertTitleByNotifyType(TComboBox_GeUserNotification theNotifyType) = 0;
  virtual String GetAlertCaptionByNotifyType(TComboBox_GeUserNotification theNotifyType) = 0;

 protected:
  explicit TBaseUserNotifier(std::shared_ptr<ISubscribeAlgo> subscriberAlgo)
      : fSubscriberAlgo(std::move(subscriberAlgo)) {}

  TMultiLogger fMultiLogger;
  std::shared_ptr<ISubscribeAlgo> fSubscriberAlgo;
};

class TvqUserNotifier : public TBaseUserNotifier {
 public:
  // Every subscribed user.
  explicit TvqUserNotifier(std::shared_ptr<IDisplayHelper> theDisplayHelper);
  TvqUserNotifier(std::shared_ptr<ISubscribeAlgo> theSubscriberAlgo,
                  std::shared_ptr<IDisplayHelper> theDisplayHelper);
  ~TvqUserNotifier() override;
  TvqUserNotifier(const TvqUserNotifier&) = delete;
  TvqUserNotifier& operator=(const TvqUserNotifier&) = delete;

  void Notify(const TBaseNotifyInfo& theNotifyInfo) override;
  // In one transaction: rolled back and raised again on error.
  void Notify(int32_t notifyRecId, const TBaseNotifyInfo& theNotifyInfo) override;
  bool UserHasUnreadNotification(const String& userId) override;
  std::unique_ptr<TNotifyInfoList> GetUserNotifyInfoList(const String& userId,
                                                         bool hasRead) override;
  std::unique_ptr<TNotifyInfoRefs> GetNotifyListByType(TComboBox_GeUserNotification theNotifyType,
                                                       const TNotifyInfoList* sourceList) override;
  void MarkAsRead(int32_t theStatusTableRecId) override;
  String GetAlertTitleByNotifyType(TComboBox_GeUserNotification theNotifyType) override;
  String GetAlertCaptionByNotifyType(TComboBox_GeUserNotification theNotifyType) override;

  // Null when the type has no notification kind or the kind no subscription rows.
  std::unique_ptr<StringList> GetNotifySubscribersByNotifyType(
      TComboBox_GeUserNotification theNotifyType);
  bool HasNotification(TComboBox_GeUserNotification theNotifyType);
  bool HasNotification();
  // The customs-response kind has a subscription row, or else the EDI-order kind has.
  bool HasEdiNotifySubscribers();
  // Every status row of the type's kind, in one transaction.
  void RemoveNotifications(TComboBox_GeUserNotification theNotifyType);

 protected:
  // The user's unread entry of the kind when there is one, else a new one; its record id.
  int32_t CreateUserNotifyStatus(const String& userId, int32_t notifyRecId,
                                 const TBaseNotifyInfo& theNotifyInfo);
  TTableGeUserNotifyStatus& StatusTable();

 private:
  TTableGeUserNotification& Notifications();
  TTableGeUserNotifySubscribe& Subscriptions();
  TTableUserGroupLine& GroupLines();
  // The RecordId of the kind of the type; -1 when there is none.
  int32_t NotificationRecId(TComboBox_GeUserNotification theNotifyType);
  bool HasSubscribers(int32_t notifyRecId);

  TTableGeUserNotification* fNotificationTable = nullptr;
  TTableGeUserNotifySubscribe* fSubscribeTable = nullptr;
  TTableGeUserNotifyStatus* fStatusTable = nullptr;
  TTableUserGroupLine* fUserGroupLineTable = nullptr;
  TNotifyInfoFactory fNotifyInfoFactory;
  std::shared_ptr<IDisplayHelper> fDisplayHelper;
};

}  // namespace brennic
