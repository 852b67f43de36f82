#include "tables/ge/activity_link_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/text_helpers.h"
#include "platform/format.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/reminders_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kActivityReminder = 0;
// Index 4 of the reminders: (ReminderType, UserId, LinkRecId); of the links: (ActivityID,
// ActivityLinkType, LinkNumber).
constexpr int32_t kReminderByUser = 4;
constexpr int32_t kLinksByParty = 4;

bool IsEmployeeLink(int32_t type) {
  return type == TTableGeActivityLink::kEmployeeLink ||
         type == TTableGeActivityLink::kSupervisorLink;
}

// The parties whose numbers are right-justified keys.
bool RightJustified(int32_t type) {
  switch (type) {
    case 1: case 2: case 3: case 4: case 6: case 7:
      return true;
    default:
      return false;
  }
}

TvqDefaultDatabase* CompanyOf(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// The party of the link must exist; the kinds whose look-ups this program does not have yet
// are not checked.
void CheckPartyExists(TvqDefaultDatabase& company, int32_t type, const String& number,
                      TValidationMessages& messages) {
  switch (type) {
    case 1:
      if (!company.CustomerExists(number, false)) {
        messages.Fail(u"Skuldunautur %s er ekki til.", {number}, 3021242, nullptr);
      }
      return;
    case 2:
      if (!company.VendorExists(number, false)) {
        messages.Fail(u"Lánardrottinn er ekki til.", {number}, 3021243, nullptr);
      }
      return;
    case 3:
    case 4:
      if (!company.GeEmployeeExists(number, false)) {
        messages.Fail(u"Starfsmaður %s er ekki til.", {number}, 3021244, nullptr);
      }
      return;
    default:
      return;
  }
}

}  // namespace

String ActivityLinkNumberForm(int32_t linkType, const String& number) {
  if (RightJustified(linkType)) return Format(u"%12.12s", {number});
  return TrimLeftControls(number);
}

TTableGeActivityLink::TTableGeActivityLink() {
  SetTableName(u"GEACTLNK.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACTIVITYLINK);
}

void TTableGeActivityLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->ActivityLinkType()->FieldOptions = foLookup;
}

void TTableGeActivityLink::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  fObj->ActivityLinkType()->SetAsInteger(kCustomerLink);
}

void TTableGeActivityLink::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fObj == nullptr || fRewriting) return;
  if (&field != fObj->LinkNumber() && &field != fObj->ActivityLinkType()) return;
  const String number = fObj->LinkNumber()->GetAsString();
  if (Trim(number).empty()) return;
  const String form = ActivityLinkNumberForm(fObj->ActivityLinkType()->GetAsInteger(), number);
  if (form == number) return;
  fRewriting = true;
  try {
    fObj->LinkNumber()->SetAsString(form);
  } catch (...) {
    fRewriting = false;
    throw;
  }
  fRewriting = false;
}

// Another row of the same activity, type and number is a second link to the same party (the
// row itself, edited unchanged, is not).
void TTableGeActivityLink::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase* company = CompanyOf(*this);
  const int32_t type = fObj->ActivityLinkType()->GetAsInteger();
  const String number = fObj->LinkNumber()->GetAsString();
  if (company != nullptr) CheckPartyExists(*company, type, Trim(number), messages);
  TTableGeActivityLink others;
  others.SetDatabase(Database());
  others.Open();
  others.SetIndexNumber(kLinksByParty);
  const std::vector<Variant> key = {Variant::Integer(fObj->ActivityID()->GetAsInteger()),
                                    Variant::Integer(type), Variant::Str(number)};
  others.SetRange(key, key);
  for (others.First(); !others.Eof(); others.Next()) {
    if (others.RecordId()->GetAsInteger() != RecordId()->GetAsInteger()) {
      messages.Fail(u"Þessi tenging er þegar til.", 3021249, nullptr);
      break;
    }
  }
  messages.RaiseIfAny();
}

// --- reminders ---

