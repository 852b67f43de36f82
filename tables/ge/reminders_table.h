// The users' reminders (GEREMIND.DAT), in the company folder: one row per user and linked
// record; index 2 begins with (ReminderType, LinkRecId), index 4 with (ReminderType, UserId,
// LinkRecId). The CRM activities keep theirs here (ReminderType 0).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TvqDefaultDatabase;

// The user whose Employee is the employee number (compared without blanks); empty when none.
String UserOfEmployee(TvqDefaultDatabase& company, const String& employee);

class TTableGeReminders : public TBoundTable<GeRemindersObject> {
 public:
  TTableGeReminders();

 protected:
  String PhysicalTableName() const override { return u"GEREMIND.DAT"; }
  String ClassName() const override { return u"_TTableGeReminders"; }
};

}  // namespace brennic
