/*
 * Keeps the activities with their type, status, times and completion, and the reminders that
 * belong to them. Changing the status can set the completion percentage, and calculated fields
 * give names and minutes for display. Posting compares the stored Remind and RemindTime with the
 * edited ones and then creates, retimes or deletes reminder rows in the same transaction as the
 * activity. Reminders and links are reached through two table objects of its own, made at first
 * use. A links table can also attach itself as a detail, and is unlinked when this table is
 * destroyed.
 */
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/user_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/activity_link_table.h"
#include "tables/ge/activity_tables.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"
#include "tables/ge/reminders_table.h"

namespace brennic {
namespace {

// PERSISTENT: the platform's default-colour value, and the record id of the code tables' first
// system row ("0001").
constexpr int32_t kDefaultLabelColor = 536870912;
constexpr int32_t kFirstSystemRow = 1;
// The link types whose party is an employee (an employee, a supervisor).
constexpr int32_t kEmployeeLink = 3;
constexpr int32_t kSupervisorLink = 4;
// Index 2 of the reminders: (ReminderType, LinkRecId); index 4 of the links: (ActivityID,
// ActivityLinkType, LinkNumber); index 1 of the links: ActivityID.
constexpr int32_t kRemindersByRecord = 2;
constexpr int32_t kLinksByType = 4;
constexpr int32_t kLinksByActivity = 1;

// The next half hour of now: hh:30 while the minute is 30 or less, else the next full hour
// (midnight of the next day after 23:30).
TDateTime NextHalfHour(TDateTime now) {
  int hour = 0, minute = 0, second = 0, msec = 0;
  DecodeTime(now, hour, minute, second, msec);
  const TDateTime day = DateOf(now);
  // 10:12 gives 10:30 and 10:31 gives 11:00. At 23:31 hour + 1 would be 24, so the next day's
  // midnight is taken by adding one day instead.
  if (minute <= 30) return day + EncodeTime(hour, 30, 0, 0);
  return hour == 23 ? day + 1 : day + EncodeTime(hour + 1, 0, 0, 0);
}

// Makes the table at first use, keeps it in the caller's pointer and opens it again if it has been
// closed. Being private, it can be given an index and a range without moving a table that other
// code is reading.
template <class T>
T& OpenPrivate(T*& table, TvqDatabase* database) {
  if (table == nullptr) {
    // Held by unique_ptr until the database is set, so an exception there does not leak the table.
    auto made = std::make_unique<T>();
    made->SetDatabase(database);
    table = made.release();  // the database frees it should it go first
  }
  if (!table->Active()) table->Open();
  return *table;
}

}  // namespace

TTableGeActivity::TTableGeActivity() {
  SetTableName(IdTableConsToFileName(IDTABLEGEACTIVITY, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACTIVITY);
}

TTableGeActivity::~TTableGeActivity() {
  // The detail holds a pointer to this table and has replaced its scroll handler, so it must let
  // go while this table still exists.
  if (fLinkedLinks != nullptr) fLinkedLinks->LinkMaster(nullptr);
  // A database being destroyed frees the two private tables itself; deleting them here as well
  // would free them twice.
  if (Database() && Database()->Destroying()) return;
  delete fLinks;
  delete fReminders;
}

void TTableGeActivity::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"TypeName", ge::Label(u"Tegund", 3018264), ftString, 31, nullptr, false, 0, 0);
  AddLookupField(u"StatusName", ge::Label(u"Staða", 3018265), ftString, 31, nullptr, false, 0, 0);
  AddLookupField(u"HasLinks", ge::Label(u"Aðgerð tengd", 3018266), ftBoolean, 1, nullptr, false, 0,
                 0);
  AddLookupField(u"ReminderMinutesBeforeStart", ge::Label(u"Birta áminningu", 3028474), ftInteger,
                 4, nullptr, false, 0, 0);
  AddLookupField(u"DueTimeString", ge::Label(u"Byrjar eftir", 3028475), ftString, 255, nullptr,
                 false, 0, 0);
}

