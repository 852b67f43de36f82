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
  // Frees the link and reminder tables unless the database is going (it frees them then).
  ~TTableGeActivity() override;
  GeActivityObject* Obj() const { return fObj; }
  TvqField* TypeName() const { return fTypeName; }
  TvqField* StatusName() const { return fStatusName; }
  TvqField* HasLinks() const { return fHasLinks; }
  TvqField* ReminderMinutesBeforeStart() const { return fReminderMinutes; }
  TvqField* DueTimeString() const { return fDueTime; }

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

  GeActivityObject* fObj = nullptr;
  TvqField *fTypeName = nullptr, *fStatusName = nullptr, *fHasLinks = nullptr,
           *fReminderMinutes = nullptr, *fDueTime = nullptr;
  TTableGeActivityLink* fLinks = nullptr;       // private, made on first use
  TTableGeReminders* fReminders = nullptr;      // private, made on first use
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
