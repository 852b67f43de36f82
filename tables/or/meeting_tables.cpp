/*
 * Gives meetings, their application lines and their attendees their calculated fields, checks and
 * write rules. A head takes its number from a series when the row is started; posting it carries a
 * changed obsolete flag to its lines and writes the changed memos in one transaction. A line finds
 * its application in a membership table it holds itself and fills its calculated fields from that
 * row and from company tables. Attendees follow a linked head and show only that head's rows.
 * Company tables are read right after the existence check on them, and that order has to stay.
 */
#include "tables/or/meeting_tables.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/company_table_setup.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/membership_tables.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: the meetings' number series and memo kinds, the kinds of rows they name.
constexpr int32_t kMeetingNumberSeries = 83;
constexpr int32_t kMeetingMemoPage = 0;
constexpr int32_t kMeetingMemoAction = 1;
constexpr int32_t kMeetingApplicationMemo = 100;
constexpr int32_t kMeetingViewMembers = 10569;
constexpr int32_t kMeetingReasonGroup = 28;
constexpr int32_t kMeetingPersonType = 20;
constexpr int32_t kMeetingStatusList = 1038;
constexpr int32_t kMeetingStatusHandled = 5;
constexpr int32_t kMeetingTimeDataType = 1036, kMeetingBooleanDataType = 1023;
// Index numbers, not ids. The line and person indexes serve both the range on one head and the
// sequence numbering set in the constructors, so a change here affects both.
constexpr int32_t kMeetingLinesByHead = 0, kMeetingApplicationsByNumber = 8, kMeetingPersonsByHead = 0;
// The StatusAfter values whose line counts as notified when the meeting's obsolete flag changes.
// No status of list 1038 takes them, so no notice is ever marked: kept as the data has it until
// the wanted statuses are known.
constexpr int32_t kNotifiedStatusFrom = -6, kNotifiedStatusTo = -4;

// A missing or inactive field is passed over, so callers can offer a value without testing first.
// The bool overload below keeps the same rule.
void MeetingSetIfActive(TvqField* field, const String& value) {
  if (field != nullptr && field->Active()) field->SetAsString(value);
}
void MeetingSetIfActive(TvqField* field, bool value) {
  if (field != nullptr && field->Active()) field->SetAsBoolean(value);
}

TvqField* MeetingCalcField(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name, true);
}

}  // namespace

// --- meeting heads ---

TTableORMeetingHead::TTableORMeetingHead()
    : fMemos({{u"HeadMemoText", u"Dagskrá", 3044157, 100, false},
              {u"OtherIssuesMemo", u"Önnur mál", 3044158, 101, false},
              {u"SendEmailToMemo", u"Fundarboð: ", 3044159, 102, true}}) {
  SetUpCompanyTable(*this, IDTABLEORMEETINGHEAD);
}

// CarryObsoleteToLines fills fObsoleteLines; the head owns that table until it is freed here.
TTableORMeetingHead::~TTableORMeetingHead() { crm::FreeOwned(fObsoleteLines, Database()); }

// The line class is found by its registered name, so the text has to stay the same as the name the
// line table is registered under.
const TableClassInfo* TTableORMeetingHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableORMeetingLine");
}

void TTableORMeetingHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  fMemos.AddCalcFields(*this);
  AddLookupField(u"BeenHandled", String(), ftBoolean, 0, nullptr, false, 0, 0);
}

void TTableORMeetingHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  ORMeetingHeadObject& row = *fObj;
  row.Moderator()->Viewid = kMeetingViewMembers;
  row.Color()->FieldOptions = foColorCombox;
  // Tala1 to Tala3 are plain number fields put to use here: the labels and data types make them
  // the start time, the closing time and the invitation-sent flag.
  const struct {
    TvqField* field;
    const char16_t* label;
    int32_t labelId;
    int32_t dataType;
  } shown[] = {{row.Tala1(), u"Fundur hefst", 3043669, kMeetingTimeDataType},
               {row.Tala2(), u"Fundi slitið", 3043670, kMeetingTimeDataType},
               {row.Tala3(), u"Fundarboð sent", 3047600, kMeetingBooleanDataType}};
  for (const auto& number : shown) {
    number.field->SetDisplayLabel(FormatCatalogMessage(number.label, {}, number.labelId));
    number.field->SetInternalDataType(number.dataType);
  }
  // The memo fields and BeenHandled are added in DoCreateCalcFields and only looked up here, under
  // the same names.
  fMemos.FindFields(*this);
  fBeenHandled = vqFieldByName(u"BeenHandled", true);
}

void TTableORMeetingHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  const int32_t recordId = RecordId()->GetAsInteger();
  // A memo is addressed by table id, the head's record id, the field's own misc id and the page.
  // InternalPost builds the same address, so both must change together or saved texts are no
  // longer found.
  fMemos.Load(DefaultDatabase(*this), [&](size_t field) {
    return TMemoPlace{IDTABLEORMEETINGHEAD, recordId, fMemos.MiscId(field), kMeetingMemoPage};
  });
  // Both conditions are needed: a meeting with Tala5 at 3 that is not yet obsolete shows as not
  // handled.
  MeetingSetIfActive(fBeenHandled,
              fObj->Tala5()->GetAsFloat() != 0 && fObj->Obsolete()->GetAsBoolean());
}

void TTableORMeetingHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  // The series moves on now: a cancelled meeting keeps the number it took.
  fObj->MeetingNumber()->SetAsInteger(DefaultDatabase(*this).GetNextGeNumbers(kMeetingNumberSeries));
}

// A meeting can go only if it holds the last number of the series and has no lines. With the
// series at 12, meeting 12 may be deleted and meeting 11 may not. When both rules are broken,
// errorText carries both messages, one per line.
bool TTableORMeetingHead::CanDelete(String& errorText) {
  errorText.clear();
  const bool newest = fObj->MeetingNumber()->GetAsInteger() ==
                      DefaultDatabase(*this).GetGeNumbers(kMeetingNumberSeries);
  const bool hasLines = fObj->LineCounter()->GetAsInteger() != 0;
  if (!newest) errorText = FormatCatalogMessage(u"Einungis hægt að eyða út nýjasta fundinum", {}, 3047599);
  if (hasLines) {
    if (!errorText.empty()) errorText += u"\n";
    errorText += FormatCatalogMessage(u"Fundur er með umsóknir til skoðunar.", {}, 3046024);
  }
  return newest && !hasLines;
}

void TTableORMeetingHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Taken before the delete, while the row is still the current one.
  const int32_t number = fObj->MeetingNumber()->GetAsInteger();
  RunInTransaction(*Database(), [&] { BaseHeadTable::InternalDelete(); });
  // Given back only once the delete holds, so that a rolled-back delete keeps its number.
  if (company.GetGeNumbers(kMeetingNumberSeries) == number) {
    // Reached only if the series still stands at the deleted number: deleting meeting 12 sets it
    // back to 11, so the next meeting is 12 again. If another meeting has taken 13 by now, the
    // series is left alone and 12 stays a gap.
    company.SetGeNumbers(kMeetingNumberSeries, number - 1);
  }
}