void TTableGeActivity::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fTypeName = vqFieldByName(u"TypeName", true);
  fStatusName = vqFieldByName(u"StatusName", true);
  fHasLinks = vqFieldByName(u"HasLinks", true);
  fReminderMinutes = vqFieldByName(u"ReminderMinutesBeforeStart", true);
  fDueTime = vqFieldByName(u"DueTimeString", true);
  fObj->TypeID()->FieldOptions = foLookup;
  fObj->StatusID()->FieldOptions = foLookup;
  fObj->ShowTimeAs()->FieldOptions = foShowTimeAs;
  fObj->LabelColor()->FieldOptions = foLabelColor;
  fObj->Supervisor()->StringRJust = true;
  fObj->Founder()->StringRJust = true;
  // The names and the completion read the stored fields they come from.
  for (TvqField* field : {fTypeName, fStatusName, fHasLinks, fObj->Completed()}) {
    // Activating a name activates the id it is looked up from, or DoOnCalcFields would read an id
    // that is not fetched. One handler serves the four fields, so it tests both names whichever
    // field called it.
    field->OnActivate = [this](TvqField& f) {
      if (!f.Active()) return;
      if (fStatusName->Active() && !fObj->StatusID()->Active()) fObj->StatusID()->SetActive(true);
      if (fTypeName->Active() && !fObj->TypeID()->Active()) fObj->TypeID()->SetActive(true);
    };
  }
}

void TTableGeActivity::SetShowCompleted(bool value) {
  fShowCompleted = value;
  UpdateRecordFilter();
}

void TTableGeActivity::SetShowNotCompleted(bool value) {
  fShowNotCompleted = value;
  UpdateRecordFilter();
}

// With both kinds shown every row passes: the reads stay unfiltered.
void TTableGeActivity::UpdateRecordFilter() {
  if (fShowCompleted && fShowNotCompleted) {
    SetOnFilterRecord(nullptr);
    return;
  }
  // The filter reads Completed for each row, so the field must be active before the filter is set.
  if (!fObj->Completed()->Active()) fObj->Completed()->SetActive(true);
  SetOnFilterRecord([this](DataSetCore&, bool& accept) {
    const bool completed = fObj->Completed()->GetAsBoolean();
    // For a completed row this comes down to ShowCompleted, for an open one to ShowNotCompleted.
    // With both off, no row passes.
    accept = (fShowCompleted || !completed) && (fShowNotCompleted || completed);
  });
}

String TTableGeActivity::UserOfEmployee(const String& employee) {
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  return company != nullptr ? brennic::UserOfEmployee(*company, employee) : String();
}

// The inherited defaults are not taken: a new activity starts from these alone.
void TTableGeActivity::DoOnNewRecord() {
  // Set as the code's text, not as a record id; the first system row has the id 1, which
  // DoFieldChange tests for.
  fObj->TypeID()->SetAsString(u"0001");
  fObj->StatusID()->SetAsString(u"0001");
  fObj->LabelColor()->SetAsInteger(kDefaultLabelColor);
  const TDateTime start = NextHalfHour(CurrentClock().NowLocal());
  fObj->StartTime()->SetAsDateTime(start);
  // An activity lasts one hour by default: a start of 10:30 gives an end of 11:30.
  fObj->EndTime()->SetAsDateTime(start + EncodeTime(1, 0, 0, 0));
}

void TTableGeActivity::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fObj == nullptr) return;
  if (&field == fObj->CompletePercent()) {
    const int32_t percent = field.GetAsInteger();
    if (percent < 0 || percent > 100) {
      throw Exception(ge::Label(u"Klárað verður að vera milli 0 og 100", 3028473));
    }
    return;
  }
  if (&field != fObj->StatusID()) return;
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  const int32_t status = field.GetAsInteger();
  // A status that counts as complete sets 100 and the first system status sets 0. Another status
  // leaves the percentage as the user entered it, so going from complete to such a status keeps
  // 100.
  if (company->IsGeActivityStatusComplete(status)) {
    fObj->CompletePercent()->SetAsInteger(100);
  } else if (status == kFirstSystemRow) {
    fObj->CompletePercent()->SetAsInteger(0);
  }
}

