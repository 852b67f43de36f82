// Links of activities to parties of other modules: GEACTLNK.DAT in the company folder, index 4
// on (ActivityID, ActivityLinkType, LinkNumber). A link number is kept in the form of its type;
// an employee or supervisor link (types 3 and 4) of an activity with Remind on holds a reminder
// for the employee's user, counted in LinkCount, changed in the same transaction as the link.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeActivityLinkObject;

class TTableGeActivityLink : public TvqTable {
 public:
  // PERSISTENT: the party kinds of ActivityLinkType (value list 254).
  static constexpr int32_t kCustomerLink = 1;
  static constexpr int32_t kEmployeeLink = 3;
  static constexpr int32_t kSupervisorLink = 4;

  TTableGeActivityLink();
  GeActivityLinkObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeActivityLink"; }

 private:
  // The link's reminder for the employee's user of the activity: added (or counted once more),
  // or taken away (deleted at a count of 1, else counted once less).
  void AddLinkReminder(const String& linkNumber, int32_t activityId);
  void RemoveLinkReminder(const String& linkNumber, int32_t activityId);

  GeActivityLinkObject* fObj = nullptr;
  bool fRewriting = false;
};

// The link number in the form its type keeps: right-justified in 12 characters for the parties
// with number keys, left-trimmed for the others.
String ActivityLinkNumberForm(int32_t linkType, const String& number);

}  // namespace brennic
