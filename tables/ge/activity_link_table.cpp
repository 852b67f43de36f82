/*
 * Keeps the links between activities and parties such as customers, vendors and employees, and
 * keeps the activity reminders in step with them. A table of party kinds, chosen by link type,
 * drives the form of the number, the name shown and the existence test. Reads fill calculated
 * copies of the linked activity's fields, which the record filter then tests. Posting or deleting
 * an employee or supervisor link changes the reminder of that employee's user in the transaction
 * that writes the link. Under a master the table is ranged on the activity the master scrolls to,
 * until it is unlinked or destroyed.
 */
#include "tables/ge/activity_link_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/format.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/activity_tables.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"
#include "tables/ge/reminders_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Index 4 of the reminders: (ReminderType, UserId, LinkRecId); of the links: (ActivityID,
// ActivityLinkType, LinkNumber); index 6 of the links: (ActivityID, LineId).
constexpr int32_t kReminderByUser = 4;
constexpr int32_t kLinksByParty = 4;
constexpr int32_t kLinesByActivity = 6;
// PERSISTENT: the value lists of the priorities and the activity options.
constexpr int32_t kPriorityList = 256;
constexpr int32_t kOptionsList = 402;

// The types that carry reminders. Type 0, which InternalPost uses as the old type of a newly
// inserted link, is not among them, so an insert has nothing to take away.
bool IsEmployeeLink(int32_t type) {
  return type == TTableGeActivityLink::kEmployeeLink ||
         type == TTableGeActivityLink::kSupervisorLink;
}

// The party of each link type: its name, its existence test with the refusal, and whether its
// numbers are right-justified keys. Types without a row (0, 9 and above) name and check nothing
// and keep their number left-trimmed.
struct PartyKind {
  int32_t type;
  String (*name)(TvqDefaultDatabase&, const String&);
  // Validate passes this test a trimmed number, while name gets the number as the row holds it.
  bool (*exists)(TvqDefaultDatabase&, const String&);
  const char16_t* missing;
  int32_t missingId;
  bool rightJustified;
};

// Types 3 and 4 share the employee functions and the message but need a row each, since PartyOf
// matches the exact type. A new link type needs a row here to get a name, an existence test and a
// right-justified number.
const PartyKind kParties[] = {
    {1, [](TvqDefaultDatabase& c, const String& n) { return c.CustomerName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.CustomerExists(n, false); },
     u"Skuldunautur %s er ekki til.", 3021242, true},
    {2, [](TvqDefaultDatabase& c, const String& n) { return c.VendorName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.VendorExists(n, false); },
     u"Lánardrottinn er ekki til.", 3021243, true},
    {3, [](TvqDefaultDatabase& c, const String& n) { return c.EmployeeName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.GeEmployeeExists(n, false); },
     u"Starfsmaður %s er ekki til.", 3021244, true},
    {4, [](TvqDefaultDatabase& c, const String& n) { return c.EmployeeName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.GeEmployeeExists(n, false); },
     u"Starfsmaður %s er ekki til.", 3021244, true},
    {5, [](TvqDefaultDatabase& c, const String& n) { return c.EMBookingName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.EMBookingExists(n, false); },
     u"Bókun %s er ekki til.", 3021247, false},
    {6, [](TvqDefaultDatabase& c, const String& n) { return c.CRProspectName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.CRProspectExists(n, false); },
     u"Mögulegur viðskiptavinur %s er ekki til.", 3021245, true},
    {7, [](TvqDefaultDatabase& c, const String& n) { return c.DoSupporterName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.DoSupporterExists(n, false); },
     u"Supporter %s er ekki til.", 3021246, true},
    {8, [](TvqDefaultDatabase& c, const String& n) { return c.CRCampaignName(n); },
     [](TvqDefaultDatabase& c, const String& n) { return c.CRCampaignExists(n, false); },
     u"Herferð %s er ekki til.", 3021248, false},
};

// The result points into the static table, so it is not to be freed. It is null for a type without
// a row, which callers must test before using it.
const PartyKind* PartyOf(int32_t type) {
  for (const PartyKind& party : kParties) {
    if (party.type == type) return &party;
  }
  return nullptr;
}

// The link's copies of its activity's fields. source: the activity's field it copies and whose
// label it shows; none for the names, which are looked up from the copied ids.
struct ActivityCopy {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* source;
  int32_t comboKey = 0;
  // foNone leaves the field's own options as they are; DoCreateFields sets the others.
  TFieldOptions options = foNone;
  bool rightJustified = false;
};