void TTableGeActivity::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company != nullptr && fTypeName->Active()) {
    fTypeName->SetAsString(company->GeActivityTypeName(fObj->TypeID()->GetAsInteger()));
  }
  if (company != nullptr && fStatusName->Active()) {
    fStatusName->SetAsString(company->GeActivityStatusName(fObj->StatusID()->GetAsInteger()));
  }
  if (company != nullptr && fHasLinks->Active()) {
    TvqTable& links = tables::GeActivityLinkTable(*company);
    links.SetIndexNumber(kLinksByActivity);
    // The key found on index 1 is enough to know that at least one link exists; the links are not
    // counted.
    fHasLinks->SetAsBoolean(links.Findkey({Variant::Integer(RecordId()->GetAsInteger())}));
  }
  const TDateTime start = fObj->StartTime()->GetAsDateTime();
  if (fReminderMinutes->Active()) {
    // Dates are counted in days, so 1440 turns the difference into minutes. Rounding is needed
    // because a quarter of an hour is not exact in binary and could come out just below 15, which
    // a plain cast would make 14.
    const double minutes = (start - fObj->RemindTime()->GetAsDateTime()) * 1440.0;
    fReminderMinutes->SetAsInteger(static_cast<int32_t>(std::nearbyint(minutes)));
  }
  if (fDueTime->Active()) {
    // Cut toward zero, unlike the reminder above: 29.8 minutes shows as 29. An activity already
    // begun gives a negative number. The value depends on the clock at the time the row is
    // calculated.
    const double minutes = (start - CurrentClock().NowLocal()) * 1440.0;
    fDueTime->SetAsString(FormatCatalogMessage(
        u"eftir %s mínutur", {IntToStr(static_cast<int64_t>(std::trunc(minutes)))}, 3028789));
  }
}

// --- reminders ---

TTableGeReminders& TTableGeActivity::Reminders() {
  TTableGeReminders& reminders = OpenPrivate(fReminders, Database());
  // Set at each call, since the walks below range on (ReminderType, LinkRecId) and need index 2.
  reminders.SetIndexNumber(kRemindersByRecord);
  return reminders;
}

TTableGeActivityLink& TTableGeActivity::Links() {
  TTableGeActivityLink& links = OpenPrivate(fLinks, Database());
  links.SetIndexNumber(kLinksByType);
  return links;
}

