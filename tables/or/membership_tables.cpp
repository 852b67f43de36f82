/*
 * Sets up the two classes of the membership table and carries out their checks, saves and deletes.
 * The look-up constructor opens the table read-only without calculated fields, and the full class
 * then sets both the other way. Calculated fields are first defined, then found by name, and
 * DoLookupFields fills the active ones for the current row. A save passes Validate and
 * InternalPost, a delete InternalDelete; both writes do their side work in one transaction and
 * drop the member from the company cache. Helper tables are opened into member pointers through
 * OpenTableForDatabase and released in the destructor.
 */
#include "tables/or/membership_tables.h"

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/action_logg_table.h"
#include "tables/or/career_tables.h"
#include "tables/or/generated/least_tables.h"
#include "tables/or/meeting_tables.h"
#include "tables/or/member_dated_row_checks.h"
#include "tables/or/member_field_events.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: look-up tables, kinds and codes the periods store.
constexpr int32_t kMembershipViewMembers = 10569, kViewApplicationGroups = 10640;
constexpr int32_t kMembershipCustomerLink = 1;
constexpr int32_t kStatusAccepted = 4;
constexpr int32_t kFollowUpType = 3;
constexpr int32_t kMeetingApplicationType = 16;
constexpr int32_t kStatusValueList = 1038;
constexpr int32_t kLogApplication = 10, kLogStatusChanged = 17;
constexpr int32_t kCareersByMember = 1, kMeetingLinesByApplication = 4, kHeadsById = 0;
constexpr int32_t kCustomersByNumber = 1;

}  // namespace

TTableORMemberShipLookup::TTableORMemberShipLookup()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERSHIP) {
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

// The full table runs this too through its own DoCreateFields, so the application fields switched
// off below start inactive in both classes.
void TTableORMemberShipLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORMembershipPeriodObject& row = *Obj();
  row.Member()->StringRJust = true;
  row.Member()->Viewid = kMembershipViewMembers;
  row.Member()->LookupChangeField = true;
  row.MembershipType()->FieldOptions = foMembership;
  row.MembershipStatus()->FieldOptions = foMembershipApplication;
  row.MembershipNumber()->StringRJust = true;
  for (TvqField* application :
       {row.MembershipStatus(), row.JobTitleApplication(), row.ApplicationNumber(),
        row.JobTitleApplicationNumber(), row.ApplicationType(), row.ManagedBy(),
        row.MeetingNumber(), row.DateOfMeeting()}) {
    application->SetActive(false);
  }
  row.ApplicationType()->Viewid = kViewApplicationGroups;
  row.DateTo()->OnSort = CompareDateToValues;
  row.MembershipCompany()->OnGetDisplayTextForValue = MembershipCompanyDisplayText;
}

// The base constructor has already set read-only mode and switched calculation off, so both
// settings are turned round here. The person helper gets a reference to this table while it is
// still being built.
TTableORMemberShip::TTableORMemberShip() : fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

// The helpers are released in the destructor body, while the base part of the table, and with it
// Database(), still exists.
TTableORMemberShip::~TTableORMemberShip() {
  crm::FreeOwned(fCareers, Database());
  crm::FreeOwned(fActionLog, Database());
  crm::FreeOwned(fMeetingLines, Database());
  crm::FreeOwned(fMeetingHeads, Database());
  crm::FreeOwned(fFollowUps, Database());
}

// DoCreateFields looks these fields up by the same names, so a name changed here has to change
// there as well.
void TTableORMemberShip::DoCreateCalcFields() {
  TTableORMemberShipLookup::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  AddLookupField(u"CareerDateFrom", FormatCatalogMessage(u"Hóf störf", {}, 3039775), ftDate, 4,
                 nullptr, false, 0, 0);
  AddLookupField(u"TitleApplication", FormatCatalogMessage(u"Starfsheitisumsókn", {}, 3043791),
                 ftBoolean, 1, nullptr, false, 0, 0);
  AddLookupField(u"ApplicationTypeDescription",
                 FormatCatalogMessage(u"Tegund umsóknar", {}, 3044154), ftString, 51, nullptr,
                 false, 0, 0);
}

// Needs the calculated fields to be defined already. The title and type fields are set inactive,
// so DoLookupFields spends no look-up on them until something activates them.
void TTableORMemberShip::DoCreateFields() {
  TTableORMemberShipLookup::DoCreateFields();
  fCRMPerson->DoCreateFields();
  fCareerDateFrom = vqFieldByName(u"CareerDateFrom", true);
  fTitleApplication = vqFieldByName(u"TitleApplication", true);
  fApplicationTypeDescription = vqFieldByName(u"ApplicationTypeDescription", true);
  HideField(fCareerDateFrom);
  fTitleApplication->SetActive(false);
  fApplicationTypeDescription->SetActive(false);
}

