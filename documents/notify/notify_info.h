// One entry of a user's notification inbox (a status row) as the user interface sees it: what
// it points to, its caption, opening it and marking it read. The factory makes the class that
// belongs to a notify type.
#pragma once

#include <cstdint>
#include <memory>

#include "documents/notify/notify_interfaces.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TTableGeUserNotifyStatus;

class TBaseNotifyInfo {
 public:
  TBaseNotifyInfo() = default;
  // Copies what Assign copies.
  TBaseNotifyInfo(const TBaseNotifyInfo& source);
  TBaseNotifyInfo& operator=(const TBaseNotifyInfo&) = delete;
  virtual ~TBaseNotifyInfo();

  int32_t NotifyStatusRecId = 0;
  String UserId;
  TComboBox_GeUserNotification NotifyType = TComboBox_GeUserNotification::_cbNotifyNotSet;
  TComboBox_GeUserNotificationLinkType LinkType =
      TComboBox_GeUserNotificationLinkType::_cbNotifyLinkTypeNotSet;
  int32_t LinkRecId = 0;
  String NotifyMessage;
  TDateTime Received = 0;

  // Null: the opening calls do nothing.
  void SetDisplayHelper(std::shared_ptr<IDisplayHelper> displayHelper);
  // The menu the entry adds itself to; not owned.
  void SetNotifyMenuItemLink(TNotifyMenuItem* link) { fNotifyInfoMenuItemLink = link; }
  TNotifyMenuItem* NotifyInfoMenuItemLink() const { return fNotifyInfoMenuItemLink; }
  void OpenTaskMenu() {}

  virtual void AddMenuItem() {}
  // The link, the status, the user, the kinds, the linked record, the message and the time;
  // not the display helper.
  virtual void Assign(const TBaseNotifyInfo& source);
  // Stamps the status row read now, in a transaction; a missing row changes nothing.
  virtual void MarkAsRead();
  // The base's own: raise "Abstract Error", as the heirs alone give them.
  virtual void OpenSingle();
  virtual void OpenSingle(const TNotifyMenuItem& sender);
  virtual void OpenView();
  virtual String GetItemCaption();
  virtual void InitMenuItems();

 protected:
  IDisplayHelper* DisplayHelper() const { return fDisplayHelper.get(); }
  // "%s (%s)": the link type's text and the linked record id.
  String LinkCaption() const;

 private:
  std::shared_ptr<IDisplayHelper> fDisplayHelper;
  TNotifyMenuItem* fNotifyInfoMenuItemLink = nullptr;
  TTableGeUserNotifyStatus* fStatusTable = nullptr;
};

class TNotifyInfoFactory {
 public:
  // Null for a type without an info class.
  std::unique_ptr<TBaseNotifyInfo> GetNotifyInfoObject(TComboBox_GeUserNotification theNotifyType);
  // A copy made from source for the e-document and approval types; null for any other.
  std::unique_ptr<TBaseNotifyInfo> GetNotifyInfoObjectCopy(const TBaseNotifyInfo& source);
};

}  // namespace brennic