// The stored row's Remind and RemindTime; a new row had no reminder before.
TTableGeActivity::StoredReminder TTableGeActivity::OldReminder() {
  if (State() != dsEdit) return {};
  // Reads the stored values through the same fields. The state is restored on both ways out, or
  // the post would go on with the old values.
  const TDataSetState saved = SetTempState(dsOldValue);
  StoredReminder old;
  try {
    old = {fObj->Remind()->GetAsBoolean(), fObj->RemindTime()->GetAsDateTime()};
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return old;
}

void TTableGeActivity::CreateReminders() {
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  TTableGeReminders& reminders = Reminders();
  TTableGeActivityLink& links = Links();
  const int32_t activity = RecordId()->GetAsInteger();
  const double remindTime = fObj->RemindTime()->GetAsDateTime();
  // Adds one reminder for the employee's user. A blank number, or an employee without a user, is
  // passed over, so an activity can have Remind on and no reminder rows.
  auto addFor = [&](const String& employee) {
    if (Trim(employee).empty()) return;
    const String user = UserOfEmployee(employee);
    if (user.empty()) return;
    reminders.Insert();
    reminders.Obj()->UserId()->SetAsString(Trim(user));
    reminders.Obj()->ReminderType()->SetAsInteger(ge::kActivityReminder);
    reminders.Obj()->LinkRecId()->SetAsInteger(activity);
    reminders.Obj()->Remind()->SetAsBoolean(true);
    reminders.Obj()->RemindTime()->SetAsDateTime(remindTime);
    reminders.Obj()->LinkCount()->SetAsInteger(1);
    reminders.Post();
  };
  RunInTransaction(*Database(), [&] {
    try {
      addFor(fObj->Supervisor()->GetAsString());
      addFor(fObj->Founder()->GetAsString());
      // Index 4 orders links by activity and then type, so the range from type 3 to type 4 takes
      // in the employee and supervisor links and leaves out customers and the other parties.
      links.SetRange({Variant::Integer(activity), Variant::Integer(kEmployeeLink)},
                     {Variant::Integer(activity), Variant::Integer(kSupervisorLink)});
      RangeWalk walk(links);
      for (links.First(); !links.Eof(); links.Next()) {
        addFor(links.vqFieldByName(u"LinkNumber")->GetAsString());
      }
    } catch (...) {
      // An insert that failed halfway is cancelled so that the reminders table can be used again;
      // the error still goes on to the transaction.
      if (reminders.State() == dsInsert) reminders.Cancel();
      throw;
    }
  });
}

void TTableGeActivity::RetimeReminders() {
  TTableGeReminders& reminders = Reminders();
  const int32_t activity = RecordId()->GetAsInteger();
  const double remindTime = fObj->RemindTime()->GetAsDateTime();
  RunInTransaction(*Database(), [&] {
    reminders.SetRange({Variant::Integer(ge::kActivityReminder), Variant::Integer(activity)},
                       {Variant::Integer(ge::kActivityReminder), Variant::Integer(activity)});
    RangeWalk walk(reminders);
    // RemindTime is not part of index 2, so posting a row does not move it within the range being
    // walked.
    for (reminders.First(); !reminders.Eof(); reminders.Next()) {
      reminders.Edit();
      reminders.Obj()->RemindTime()->SetAsDateTime(remindTime);
      reminders.Post();
    }
  });
}

void TTableGeActivity::DeleteReminders() {
  TTableGeReminders& reminders = Reminders();
  const int32_t activity = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    reminders.SetRange({Variant::Integer(ge::kActivityReminder), Variant::Integer(activity)},
                       {Variant::Integer(ge::kActivityReminder), Variant::Integer(activity)});
    RangeWalk walk(reminders);
    // No Next here: a delete leaves the table on the following row, and stepping on would skip
    // every second reminder.
    for (reminders.First(); !reminders.Eof();) reminders.Delete();
  });
}

void TTableGeActivity::DoBeforePost() {
  TvqTable::DoBeforePost();
  // DoFieldChange tests the percentage as it is entered; this tests the value about to be written,
  // whichever way it was set.
  const int32_t percent = fObj->CompletePercent()->GetAsInteger();
  if (percent < 0 || percent > 100) {
    throw Exception(ge::Label(u"Klárað verður að vera milli 0 og 100", 3028473));
  }
}

// The reminders change with the row's own write, in one transaction: a new row's reminders
// need the record id its insert gives it.
void TTableGeActivity::InternalPost() {
  // Must be read before the post, while the table is still in edit state; afterwards the stored
  // values are the new ones.
  const StoredReminder old = OldReminder();
  const bool wasOn = old.remind;
  const bool isOn = fObj->Remind()->GetAsBoolean();
  const bool retimed = old.remindTime != fObj->RemindTime()->GetAsDateTime();
  // With Remind off before and after there is no reminder to change, so the row is written alone.
  if (!wasOn && !isOn) {
    TvqTable::InternalPost();
    return;
  }
  RunInTransaction(*Database(), [&] {
    TvqTable::InternalPost();
    // On to off deletes, off to on creates. With Remind on both times, a change from 09:00 to
    // 09:15 retimes the rows and keeps their LinkCount; an unchanged time leaves them alone.
    if (wasOn && !isOn) {
      DeleteReminders();
    } else if (!wasOn) {
      CreateReminders();
    } else if (retimed) {
      RetimeReminders();
    }
  });
}

void TTableGeActivity::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    // The reminders go first because DeleteReminders reads the record id from the current row,
    // which is gone once the activity is deleted.
    DeleteReminders();
    TvqTable::InternalDelete();
  });
}

}  // namespace brennic