// Works in two stages: first it collects the changed memos and finds out whether the obsolete flag
// differs from the stored one, then it writes lines, head and memos in a single transaction. A
// failure in any of the three undoes the others.
void TTableORMeetingHead::InternalPost() {
  // The write reads the row back into the buffer: what changed is taken before it.
  std::vector<TChangedMemoText> memos = fMemos.Changed();
  const bool obsolete = fObj->Obsolete()->GetAsBoolean();
  bool obsoleteChanged = false;
  if (State() == dsEdit) {
    // While the table is in dsOldValue the same field gives the value from before the edit; stored
    // false against an edited true counts as a change. The guard restores the state at the end of
    // this block, also on an exception, so the write below runs in the normal edit state. A new
    // head skips this, and its flag counts as unchanged.
    const TDataSetState saved = SetTempState(dsOldValue);
    RestoreOnExit restore([this, saved] { RestoreState(saved); });
    obsoleteChanged = fObj->Obsolete()->GetAsBoolean() != obsolete;
  }
  // Written in the order other issues, agenda, invitation.
  std::stable_partition(memos.begin(), memos.end(),
                        [](const TChangedMemoText& memo) { return memo.field == kOtherIssues; });
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    if (obsoleteChanged) CarryObsoleteToLines(obsolete);
    BaseHeadTable::InternalPost();
    // Read after the head is written, so the memos are filed under the id the row was stored with.
    const int32_t recordId = RecordId()->GetAsInteger();
    fMemos.Write(company, memos, kMeetingMemoAction, Database(), [&](size_t field) {
      return TMemoPlace{IDTABLEORMEETINGHEAD, recordId, fMemos.MiscId(field), kMeetingMemoPage};
    });
  });
}

// Copies the flag to each line of this head. It runs inside the transaction opened by InternalPost
// and must stay there, or lines and head could end up with different flags.
void TTableORMeetingHead::CarryObsoleteToLines(bool obsolete) {
  TTableORMeetingLine& lines = *OpenTableForDatabase(Database(), fObsoleteLines, false);
  const Variant head = Variant::Integer(RecordId()->GetAsInteger());
  lines.SetIndexNumber(kMeetingLinesByHead);
  // Equal lower and upper bounds limit the walk to the lines of this head.
  lines.SetRange({head}, {head});
  // The table is kept in fObsoleteLines for later posts, so the range is lifted even when a line
  // fails to post.
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  for (lines.First(); !lines.Eof(); lines.Next()) {
    ORMeetingLineObject& line = *lines.Obj();
    lines.Edit();
    line.HeadObsolete()->SetAsBoolean(obsolete);
    const int32_t status = line.StatusAfter()->GetAsInteger();
    if (status >= kNotifiedStatusFrom && status <= kNotifiedStatusTo) {
      line.NotificationSent()->SetAsBoolean(true);
    }
    lines.Post();
  }
}

// --- meeting lines ---

namespace {

// One row per calculated field of a line. The look-up methods find the fields by these names, so
// renaming one here means renaming it there too. Size matters for the text fields and is 0 for
// dates and flags.
struct MeetingLineCalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
};
constexpr MeetingLineCalcField kMeetingLineCalcFields[] = {
    {u"ApplicantName", ftString, 31, u"Umsækjandi", 3043674},
    {u"ApplicantSSnumber", ftString, 11, u"Kennitala", 3043675},
    {u"JobTitleApplication", ftBoolean, 0, u"Umsókn um starfsheiti", 3043676},
    {u"ApplicationType", ftString, 9, u"Tegund umsóknar", 3046036},
    {u"JobTitleName", ftString, 61, u"Starfsheiti", 3043678},
    {u"DateFrom", ftDate, 0, u"Dags. umsóknar", 3043679},
    {u"ApplicationOpenInMeeting", ftString, 51, u"Umsókn opin í öðrum fundi", 3043846},
    {u"ReasonDescription", ftString, 31, u"Ástæðu lýsing", 3045782},
    {u"MemoText", ftString, 2001, u"Minnisbók umsóknar", 3047601},
    {u"ApplicationHandled", ftBoolean, 0, u"Umsókn afgreidd", 3047602},
};

}  // namespace

TTableORMeetingLine::TTableORMeetingLine() {
  SetUpCompanyTable(*this, IDTABLEORMEETINGLINE);
  SetSeqNumberIndexNumber(kMeetingLinesByHead);
}

TTableORMeetingLine::~TTableORMeetingLine() { crm::FreeOwned(fApplications, Database()); }