// Each name is both the calculated field's name and the key given to Copy, so renaming a row here
// means changing the Copy calls too. The filter needs Completed, IsPrivate and
// ActivityRecordCreator; the looked-up names need TypeID and StatusID.
const ActivityCopy kActivityCopies[] = {
    {u"Name", ftString, 61, u"Name"},
    {u"StartTime", ftDateTime, 8, u"StartTime"},
    {u"EndTime", ftDateTime, 8, u"EndTime"},
    {u"TypeID", ftInteger, 4, u"TypeID", 0, foLookup},
    {u"StatusID", ftInteger, 4, u"StatusID", 0, foLookup},
    {u"TypeName", ftString, 31, nullptr},
    {u"StatusName", ftString, 31, nullptr},
    {u"Supervisor", ftString, 13, u"Supervisor", 0, foNone, true},
    {u"Founder", ftString, 13, u"Founder", 0, foNone, true},
    {u"Job", ftString, 13, u"Job"},
    {u"Priority", ftInteger, 4, u"Priority", kPriorityList, foNone},
    {u"Alarm", ftBoolean, 1, u"Alarm"},
    {u"IsPrivate", ftBoolean, 1, u"IsPrivate"},
    {u"ShowTimeAs", ftInteger, 4, u"ShowTimeAs", 0, foShowTimeAs},
    {u"Completed", ftBoolean, 1, u"Completed"},
    {u"EventType", ftInteger, 4, u"EventType"},
    {u"Options", ftInteger, 4, u"Options", kOptionsList, foNone},
    {u"LabelColor", ftInteger, 4, u"LabelColor", 0, foLabelColor},
    {u"ActivityRecordCreator", ftString, 21, u"RecordCreator"},
};

}  // namespace

// Width and precision are both 12: for type 1 "42" becomes ten spaces and "42", and a longer
// number is cut to 12 characters. Type 5 has a row but no number key, so "  42" becomes "42".
// Index 4 holds the number, so two spellings of one number would be two different keys.
String ActivityLinkNumberForm(int32_t linkType, const String& number) {
  const PartyKind* party = PartyOf(linkType);
  if (party != nullptr && party->rightJustified) return Format(u"%12.12s", {number});
  return TrimLeftControls(number);
}

TTableGeActivityLink::TTableGeActivityLink() {
  SetTableName(IdTableConsToFileName(IDTABLEGEACTIVITYLINK, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACTIVITYLINK);
  SetSeqNumberIndexNumber(kLinesByActivity);
}

// Without this the master would keep a pointer to this table and an after-scroll handler that
// calls into it.
TTableGeActivityLink::~TTableGeActivityLink() { LinkMaster(nullptr); }

void TTableGeActivityLink::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"LinkName", ge::Label(u"Nafn", 3021241), ftString, 31, nullptr, false, 0, 0);
  for (const ActivityCopy& copy : kActivityCopies) {
    // Stays empty for a copy with a source; CopyActivity sets that label later.
    String label;
    if (copy.source == nullptr) {
      // The String makes this a comparison of text; two char16_t pointers would compare addresses.
      label = copy.name == String(u"TypeName") ? ge::Label(u"Tegund", 3018269)
                                               : ge::Label(u"Staða", 3018270);
    }
    AddLookupField(copy.name, label, copy.type, copy.size, nullptr, false, copy.comboKey, 0);
  }
}

void TTableGeActivityLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->ActivityLinkType()->FieldOptions = foLookup;
  fLinkName = vqFieldByName(u"LinkName", true);
  for (const ActivityCopy& copy : kActivityCopies) {
    TvqField* field = vqFieldByName(copy.name, true);
    if (copy.options != foNone) field->FieldOptions = copy.options;
    field->StringRJust = copy.rightJustified;
    // Copying costs a lookup in the activity table for each row, so it starts when the first of
    // the copies is activated. The flag is not cleared again, even if the field is deactivated
    // later.
    field->OnActivate = [this](TvqField& f) {
      if (f.Active()) fCopyActivity = true;
    };
  }
}

void TTableGeActivityLink::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  // A line added under a master belongs to the activity the master stands on. Without a master,
  // ActivityID is left for the caller to set.
  if (fMaster != nullptr) {
    fObj->ActivityID()->SetAsInteger(fMaster->RecordId()->GetAsInteger());
  }
  fObj->ActivityLinkType()->SetAsInteger(kCustomerLink);
}

