// The kinds of user notification (GEUSRNOT.DAT, at most one row per kind), the notifications
// delivered to each user (GEUSRSTA.DAT), the subscriptions that decide which users or user
// groups receive a kind (GEUSRNSU.DAT), and the profile identifiers each customer prefers for
// outgoing e-documents (GEPROFID.DAT).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeProfileIdentifiers : public TBoundTable<GEProfileIdentifiersObject> {
 public:
  TTableGeProfileIdentifiers() : TBoundTable(u"COMPANY", IDTABLEGEPROFILEIDENTIFIERS) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeProfileIdentifiers"; }
};

class TTableGeUserNotification : public TBoundTable<GeUserNotificationObject> {
 public:
  TTableGeUserNotification() : TBoundTable(u"COMPANY", IDTABLEGEUSERNOTIFCATION) {}
  // A kind must be chosen, not be there already in another row, and have a description.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeUserNotification"; }
};

class TTableGeUserNotifyStatus : public TBoundTable<GeUserNotifyStatusObject> {
 public:
  TTableGeUserNotifyStatus() : TBoundTable(u"COMPANY", IDTABLEGEUSERNOTIFYSTATUS) {}

 protected:
  String ClassName() const override { return u"_TTableGeUserNotifyStatus"; }
};

// A subscription links a notification kind to a user group (LinkType 1) or a user (2) by the
// linked row's record id; LinkNumber and LinkName show the group's or the user's id and name,
// and a post takes the record id of the group or user LinkNumber names.
class TTableGeUserNotifySubscribe : public TBoundTable<GeUserNotifySubscribeObject> {
 public:
  TTableGeUserNotifySubscribe() : TBoundTable(u"COMPANY", IDTABLEGEUSERNOTIFYSUBSCRIBE) {}
  TvqField* LinkNumber() const { return fLinkNumber; }
  TvqField* LinkName() const { return fLinkName; }
  TvqField* NotificationName() const { return fNotificationName; }
  // The linked user or group must exist, and be subscribed to the kind only once.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGeUserNotifySubscribe"; }

 private:
  // The record id of the user group or user LinkNumber names for the link type; 0 when none.
  int32_t LinkedRecordId();
  bool SubscribedElsewhere(int32_t linkId);

  TvqField *fLinkNumber = nullptr, *fLinkName = nullptr, *fNotificationName = nullptr;
};

}  // namespace brennic