// Null until DoCreateFields has opened the application table. The object belongs to that table and
// shows whichever row it stands on, which LookupApplication moves for each line; callers should
// not keep it across rows.
ORMembershipPeriodObject* TTableORMeetingLine::ApplicationObj() const {
  return fApplications != nullptr ? fApplications->Obj() : nullptr;
}

// The cast relies on the master being looked up by the head's own class name. The result can be
// null when the line has no such master, and Validate allows for that.
TTableORMeetingHead* TTableORMeetingLine::HeadTable() {
  return static_cast<TTableORMeetingHead*>(
      GetMaster(*FindTableClassByName(u"_TTableORMeetingHead")));
}

void TTableORMeetingLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  for (const MeetingLineCalcField& field : kMeetingLineCalcFields) {
    AddLookupField(field.name, FormatCatalogMessage(field.label, {}, field.labelId), field.type,
                   field.size, nullptr, false, 0, 0);
  }
}

void TTableORMeetingLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  ORMeetingLineObject& row = *fObj;
  row.HeadObsolete()->SetDisplayLabel(FormatCatalogMessage(u"Fundur liðinn", {}, 3043682));
  row.NotificationSent()->SetDisplayLabel(FormatCatalogMessage(u"Bréf sent", {}, 3047603));
  HideField(row.ManagedBy());
  row.Member()->Viewid = kMeetingViewMembers;
  row.ApplicationNumber()->Viewid = IDTABLEORMEMBERSHIP;
  row.ReasonCode()->Viewid = IDTABLEGEGROUPS;
  row.ReasonCode()->SubViewid = kMeetingReasonGroup;
  HideField(MeetingCalcField(*this, u"MemoText"));
  // Asked of every other meeting: shown only to a user who asks for it.
  MeetingCalcField(*this, u"ApplicationOpenInMeeting")->SetActive(false);
  // The description is looked up only where the reason code itself is in use.
  MeetingCalcField(*this, u"ReasonDescription")->SetActive(row.ReasonCode()->Active());
  // Opened once here and reused for each row. The index must be the one keyed by application
  // number, since LookupApplication searches it with that single value.
  OpenTableForDatabase(Database(), fApplications, true)->SetIndexNumber(kMeetingApplicationsByNumber);
}

void TTableORMeetingLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const ORMeetingLineObject& row = *fObj;
  LookupApplication();
  const String member = row.Member()->GetAsString();
  TvqField* name = MeetingCalcField(*this, u"ApplicantName");
  TvqField* ssNumber = MeetingCalcField(*this, u"ApplicantSSnumber");
  // The existence check comes first because the name and number are then read from the customer
  // table it uses. It is skipped when neither field is active, which saves a look-up per row.
  if ((name->Active() || ssNumber->Active()) && company.ORMemberExists(member, false)) {
    const TvqTable& customers = tables::ARCustomerTable(company);
    MeetingSetIfActive(name, customers.vqFieldByName(u"Name")->GetAsString());
    MeetingSetIfActive(ssNumber, customers.vqFieldByName(u"SSNumber")->GetAsString());
  }
  TvqField* openIn = MeetingCalcField(*this, u"ApplicationOpenInMeeting");
  if (openIn->Active()) {
    // The line's own head goes along with the application number, because the field tells of other
    // meetings than this one.
    openIn->SetAsString(company.ORApplicationIsOpenInMeeting(row.ApplicationNumber()->GetAsInteger(),
                                                             row.HeadId()->GetAsInteger()));
  }
  TvqField* reason = MeetingCalcField(*this, u"ReasonDescription");
  if (reason->Active()) {
    reason->SetAsString(company.GeGroupsName(kMeetingReasonGroup, row.ReasonCode()->GetAsString()));
  }
}

