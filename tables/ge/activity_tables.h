// Activities and their types and statuses, in the company folder. The types and statuses are
// CRM code tables with their system rows (crm_code_table.h).
#pragma once

#include "db/table/table.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/crm_code_table.h"

namespace brennic {

class GeActivityObject;
class TTableGeActivityLink;
class TTableGeReminders;

// An entry of the CRM calendar. With Remind on, each user who is the supervisor, the founder or
// an employee linked to the activity keeps a reminder row; the activity's posts and deletes
// create, re-time and delete those rows in the same transaction as the activity's own write.
class TTableGeActivity : public TvqTable {
 public:
  TTableGeActivity();
  // Unlinks the linked link table; frees the private link and reminder tables unless the
  // database is going (it frees them then).
  ~TTableGeActivity() override;
  GeActivityObject* Obj() const { return fObj; }
  TvqField* TypeName() const { return fTypeName; }
  TvqField* StatusName() const { return fStatusName; }
  TvqField* HasLinks() const { return fHasLinks; }
  TvqField* ReminderMinutesBeforeStart() const { return fReminderMinutes; }
  TvqField* DueTimeString() const { return fDueTime; }

  // The record filter: completed and open activities shown or not.
  bool ShowCompleted() const { return fShowCompleted; }
  void SetShowCompleted(bool value);
  bool ShowNotCompleted() const { return fShowNotCompleted; }
  void SetShowNotCompleted(bool value);

  // The link table showing this activity's links (TTableGeActivityLink::LinkMaster sets it).
  TTableGeActivityLink* LinkedLinks() const { return fLinkedLinks; }
  void LinkLinkDetail(TTableGeActivityLink* links) { fLinkedLinks = links; }

  // The user whose employee the number is; empty when none.
  String UserOfEmployee(const String& employee);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoBeforePost() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeActivity"; }

 private:
  TTableGeReminders& Reminders();
  TTableGeActivityLink& Links();
  struct StoredReminder {
    bool remind = false;
    double remindTime = 0;
  };
  StoredReminder OldReminder();
  void CreateReminders();
  void RetimeReminders();
  void DeleteReminders();
  void UpdateRecordFilter();

  GeActivityObject* fObj = nullptr;
  TvqField *fTypeName = nullptr, *fStatusName = nullptr, *fHasLinks = nullptr,
           *fReminderMinutes = nullptr, *fDueTime = nullptr;
  TTableGeActivityLink* fLinks = nullptr;       // private, made on first use
  TTableGeReminders* fReminders = nullptr;      // private, made on first use
  TTableGeActivityLink* fLinkedLinks = nullptr;
  bool fShowCompleted = true;
  bool fShowNotCompleted = true;
};

class TTableGeActivityType
    : public TCrmCodeTable<GeActivityTypeObject, TCrmCodeKind::kActivityType> {
 public:
  TTableGeActivityType();

 protected:
  String ClassName() const override { return u"_TTableGeActivityType"; }
};

class TTableGeActivityStatus
    : public TCrmCodeTable<GeActivityStatusObject, TCrmCodeKind::kActivityStatus> {
 public:
  TTableGeActivityStatus();

 protected:
  String ClassName() const override { return u"_TTableGeActivityStatus"; }
};

}  // namespace brennic