// A link whose activity is not there changes no reminder: there is no Remind to follow.
void TTableGeActivityLink::AddLinkReminder(const String& linkNumber, int32_t activityId) {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  const String user = Trim(UserOfEmployee(*company, linkNumber));
  if (user.empty()) return;
  TvqTable& activities = tables::GeActivityTable(*company);
  activities.SetIndexNumber(0);
  if (!activities.Findkey({Variant::Integer(activityId)})) return;
  const bool remind = activities.vqFieldByName(u"Remind")->GetAsBoolean();
  const double remindTime = activities.vqFieldByName(u"RemindTime")->GetAsDateTime();
  TvqTable& reminders = tables::GeRemindersTable(*company);
  reminders.SetIndexNumber(kReminderByUser);
  const bool found = reminders.Findkey({Variant::Integer(kActivityReminder), Variant::Str(user),
                                        Variant::Integer(activityId)});
  if (found && !remind) {
    reminders.Delete();
    return;
  }
  if (!remind) return;
  try {
    if (found) {
      reminders.Edit();
      reminders.vqFieldByName(u"LinkCount")
          ->SetAsInteger(reminders.vqFieldByName(u"LinkCount")->GetAsInteger() + 1);
    } else {
      reminders.Insert();
      reminders.vqFieldByName(u"UserId")->SetAsString(user);
      reminders.vqFieldByName(u"ReminderType")->SetAsInteger(kActivityReminder);
      reminders.vqFieldByName(u"LinkRecId")->SetAsInteger(activityId);
      reminders.vqFieldByName(u"LinkCount")->SetAsInteger(1);
    }
    reminders.vqFieldByName(u"Remind")->SetAsBoolean(true);
    reminders.vqFieldByName(u"RemindTime")->SetAsDateTime(remindTime);
    reminders.Post();
  } catch (...) {
    if (reminders.State() != dsBrowse) reminders.Cancel();
    throw;
  }
}

void TTableGeActivityLink::RemoveLinkReminder(const String& linkNumber, int32_t activityId) {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  const String user = Trim(UserOfEmployee(*company, linkNumber));
  if (user.empty()) return;
  TvqTable& reminders = tables::GeRemindersTable(*company);
  reminders.SetIndexNumber(kReminderByUser);
  if (!reminders.Findkey({Variant::Integer(kActivityReminder), Variant::Str(user),
                          Variant::Integer(activityId)})) {
    return;
  }
  TvqField* count = reminders.vqFieldByName(u"LinkCount");
  if (count->GetAsInteger() <= 1) {
    reminders.Delete();
    return;
  }
  try {
    reminders.Edit();
    count->SetAsInteger(count->GetAsInteger() - 1);
    reminders.Post();
  } catch (...) {
    if (reminders.State() != dsBrowse) reminders.Cancel();
    throw;
  }
}

// The reminder changes and the link's own write are one transaction: a failing reminder write
// leaves the link unposted. A link whose old number's reminder was taken away for a change of
// activity or type is not taken away a second time.
void TTableGeActivityLink::InternalPost() {
  int32_t oldActivity = 0, oldType = 0;
  String oldNumber;
  if (State() == dsEdit) {
    const TDataSetState saved = SetTempState(dsOldValue);
    try {
      oldActivity = fObj->ActivityID()->GetAsInteger();
      oldType = fObj->ActivityLinkType()->GetAsInteger();
      oldNumber = fObj->LinkNumber()->GetAsString();
    } catch (...) {
      RestoreState(saved);
      throw;
    }
    RestoreState(saved);
  }
  const int32_t activity = fObj->ActivityID()->GetAsInteger();
  const int32_t type = fObj->ActivityLinkType()->GetAsInteger();
  const String number = fObj->LinkNumber()->GetAsString();
  RunInTransaction(*Database(), [&] {
    bool added = false, removed = false;
    if (oldActivity != activity || oldType != type) {
      if (IsEmployeeLink(oldType) && !IsEmployeeLink(type)) {
        RemoveLinkReminder(oldNumber, oldActivity);
        removed = true;
      }
      if (IsEmployeeLink(type)) {
        AddLinkReminder(number, activity);
        added = true;
      }
    }
    if (!removed && !Trim(oldNumber).empty() && IsEmployeeLink(oldType)) {
      RemoveLinkReminder(oldNumber, oldActivity);
    }
    if (!added && !Trim(number).empty() && IsEmployeeLink(type)) AddLinkReminder(number, activity);
    TvqTable::InternalPost();
  });
}

void TTableGeActivityLink::InternalDelete() {
  if (!IsEmployeeLink(fObj->ActivityLinkType()->GetAsInteger())) {
    TvqTable::InternalDelete();
    return;
  }
  const String number = fObj->LinkNumber()->GetAsString();
  const int32_t activity = fObj->ActivityID()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    RemoveLinkReminder(number, activity);
    TvqTable::InternalDelete();
  });
}

}  // namespace brennic
