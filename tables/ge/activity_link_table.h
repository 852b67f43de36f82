// Links of activities to parties of other modules: GEACTLNK.DAT in the company folder, index 4
// on (ActivityID, ActivityLinkType, LinkNumber), lines numbered on index 6 (ActivityID, LineId).
// A link number is kept in the form of its type; an employee or supervisor link (types 3 and 4)
// of an activity with Remind on holds a reminder for the employee's user, counted in LinkCount,
// changed in the same transaction as the link. The link shows the party's name and, once one of
// them is used, copies of its activity's fields.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeActivityLinkObject;
class TTableGeActivity;

class TTableGeActivityLink : public TvqTable {
 public:
  // PERSISTENT: the party kinds of ActivityLinkType (value list 254).
  static constexpr int32_t kCustomerLink = 1;
  static constexpr int32_t kEmployeeLink = 3;
  static constexpr int32_t kSupervisorLink = 4;

  TTableGeActivityLink();
  // Unlinks from the master activity table.
  ~TTableGeActivityLink() override;
  GeActivityLinkObject* Obj() const { return fObj; }
  TvqField* LinkName() const { return fLinkName; }
  void Validate(StringList* warningMessage) override;

  // Shows the links of the activity the master scrolls to; null unlinks.
  void LinkMaster(TTableGeActivity* activities);
  TTableGeActivity* Master() const { return fMaster; }
  // Ranges the links on the master's activity, then runs the master's own after-scroll
  // handler. dataSet null: only the range.
  void AfterMasterScroll(TvqTable* dataSet);

  // The record filter: completed and open activities' links, and (with FilterOnPrivate) the
  // private activities of others than FilterOnUser hidden.
  bool ShowCompleted() const { return fShowCompleted; }
  void SetShowCompleted(bool value);
  bool ShowNotCompleted() const { return fShowNotCompleted; }
  void SetShowNotCompleted(bool value);
  bool FilterOnPrivate() const { return fFilterOnPrivate; }
  void SetFilterOnPrivate(bool value);
  const String& FilterOnUser() const { return fFilterOnUser; }
  void SetFilterOnUser(const String& value);

  // The user whose employee the number is; empty when none.
  String UserOfEmployee(const String& employee);

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeActivityLink"; }

 private:
  // The link's reminder for the employee's user of the activity: added (or counted once more),
  // or taken away (deleted at a count of 1, else counted once less).
  void AddLinkReminder(const String& linkNumber, int32_t activityId);
  void RemoveLinkReminder(const String& linkNumber, int32_t activityId);
  void StartActivityCopies();
  void CopyActivity();
  // A calculated copy of an activity field.
  TvqField& Copy(const char16_t* name) const;
  void UpdateRecordFilter();
  bool PassesRecordFilter();

  GeActivityLinkObject* fObj = nullptr;
  TvqField* fLinkName = nullptr;
  bool fRewriting = false;
  TTableGeActivity* fMaster = nullptr;
  NotifyEvent fMasterAfterScroll;
  bool fCopyActivity = false;
  bool fCopyLabels = false;
  bool fShowCompleted = true;
  bool fShowNotCompleted = true;
  bool fFilterOnPrivate = false;
  String fFilterOnUser;
};

// The link number in the form its type keeps: right-justified in 12 characters for the parties
// with number keys, left-trimmed for the others.
String ActivityLinkNumberForm(int32_t linkType, const String& number);

}  // namespace brennic