void TTableGeActivityLink::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fObj == nullptr || fRewriting) return;
  // The type matters as much as the number: changing type 1 to type 5 turns a right-justified "42"
  // back into a left-trimmed one.
  if (&field != fObj->LinkNumber() && &field != fObj->ActivityLinkType()) return;
  const String number = fObj->LinkNumber()->GetAsString();
  if (Trim(number).empty()) return;
  const String form = ActivityLinkNumberForm(fObj->ActivityLinkType()->GetAsInteger(), number);
  // A number already in its form is not written again, so the field is not changed without need.
  if (form == number) return;
  // Writing LinkNumber is itself a field change and can come back into this method; the flag stops
  // it there. It is reset on an exception too, or later numbers would no longer be brought into
  // form.
  fRewriting = true;
  try {
    fObj->LinkNumber()->SetAsString(form);
  } catch (...) {
    fRewriting = false;
    throw;
  }
  fRewriting = false;
}

void TTableGeActivityLink::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  if (fLinkName->Active()) {
    const PartyKind* party = PartyOf(fObj->ActivityLinkType()->GetAsInteger());
    // A type without a party row shows an empty name, not the name of the row read before.
    fLinkName->SetAsString(party ? party->name(*company, fObj->LinkNumber()->GetAsString())
                                 : String());
  }
  // Runs after the null test above, which CopyActivity relies on: it uses the company without
  // testing it.
  if (fCopyActivity) CopyActivity();
}

// The copies' labels are the activity table's own, known once that table is open.
void TTableGeActivityLink::CopyActivity() {
  TvqDefaultDatabase& company = *ge::CompanyOf(*this);
  TvqTable& activities = tables::GeActivityTable(company);
  // The labels are set once for the life of this table object, at the first row copied.
  if (!fCopyLabels) {
    fCopyLabels = true;
    for (const ActivityCopy& copy : kActivityCopies) {
      if (copy.source == nullptr) continue;
      Copy(copy.name).SetDisplayLabel(
          activities.vqFieldByName(copy.source)->DisplayLabel());
    }
  }
  activities.SetIndexNumber(0);
  // When the activity is not found the copies are left untouched.
  if (!activities.Findkey({Variant::Integer(fObj->ActivityID()->GetAsInteger())})) return;
  for (const ActivityCopy& copy : kActivityCopies) {
    if (copy.source == nullptr) continue;
    Copy(copy.name).SetAsVariant(activities.vqFieldByName(copy.source)->GetAsVariant());
  }
  // The names come last because they are looked up from the TypeID and StatusID that the loop has
  // just copied.
  Copy(u"TypeName").SetAsString(company.GeActivityTypeName(Copy(u"TypeID").GetAsInteger()));
  Copy(u"StatusName")
      .SetAsString(company.GeActivityStatusName(Copy(u"StatusID").GetAsInteger()));
}

TvqField& TTableGeActivityLink::Copy(const char16_t* name) const {
  return *vqFieldByName(name, true);
}

// --- master link ---

void TTableGeActivityLink::LinkMaster(TTableGeActivity* activities) {
  // Linking the current master again must do nothing: going on would unlink it and link it anew.
  if (activities == fMaster) return;
  if (fMaster != nullptr) {
    fMaster->LinkLinkDetail(nullptr);
    // Puts back the handler the master had before linking. A handler set on the master in the
    // meantime is lost here.
    fMaster->InternalAfterScroll = fMasterAfterScroll;
    fMaster = nullptr;
    fMasterAfterScroll = nullptr;
  }
  // A master holds one links table. If it already has one, this table stays unlinked and Master()
  // returns null, since the former link was undone above.
  if (activities == nullptr || activities->LinkedLinks() != nullptr) return;
  fMaster = activities;
  activities->LinkLinkDetail(this);
  // Saved before it is replaced: AfterMasterScroll runs it after ranging the links, and unlinking
  // restores it.
  fMasterAfterScroll = activities->InternalAfterScroll;
  activities->InternalAfterScroll = [this](TvqTable& dataSet) { AfterMasterScroll(&dataSet); };
}

void TTableGeActivityLink::AfterMasterScroll(TvqTable* dataSet) {
  if (fMaster == nullptr) return;
  SetIndexNumber(kLinesByActivity);
  // Index 6 begins with ActivityID, so the one-part key takes in the activity's lines in LineId
  // order. The index must be set before the range.
  SetRange({Variant::Integer(fMaster->RecordId()->GetAsInteger())});
  First();
  // The master's own handler runs last, so it finds the links already ranged on the new activity.
  if (dataSet != nullptr && fMasterAfterScroll) fMasterAfterScroll(*dataSet);
}