// Moves the line's application table to the application and copies from it. When the number is not
// found it returns at once and writes none of these fields.
void TTableORMeetingLine::LookupApplication() {
  if (fApplications == nullptr ||
      !fApplications->Findkey({Variant::Integer(fObj->ApplicationNumber()->GetAsInteger())})) {
    return;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const ORMembershipPeriodObject& application = *fApplications->Obj();
  const String type = application.ApplicationType()->GetAsString();
  TvqField* jobTitle = MeetingCalcField(*this, u"JobTitleApplication");
  // The group row decides two fields: JobTitleApplication gets its flag, and JobTitleName is
  // filled only when that flag is true. Since both sit inside this test, JobTitleName also depends
  // on JobTitleApplication being active.
  if (jobTitle->Active() && company.ORMemberApplicationGroupExists(type)) {
    TvqTable& groups = tables::ORMemberApplicationGroupTable(company);
    const bool isJobTitle = groups.vqFieldByName(u"IsJobTitleApplication")->GetAsBoolean();
    jobTitle->SetAsBoolean(isJobTitle);
    if (isJobTitle) MeetingSetIfActive(MeetingCalcField(*this, u"JobTitleName"), groups.vqFieldByName(u"JobTitle")->GetAsString());
  }
  MeetingSetIfActive(MeetingCalcField(*this, u"ApplicationType"), type);
  TvqField* dateFrom = MeetingCalcField(*this, u"DateFrom");
  if (dateFrom->Active()) dateFrom->SetAsDateTime(application.DateFrom()->GetAsDateTime());
  TvqField* memo = MeetingCalcField(*this, u"MemoText");
  if (memo->Active()) {
    // The memo belongs to the application, so it is addressed by the membership table's id and the
    // application's record id, not by those of the meeting line.
    memo->SetAsString(company.GetGeMemo(IDTABLEORMEMBERSHIP, application.RecordId()->GetAsInteger(),
                                        kMeetingApplicationMemo, 0));
  }
  // Handled here means that the application has a description text; Validate goes by
  // MembershipStatus instead, so the two need not agree.
  MeetingSetIfActive(MeetingCalcField(*this, u"ApplicationHandled"),
              !application.Description()->GetAsString().empty());
}

void TTableORMeetingLine::InternalDelete() {
  RunInTransaction(*Database(), [&] { BaseLineTable::InternalDelete(); });
}

// Collects its messages and raises them together at the end, so a user sees every problem in one
// go. An application must exist, must not be handled already, and must not be on the same meeting
// twice.
void TTableORMeetingLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* applicationField = fObj->ApplicationNumber();
  const int32_t application = applicationField->GetAsInteger();
  const String number = applicationField->GetAsString();
  TValidationMessages messages(*this);
  // A sequence number of 0 marks a line not yet numbered. Without this test a stored line would
  // find itself in the meeting and could not be saved again.
  if (fObj->SequenceNumber()->GetAsInteger() == 0 &&
      company.ORMeetingApplicationExistsInHead(application, fObj->HeadId()->GetAsInteger())) {
    TTableORMeetingHead* head = HeadTable();
    // Without a linked head the message still appears, with an empty meeting number.
    const String meeting = head != nullptr ? head->Obj()->MeetingNumber()->GetAsString() : String();
    messages.Fail(u"Umsókn númer \"%s\" er nú þegar skráð á fund \"%s\".", {number, meeting},
                  3045938, applicationField);
  }
  if (company.ORMemberShipApplicationExists(application)) {
    // The status is read from the company's membership table directly after the existence check on
    // it, not from the line's own fApplications, which may stand on another row.
    const int32_t status =
        tables::ORMemberShipTable(company).vqFieldByName(u"MembershipStatus")->GetAsInteger();
    // The list's only texts are its long ones ("Afgreidd" for 5).
    if (status == kMeetingStatusHandled) {
      messages.Fail(u"Umsókn númer \"%s\" er með stöðuna \"%s\".",
                    {number, ValueListText(kMeetingStatusList, status, false)}, 3043684,
                    applicationField);
    }
  } else {
    messages.Fail(u"Umsókn númer \"%s\" er ekki til.", {number}, 3043683, applicationField);
  }
  messages.RaiseIfAny();
}