// Fills the calculated fields of the current row. Each block first tests that its field is active,
// and the pointers are null until DoCreateFields has run.
void TTableORMemberShip::DoLookupFields() {
  TTableORMemberShipLookup::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMembershipPeriodObject& row = *Obj();
  const String member = row.Member()->GetAsString();
  fCRMPerson->DoOnLookupfields(kMembershipCustomerLink, member, String());
  if (fCareerDateFrom != nullptr && fCareerDateFrom->Active()) {
    TTableORMemCareer& careers = *OpenTableForDatabase(Database(), fCareers, true);
    careers.SetIndexNumber(kCareersByMember);
    // Both bounds are the same member, so the first row in the range is that member's first career
    // in index order. A member without careers leaves the field as it was. The range is cancelled
    // afterwards because the same table object serves the next row.
    careers.SetRange({Variant::Str(member)}, {Variant::Str(member)});
    careers.First();
    if (!careers.Eof()) fCareerDateFrom->SetAsVariant(careers.Obj()->DateFrom()->GetAsVariant());
    careers.CancelRange();
  }
  const String group = row.ApplicationType()->GetAsString();
  if (fApplicationTypeDescription != nullptr && fApplicationTypeDescription->Active()) {
    fApplicationTypeDescription->SetAsString(
        company.GetORMemberShipApplicationTypeDescription(group));
  }
  // The flag below is read from the group table without a search of its own, so it depends on the
  // existence check having placed that table on the group. An unknown group leaves the field
  // unset.
  if (fTitleApplication != nullptr && fTitleApplication->Active() &&
      company.ORMemberApplicationGroupExists(group)) {
    fTitleApplication->SetAsBoolean(tables::ORMemberApplicationGroupTable(company)
                                        .vqFieldByName(u"IsJobTitleApplication")
                                        ->GetAsBoolean());
  }
}

// Checks in two stages: member and dates first, then the membership number. When the first stage
// fails, its messages are raised and the number is not looked up at all.
void TTableORMemberShip::Validate(StringList* warningMessage) {
  TTableORMemberShipLookup::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMembershipPeriodObject& row = *Obj();
  TValidationMessages messages(*this);
  const String member = row.Member()->GetAsString();
  if (!CheckMemberDatedRow(*this, messages, {row.Member(), row.DateFrom(), row.DateTo()},
                           [&](const String& number, int32_t from) {
                             return company.ORMemberShipExists(number, from, false);
                           })) {
    messages.RaiseIfAny();
    return;
  }
  TvqField* number = row.MembershipNumber();
  // A blank number is skipped, so many periods can go without one. The same number on another
  // period of the same member passes; only a different holder is an error. Leading blanks are
  // trimmed on both sides because member numbers are right-justified: holder "   123" and member
  // "123" are the same member.
  if (!OnlySpaces(number->GetAsString())) {
    const String holder = TrimLeftChar(company.ORMemberShipExists(number->GetAsString()), u' ');
    if (!holder.empty() && CompareTextIcelandic(holder, TrimLeftChar(member, u' ')) != 0) {
      messages.Fail(u"Þegar er skráð félagsnúmer %s á félaga %s-%s",
                    FormatArgs{number->GetText(true), holder, company.ORMemberName(holder)},
                    3027010, number);
    }
  }
  messages.RaiseIfAny();
}

// Writes the row together with what follows from its status. The old status has to be read before
// the base post, while the buffer can still give the earlier value. A new row counts as coming
// from status 0, so inserting it with status 4 is logged as a change from 0 to 4, and inserting it
// with status 0 is not logged.
void TTableORMemberShip::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMembershipPeriodObject& row = *Obj();
  const String member = row.Member()->GetAsString();
  int32_t oldStatus = 0;
  if (State() != dsInsert) {
    // In this state field reads give the value from before the edit. The state is put back before
    // the new status is read for the comparison.
    const TDataSetState saved = SetTempState(dsOldValue);
    oldStatus = row.MembershipStatus()->GetAsInteger();
    RestoreState(saved);
  }
  const bool statusChanged = oldStatus != row.MembershipStatus()->GetAsInteger();
  // The cached member goes on every path, also when the post fails.
  struct ForgetMember {
    TvqDefaultDatabase& company;
    // A copy taken before the post, so the destructor does not depend on what the row buffer holds
    // by then.
    String member;
    ~ForgetMember() { company.DatabaseCache().RemMemberCache(member); }
  } forget{company, member};
  // One transaction: a failing follow-up period or log takes the period back with it.
  RunInTransaction(*Database(), [&] {
    TTableORMemberShipLookup::InternalPost();
    // The order of the conditions matters: the group's flag is read from the row on which the
    // existence check left the group table.
    if (row.MembershipStatus()->GetAsInteger() == kStatusAccepted &&
        company.ORMemberApplicationGroupExists(row.ApplicationType()->GetAsString()) &&
        tables::ORMemberApplicationGroupTable(company)
            .vqFieldByName(u"AddNewMemberShip")
            ->GetAsBoolean()) {
      AddFollowUpPeriod();
    }
    if (statusChanged) LogStatusChange(oldStatus);
  });
}