// --- record filter ---

void TTableGeActivityLink::SetShowCompleted(bool value) {
  fShowCompleted = value;
  UpdateRecordFilter();
}

void TTableGeActivityLink::SetShowNotCompleted(bool value) {
  fShowNotCompleted = value;
  UpdateRecordFilter();
}

void TTableGeActivityLink::SetFilterOnPrivate(bool value) {
  fFilterOnPrivate = value;
  UpdateRecordFilter();
}

void TTableGeActivityLink::SetFilterOnUser(const String& value) {
  fFilterOnUser = value;
  UpdateRecordFilter();
}

// With both kinds shown and no private filter every row passes: the reads stay unfiltered.
void TTableGeActivityLink::UpdateRecordFilter() {
  // FilterOnUser alone switches no filter on; it counts once FilterOnPrivate is set.
  const bool needed = !fShowCompleted || !fShowNotCompleted || fFilterOnPrivate;
  if (Active()) CheckBrowseMode();
  if (!needed) {
    OnFilterCalcRecord = nullptr;
  } else {
    // The filter reads the copies, which would stay unfilled if no copy field had been activated.
    fCopyActivity = true;
    OnFilterCalcRecord = [this](TvqTable&, bool& accept) { accept = PassesRecordFilter(); };
  }
  if (Active()) InvalidateActiveRecord();
}

bool TTableGeActivityLink::PassesRecordFilter() {
  const bool completed = Copy(u"Completed").GetAsBoolean();
  // A completed activity is judged by ShowCompleted and an open one by ShowNotCompleted; with both
  // off, no row passes.
  if (completed ? !fShowCompleted : !fShowNotCompleted) return false;
  // With the filter on for user "ANNA", a private activity created by "JON" is hidden while her
  // own and the public ones pass. An empty FilterOnUser hides nothing.
  return !(fFilterOnPrivate && Copy(u"IsPrivate").GetAsBoolean() && !fFilterOnUser.empty() &&
           fFilterOnUser != Copy(u"ActivityRecordCreator").GetAsString());
}

String TTableGeActivityLink::UserOfEmployee(const String& employee) {
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  return company != nullptr ? brennic::UserOfEmployee(*company, employee) : String();
}

// The party must exist, and be linked to the activity once: another line of the same activity,
// type and number is a second link (the line itself, edited unchanged, is not).
void TTableGeActivityLink::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  const int32_t type = fObj->ActivityLinkType()->GetAsInteger();
  const String number = fObj->LinkNumber()->GetAsString();
  const PartyKind* party = PartyOf(type);
  // Without a company, or for a type without a party row, the existence test is skipped; the test
  // for a second link still runs.
  if (company != nullptr && party != nullptr && !party->exists(*company, Trim(number))) {
    messages.Fail(party->missing, {Trim(number)}, party->missingId, nullptr);
  }
  // A second table object does the search, so this table keeps its record, index and range while
  // it is being edited.
  TTableGeActivityLink others;
  others.SetDatabase(Database());
  others.Open();
  others.SetIndexNumber(kLinksByParty);
  // The number is used as the row holds it, not trimmed: a trimmed "42" would not match the
  // right-justified key that is stored.
  const std::vector<Variant> key = {Variant::Integer(fObj->ActivityID()->GetAsInteger()),
                                    Variant::Integer(type), Variant::Str(number)};
  others.SetRange(key, key);
  for (others.First(); !others.Eof(); others.Next()) {
    // LineId tells the lines of one activity apart. One duplicate is enough for the message, so
    // the loop ends there.
    if (others.Obj()->LineId()->GetAsInteger() != fObj->LineId()->GetAsInteger()) {
      messages.Fail(u"Þessi tenging er þegar til.", 3021249, nullptr);
      break;
    }
  }
  // Raised at the end so that a missing party and a second link can be reported together.
  messages.RaiseIfAny();
}

// --- reminders ---