// --- meeting persons ---

TTableORMeetingPerson::TTableORMeetingPerson() {
  SetUpCompanyTable(*this, IDTABLEORMEETINGPERSON);
  SetSeqNumberIndexNumber(kMeetingPersonsByHead);
}

void TTableORMeetingPerson::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const char16_t* name : {u"Name", u"Email", u"PhoneNumber"}) {
    AddLookupField(name, String(), ftString, 51, nullptr, false, 0, 0);
  }
}

void TTableORMeetingPerson::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->SSNumber()->Viewid = IDTABLEGEPERSON;
  fObj->SSNumber()->SubViewid = kMeetingPersonType;
}

// Linking the same head again does nothing, so the scroll handler is not hooked twice. A null head
// is always passed on and clears fHead, after which scrolling sets no range and new rows get no
// head id.
void TTableORMeetingPerson::LinkMaster(TTableORMeetingHead* tableHead) {
  if (tableHead != nullptr && tableHead == fHead) return;
  fHeadScroll.Link(tableHead, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); });
  fHead = tableHead;
}

// Runs when the head moves to another row: narrows the attendees to that head's record id and goes
// to the first of them. The previous handler is called in either case, so linking attendees does
// not cut off whoever listened before.
void TTableORMeetingPerson::AfterMasterScroll(TvqTable& dataSet) {
  if (fHead != nullptr) {
    SetIndexNumber(kMeetingPersonsByHead);
    const Variant head = Variant::Integer(fHead->RecordId()->GetAsInteger());
    SetRange({head}, {head});
    First();
  }
  fHeadScroll.RunPrevious(dataSet);
}

void TTableORMeetingPerson::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  // Ties the new attendee to the head in view, which also places the row inside the current range.
  // Without a linked head, HeadId has to be set by the caller.
  if (fHead != nullptr) fObj->HeadId()->SetAsInteger(fHead->RecordId()->GetAsInteger());
}

void TTableORMeetingPerson::DoLookupFields() {
  TvqTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // An attendee who is not in the person register leaves the three fields unwritten. The check
  // also has to precede the reads below, which take the row from the person table.
  if (!company.GePersonExists(kMeetingPersonType, fObj->SSNumber()->GetAsString())) return;
  const TvqTable& persons = tables::GePersonTable(company);
  const struct {
    const char16_t* field;
    const char16_t* from;
  } copies[] = {{u"Name", u"FullName"}, {u"Email", u"Email"}, {u"PhoneNumber", u"Phone1"}};
  // The names differ between the two sides: Name comes from FullName and PhoneNumber from Phone1.
  for (const auto& copy : copies) {
    MeetingSetIfActive(MeetingCalcField(*this, copy.field), persons.vqFieldByName(copy.from)->GetAsString());
  }
}

// An empty SSNumber gives just that one message, as the other checks need a value. Otherwise both
// run, so a new row with an unregistered person already on the meeting reports two problems at
// once.
void TTableORMeetingPerson::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* ssNumberField = fObj->SSNumber();
  const String ssNumber = ssNumberField->GetAsString();
  TValidationMessages messages(*this);
  if (ssNumber.empty()) {
    messages.Fail(u"Kennitala fundarmanns má ekki vera tóm.", 3047606, ssNumberField);
  } else {
    // As with the lines, only a row without a sequence number is tested, so that saving a stored
    // attendee again does not count as a duplicate.
    if (fObj->SequenceNumber()->GetAsInteger() == 0 &&
        company.ORMeetingPersonExistsInHead(ssNumber, fObj->HeadId()->GetAsInteger())) {
      messages.Fail(u"Fundarmaður er núþegar skráður á fundinn.", 3047604, ssNumberField);
    }
    if (!company.GePersonExists(kMeetingPersonType, ssNumber)) {
      messages.Fail(u"Fundarmaður %s er ekki á skrá.", {ssNumber}, 3047605, ssNumberField);
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