// Works on a second table object of the same class, so the row being posted keeps its place and
// buffer. The new period's post runs this class's InternalPost again, nested in the caller's
// transaction.
void TTableORMemberShip::AddFollowUpPeriod() {
  TTableORMemberShip& periods = *OpenTableForDatabase(Database(), fFollowUps, false);
  ORMembershipPeriodObject& period = *periods.Obj();
  // Read once and used for both ends, so the period covers a single day even if midnight passes in
  // between.
  const uint32_t today = DateTimeToDateRec(Date());
  periods.Append();
  try {
    period.Member()->SetAsString(Obj()->Member()->GetAsString());
    period.DateFrom()->SetAsDate(today);
    period.MembershipType()->SetAsInteger(kFollowUpType);
    period.DateTo()->SetAsDate(today);
    periods.Post();
  } catch (...) {
    // The helper table is kept for later calls, so it must not stay in the middle of an append.
    // The error then goes on and ends the caller's transaction.
    periods.Cancel();
    throw;
  }
}

void TTableORMemberShip::LogStatusChange(int32_t oldStatus) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const ORMembershipPeriodObject& row = *Obj();
  // Stays 0 when no customer has the member's number; the entry is still written, with link id 0.
  int32_t customerId = 0;
  TvqTable& customers = tables::ARCustomerTable(company);
  customers.SetIndexNumber(kCustomersByNumber);
  if (customers.Findkey({Variant::Str(row.Member()->GetAsString())})) {
    customerId = customers.vqFieldByName(u"RecordId")->GetAsInteger();
  }
  const int32_t newStatus = row.MembershipStatus()->GetAsInteger();
  TTableGeActionLogg& log = *OpenTableForDatabase(Database(), fActionLog, false);
  GeActionLoggObject& entry = *log.Obj();
  log.Insert();
  try {
    entry.LinkType()->SetAsInteger(TTableGeActionLogg::kCustomerLink);
    entry.LinkId()->SetAsInteger(customerId);
    entry.LinkLineId()->SetAsInteger(0);
    entry.ActionDate()->SetAsDateTime(Now());
    entry.ActionType()->SetAsInteger(kLogApplication);
    entry.ActionSubType()->SetAsInteger(kLogStatusChanged);
    entry.User()->SetAsString(Database()->UserId);
    // Both statuses are stored as their list texts, so the entry can be read without looking the
    // codes up again.
    entry.Detail()->SetAsString(FormatCatalogMessage(
        u"Stöðu umsóknar nr. %s breytt frá %s til %s",
        {row.ApplicationNumber()->GetAsString(), ValueListText(kStatusValueList, oldStatus, false),
         ValueListText(kStatusValueList, newStatus, false)},
        3043664));
    log.Post();
  } catch (...) {
    log.Cancel();
    throw;
  }
}

// What hangs on the row goes first, while its record id, type and application number can still be
// read; the row itself goes last. A failing step takes the earlier deletions back with it.
void TTableORMemberShip::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const ORMembershipPeriodObject& row = *Obj();
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(IDTABLEORMEMBERSHIP, recordId, Database(), -1, -1);
    if (row.MembershipType()->GetAsInteger() == kMeetingApplicationType) DeleteMeetingLines();
    company.DatabaseCache().RemMemberCache(row.Member()->GetAsString());
    TTableORMemberShipLookup::InternalDelete();
  });
}

// Removes the application's lines from meetings, except those whose head is marked obsolete. A
// line whose head cannot be found is removed too, because the failed search makes the test false.
// With three lines whose heads are obsolete, current and missing, the first stays and the other
// two go.
void TTableORMemberShip::DeleteMeetingLines() {
  TTableORMeetingLine& lines = *OpenTableForDatabase(Database(), fMeetingLines, false);
  TTableORMeetingHead& heads = *OpenTableForDatabase(Database(), fMeetingHeads, true);
  const Variant application = Variant::Integer(Obj()->ApplicationNumber()->GetAsInteger());
  lines.SetIndexNumber(kMeetingLinesByApplication);
  heads.SetIndexNumber(kHeadsById);
  lines.SetRange({application}, {application});
  try {
    lines.First();
    while (!lines.Eof()) {
      const bool obsolete =
          heads.Findkey({Variant::Integer(lines.Obj()->HeadId()->GetAsInteger())}) &&
          heads.Obj()->Obsolete()->GetAsBoolean();
      if (obsolete) {
        // Only a kept line needs a step forward. A deletion already brings the following line
        // under the cursor, so a step there would pass over one.
        lines.Next();
      } else {
        lines.Delete();
      }
    }
  } catch (...) {
    // The table object is used again by later deletes, so the range must not stay set after a
    // failure either.
    lines.CancelRange();
    throw;
  }
  lines.CancelRange();
}

}  // namespace brennic