// A link whose activity is not there changes no reminder: there is no Remind to follow.
void TTableGeActivityLink::AddLinkReminder(const String& linkNumber, int32_t activityId) {
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  // Reminder rows are keyed by the trimmed user, so the search here and in RemoveLinkReminder must
  // trim as well. An employee without a user gets no reminder.
  const String user = Trim(UserOfEmployee(linkNumber));
  if (user.empty()) return;
  TvqTable& activities = tables::GeActivityTable(*company);
  activities.SetIndexNumber(0);
  if (!activities.Findkey({Variant::Integer(activityId)})) return;
  const bool remind = activities.vqFieldByName(u"Remind")->GetAsBoolean();
  const double remindTime = activities.vqFieldByName(u"RemindTime")->GetAsDateTime();
  TvqTable& reminders = tables::GeRemindersTable(*company);
  reminders.SetIndexNumber(kReminderByUser);
  const bool found = reminders.Findkey(
      {Variant::Integer(ge::kActivityReminder), Variant::Str(user), Variant::Integer(activityId)});
  // The activity has Remind off, so a reminder still stored for the user goes whatever its
  // LinkCount.
  if (found && !remind) {
    reminders.Delete();
    return;
  }
  if (!remind) return;
  try {
    if (found) {
      reminders.Edit();
      // One user has one reminder per activity however many links lead to it. A second link raises
      // LinkCount from 1 to 2, so taking one link away later does not end the reminder.
      reminders.vqFieldByName(u"LinkCount")
          ->SetAsInteger(reminders.vqFieldByName(u"LinkCount")->GetAsInteger() + 1);
    } else {
      reminders.Insert();
      reminders.vqFieldByName(u"UserId")->SetAsString(user);
      reminders.vqFieldByName(u"ReminderType")->SetAsInteger(ge::kActivityReminder);
      reminders.vqFieldByName(u"LinkRecId")->SetAsInteger(activityId);
      reminders.vqFieldByName(u"LinkCount")->SetAsInteger(1);
    }
    // Written for a found reminder too, which brings its time up to the activity's present
    // RemindTime.
    reminders.vqFieldByName(u"Remind")->SetAsBoolean(true);
    reminders.vqFieldByName(u"RemindTime")->SetAsDateTime(remindTime);
    reminders.Post();
  } catch (...) {
    // Ends the unfinished edit or insert so the reminders table is not left in that state, then
    // passes the error on to fail the transaction.
    if (reminders.State() != dsBrowse) reminders.Cancel();
    throw;
  }
}

void TTableGeActivityLink::RemoveLinkReminder(const String& linkNumber, int32_t activityId) {
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  const String user = Trim(UserOfEmployee(linkNumber));
  if (user.empty()) return;
  TvqTable& reminders = tables::GeRemindersTable(*company);
  reminders.SetIndexNumber(kReminderByUser);
  if (!reminders.Findkey({Variant::Integer(ge::kActivityReminder), Variant::Str(user),
                          Variant::Integer(activityId)})) {
    return;
  }
  TvqField* count = reminders.vqFieldByName(u"LinkCount");
  // The last link takes the reminder with it; a count of 0 or below is treated like 1. A count of
  // 3 goes to 2 below and the row stays.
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
  // These values stand for a new link: type 0 and an empty number take no reminder away.
  int32_t oldActivity = 0, oldType = 0;
  String oldNumber;
  if (State() == dsEdit) {
    // In this state the fields give the stored values instead of the edited ones. The state must
    // be restored on an exception too, or later reads would still see the old values.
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
    // Moving a link from type 3 to 1 removes the reminder here. From 3 to 4 with the same number,
    // this block adds first, raising the count from 1 to 2, and the removal below brings it back
    // to 1.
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
    // Also reached when the activity, type and number are unchanged: the old reminder is taken
    // away and the next step adds it again, so the count ends where it was.
    if (!removed && !Trim(oldNumber).empty() && IsEmployeeLink(oldType)) {
      RemoveLinkReminder(oldNumber, oldActivity);
    }
    // Skipped when the block above has already added the reminder; a second call would count one
    // link twice.
    if (!added && !Trim(number).empty() && IsEmployeeLink(type)) AddLinkReminder(number, activity);
    TvqTable::InternalPost();
  });
}

void TTableGeActivityLink::InternalDelete() {
  if (!IsEmployeeLink(fObj->ActivityLinkType()->GetAsInteger())) {
    TvqTable::InternalDelete();
    return;
  }
  // Read before the row is deleted, while the table still stands on it.
  const String number = fObj->LinkNumber()->GetAsString();
  const int32_t activity = fObj->ActivityID()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    RemoveLinkReminder(number, activity);
    TvqTable::InternalDelete();
  });
}

}  // namespace brennic
