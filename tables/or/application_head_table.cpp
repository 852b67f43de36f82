/*
 * Keeps a grant application's head row in step with the grant it names, with its own lines and
 * with the company settings. Field changes arrive in DoFieldChange, which refreshes captions,
 * purposes, period and application number from the grant and then copies member, fund and grant
 * down to the lines. Traffic in the other direction comes through EditFromLine and PostFromLine,
 * which a line calls as a pair around a change to the head. GrantExists positions the company's
 * shared grant table, so it has to run just before that table is read. Work on lines goes through
 * the linked detail table when there is one, otherwise through a temporary table opened for the
 * job.
 */
#include "tables/or/application_head_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/or_records.h"
#include "tables/company_table_setup.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/message_tables.h"
#include "tables/or/application_head_calc_fields.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/application_subgroup_line_table.h"
#include "tables/or/grant_payment_lines.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the statuses of value list 421 the head's rules name, the company control numbers
// it reads, and the lines' index by head.
constexpr int32_t kApplicationHeadStatusList = 421;
constexpr int32_t kStatusPartlyPaid = 4, kStatusVoid = 9, kStatusDenied = 2,
                  kStatusUnfinished = 10;
constexpr int32_t kManagedAtMeeting = 1;
constexpr int32_t kCtrlNumbersPerFund = 24768, kCtrlUnreadCommunication = 25046,
                  kCtrlWorkPoint = 26019;
constexpr int32_t kApplicationHeadLinesByHead = 0;
constexpr int32_t kContactsOfMember = 1;

// The grant's purposes, each followed by ";", after "-;".
String PurposesOf(const TvqTable& grant) {
  // The result is never empty, even for a grant without purposes, so an empty fPurposes can stand
  // for "no grant". With Purpose1 "Study", Purpose2 blank and Purpose3 "Travel" it is
  // "-;Study;Travel;".
  String purposes = u"-;";
  for (int i = 1; i <= 8; ++i) {
    const String purpose = grant.vqFieldByName(u"Purpose" + IntToStr(i))->GetAsString();
    if (!purpose.empty()) purposes += purpose + u";";
  }
  return purposes;
}

}  // namespace

TTableORApplicationHead::TTableORApplicationHead()
    : fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetUpCompanyTable(*this, IDTABLEORAPPLICATIONHEAD);
}

// The look-up tables are owned and freed here. The linked detail tables live on, so they are told
// to drop their master; otherwise they would keep a pointer to a head that is gone.
TTableORApplicationHead::~TTableORApplicationHead() {
  TvqDatabase* database = Database();
  crm::FreeOwned(fPostedPaymentLines, database);
  crm::FreeOwned(fLineLookup, database);
  crm::FreeOwned(fFileLinks, database);
  crm::FreeOwned(fMessageHeads, database);
  if (fLineTable != nullptr) fLineTable->LinkMaster(nullptr);
  if (fSubGroupLineTable != nullptr) fSubGroupLineTable->LinkMaster(nullptr);
}

// Gives null when the name is unknown or the field is not a TvqField. The callers in this class
// use the result unchecked, so the names they pass must exist among the created fields.
TvqField* TTableORApplicationHead::Calc(const String& name) const {
  if (TvqField* field = vqFindField(name)) return field;
  return dynamic_cast<TvqField*>(FindField(name));
}

void TTableORApplicationHead::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  AddApplicationHeadCalcFields(*this);
}

void TTableORApplicationHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Binding fills in fObj, which is null until then; the code below and the other methods reach
  // the named fields through it.
  BindRecordObject(*this, fObj);
  ORApplicationHeadObject& head = *fObj;
  head.Member()->StringRJust = true;
  head.Member()->Viewid = IDTABLEGRBENEFICIARY;
  head.FundCode()->Viewid = IDTABLEDOFUNDS;
  head.Grant()->Viewid = IDTABLEORGRANT;
  head.DenialCode()->Viewid = IDTABLEORGRANTDENIAL;
  head.Status()->SetComboKey(kApplicationHeadStatusList);
  head.Status()->FieldOptions = foStatus;
  head.Contact()->Viewid = IDTABLEARCONTACTS;
  // Ties the contact look-up to the head's member, through the contacts' index given in the next
  // line, so that it offers that member's contacts.
  head.Contact()->LinkToField = head.Member();
  head.Contact()->LinkToFieldRangeIndex = kContactsOfMember;
  fCRMPerson->DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (const char16_t* name : kApplicationHeadAmountFields) {
    company.SetAmountDecimals(vqFieldByName(name, true), false);
  }
  for (TvqField* field : {head.Member(), head.FundCode(), head.Grant()}) {
    field->LookupChangeField = true;
  }
  for (TvqField* field : {head.Contact(), head.PrefdBankCode(), head.PrefdBankAccount(),
                          head.PrefdBankAccGroup(), head.PrefdBankAccountIdNumber()}) {
    HideField(field);
  }
  TvqField* message = Calc(u"MemoForCommunication");
  message->RecordModifiedOnChange = true;
  HideField(message);
  if (company.GetGeCtrlNumber(kCtrlUnreadCommunication) == 0) {
    HideField(Calc(u"UnreadCommunication"));
  }
  TvqField* workPoint = Calc(u"WorkPointId");
  // A zero control number hides the work point altogether. Otherwise it is shown, but read-only
  // for a user other than ADMIN; the upper-casing lets "admin" count as well.
  if (company.GetGeCtrlNumber(kCtrlWorkPoint) == 0) {
    HideField(workPoint);
  } else if (UpperCase(company.UserId) != u"ADMIN") {
    workPoint->SetSystemState(workPoint->SystemState() | SystemStateBit(sfsReadOnly));
  }
  for (const char16_t* name : {u"ExtraMark", u"LastORDateTo"}) {
    TvqField* field = Calc(name);
    HideField(field);
    // The not-visible bit is added to the state the field already has, so its other state bits
    // survive.
    field->SetSystemState(field->SystemState() | SystemStateBit(sfsNOTVisible));
  }
}

void TTableORApplicationHead::InternalOpen() {
  TvqTable::InternalOpen();
  // The setting is stored in the field's Tag at each open, where code holding just the field can
  // read it.
  Calc(u"UnreadCommunication")->Tag =
      DefaultDatabase(*this).GetGeCtrlNumber(kCtrlUnreadCommunication);
}

void TTableORApplicationHead::OpenWithLinkFieldsField() {
  // A plain close keeps the fields the first open built, and the open would make no field of
  // the new definition.
  CloseAndFreeFields();
  // The definition has to be added between the close and the open, because the open builds the
  // fields from the definitions present at that moment.
  AddLookupField(u"_HasLinkFiles", FormatCatalogMessage(u"TS?", {}, 3028651), ftInteger, 4,
                 nullptr, false, 0, 0);
  Open();
  TvqField* hasLinks = Calc(u"_HasLinkFiles");
  hasLinks->SetActive(true);
  hasLinks->FieldOptions = foFileLink;
  // The file link table is opened on the first call and kept for later ones; the destructor frees
  // it.
  if (fFileLinks == nullptr) {
    OpenTableForDatabase(Database(), fFileLinks, false);
    fFileLinks->SetIndexNumber(1);
  }
}

void TTableORApplicationHead::OpenPostedPaymentLines() {
  OpenTableForDatabase(Database(), fPostedPaymentLines, false);
}

void TTableORApplicationHead::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // No fund is chosen yet, so the number is drawn with an empty fund code. FundOrGrantChanged may
  // later replace it with one drawn for the fund.
  if (!fAssignApplicationNumberOnPost) {
    fObj->ApplicationNumber()->SetAsInteger(company.GetNextApplicationNumber(String()));
  }
  fObj->ApplicationDate()->SetAsDate(DateTimeToDateRec(Now()));
  fObj->RuleOK()->SetAsBoolean(true);
  fObj->MembershipOK()->SetAsBoolean(true);
}

// On success the company's grant table stands on this head's grant, and callers read it straight
// afterwards through ORGrantTable. With an empty grant code the table is not moved, so its current
// row must not be used after a false result.
bool TTableORApplicationHead::GrantExists() {
  // No grant code names no grant: the grants need not be asked (nor their file be there).
  const String grant = fObj->Grant()->GetAsString();
  return !grant.empty() &&
         DefaultDatabase(*this).ORGrantExists(fObj->FundCode()->GetAsString(), grant, false);
}

void TTableORApplicationHead::DoAfterScroll() {
  // A row with record id 0 has not been stored and has nothing to refresh. While browsing, the
  // refresh updates fPurposes and writes no field.
  if (!BoolProp(tbpDisableDoAfterScroll) && fObj->RecordId()->GetAsInteger() != 0) {
    RefreshFromGrant();
  }
  TvqTable::DoAfterScroll();
}

void TTableORApplicationHead::DoBeforePost() {
  TvqTable::DoBeforePost();
  // Validate raises when it has collected a message, and that keeps the row from being stored.
  Validate(nullptr);
}

// Safe to call in any state: fields are written just in edit or insert state, while fPurposes is
// refreshed in browse state too, so the purposes on offer follow the current row.
void TTableORApplicationHead::RefreshFromGrant() {
  ORApplicationHeadObject& head = *fObj;
  TvqField* texts[] = {head.AttachmentText1(), head.AttachmentText2(), head.AttachmentText3(),
                       head.AttachmentText4()};
  TvqField* received[] = {head.AttachmentData1(), head.AttachmentData2(), head.AttachmentData3(),
                          head.AttachmentData4()};
  const bool editing = EditState();
  const int32_t status = head.Status()->GetAsInteger();
  // Statuses 0 to 3, 9 and 10 still follow the grant. From partly paid (4) up to 8 the head keeps
  // the captions it was given, as it does when it came from another system, so a later change to
  // the grant does not alter them.
  if (!head.FromOtherSystem()->GetAsBoolean() &&
      (status < kStatusPartlyPaid || status == kStatusVoid || status == kStatusUnfinished)) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    if (GrantExists()) {
      TvqTable& grant = tables::ORGrantTable(company);
      if (editing) {
        for (int i = 0; i < 4; ++i) {
          texts[i]->SetAsString(
              grant.vqFieldByName(u"Attachment" + IntToStr(i + 1))->GetAsString());
        }
      }
      fPurposes = PurposesOf(grant);
    } else {
      if (editing) {
        for (TvqField* text : texts) text->SetAsString(String());
      }
      fPurposes.clear();
    }
    if (editing) {
      // With purposes "-;Study;Travel;" a head holding "Travel" keeps it, while one holding
      // "Books" is cleared. Without a grant the purpose is cleared whatever it holds.
      const String purpose = head.Purpose()->GetAsString();
      // A plain substring test: a purpose that is the beginning of one of the grant's stays.
      if (fPurposes.empty() || fPurposes.find(purpose) == String::npos) {
        head.Purpose()->SetAsString(String());
      }
    }
  }
  // Runs for every status, also when the grant was not consulted: an attachment without a caption
  // is not asked for, so it cannot be marked as received.
  if (editing) {
    for (int i = 0; i < 4; ++i) {
      if (texts[i]->GetAsString().empty()) received[i]->SetAsBoolean(false);
    }
  }
}

void TTableORApplicationHead::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  ORApplicationHeadObject& head = *fObj;
  if (&field == head.FundCode() || &field == head.Grant()) {
    FundOrGrantChanged(field);
  } else if (&field == head.ApplicationDate()) {
    ApplicationDateChanged();
  } else if (&field == head.Status()) {
    const int32_t status = field.GetAsInteger();
    // A denial code has meaning for a denied or unfinished application; moving to another status,
    // say from 2 to 4, removes it.
    if (status != kStatusDenied && status != kStatusUnfinished) {
      head.DenialCode()->SetAsString(String());
    }
  } else if (&field == head.ManagedBy()) {
    // The meeting date is kept just while the head is managed at a meeting (1); date 0 means
    // empty.
    if (field.GetAsInteger() != kManagedAtMeeting) head.DateOfMeeting()->SetAsDate(0);
  }
}

// Called for a change of either field. The order matters: the old number is dropped by comparing
// with the previous fund, then the grant is read, then a new number may be drawn, and last the
// settled values go down to the lines.
void TTableORApplicationHead::FundOrGrantChanged(TvqField& field) {
  ORApplicationHeadObject& head = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String fund = head.FundCode()->GetAsString();
  // Where numbers run per fund, going from one fund to another gives up the number drawn for the
  // first. The first fund chosen on a head does not, since there is no previous fund to differ
  // from.
  if (!fund.empty() && !fLastFundCode.empty() && CompareTextIcelandic(fund, fLastFundCode) != 0 &&
      head.ApplicationNumber()->GetAsInteger() != 0 &&
      company.GetGeCtrlNumber(kCtrlNumbersPerFund) != 0) {
    head.ApplicationNumber()->SetAsInteger(0);
  }
  fLastFundCode = fund;
  RefreshFromGrant();
  // Asked again after the refresh, which skips the grant for some statuses; the table must stand
  // on the right grant before UsePeriod is read below.
  const bool grantExists = GrantExists();
  bool usePeriod = false;
  if (grantExists) {
    usePeriod = tables::ORGrantTable(company).vqFieldByName(u"UsePeriod")->GetAsBoolean();
    // After a change of fund the old grant code may be unknown in the new fund. The number then
    // stays 0 until a grant of that fund is chosen, and the call for that change draws it.
    if (head.ApplicationNumber()->GetAsInteger() == 0 && !fAssignApplicationNumberOnPost) {
      head.ApplicationNumber()->SetAsInteger(company.GetNextApplicationNumber(fund));
    }
  }
  // Just a change of fund clears the grant. An unknown code entered in the grant field itself is
  // left standing.
  if (&field == head.FundCode() && !grantExists) head.Grant()->SetAsString(String());
  if (!grantExists || !usePeriod) {
    head.PeriodFrom()->SetAsDate(0);
    head.PeriodTo()->SetAsDate(0);
  }
  CopyHeadToLines();
}

// Proposes a period for grants that use one and fills empty dates only, so dates already entered
// are never overwritten.
void TTableORApplicationHead::ApplicationDateChanged() {
  ORApplicationHeadObject& head = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!GrantExists() ||
      !tables::ORGrantTable(company).vqFieldByName(u"UsePeriod")->GetAsBoolean()) {
    return;
  }
  const uint32_t applied = head.ApplicationDate()->GetAsDate();
  if (head.PeriodFrom()->GetAsDate() == 0 && applied != 0) {
    head.PeriodFrom()->SetAsDate(FirstDayOfMonthRec(applied));
  }
  // An application dated 15 March with no period gets 1 March to 31 March. If PeriodFrom already
  // holds 10 January, that date is the base and PeriodTo becomes 31 January.
  if (head.PeriodTo()->GetAsDate() == 0) {
    const uint32_t from = head.PeriodFrom()->GetAsDate();
    const uint32_t base = from != 0 ? from : applied;
    if (base != 0) head.PeriodTo()->SetAsDate(LastDayOfMonthRec(base));
  }
}

// Calls the action once, with a temporary table ranged on this head's lines; the action does its
// own loop. The table is gone on return, so the action must not keep a reference to it.
void TTableORApplicationHead::ForEachOwnLine(const std::function<void(TvqTable&)>& action,
                                             bool subGroups) {
  std::unique_ptr<TvqTable> own;
  if (subGroups) {
    own = std::make_unique<TTableORApplicationSubGroupLine>();
  } else {
    auto lines = std::make_unique<TTableORApplicationLine>();
    // The line table's InternalPost tests this flag, so posts made through the temporary table
    // leave TotalAmount alone.
    lines->DoNotUpdateHead = true;
    own = std::move(lines);
  }
  own->SetDatabase(Database());
  own->Open();
  own->SetIndexNumber(kApplicationHeadLinesByHead);
  own->SetRange({Variant::Integer(fObj->RecordId()->GetAsInteger())});
  action(*own);
}

void TTableORApplicationHead::CopyHeadToLines() {
  const ORApplicationHeadObject& head = *fObj;
  // A head not stored yet has no lines of its own.
  if (head.RecordId()->GetAsInteger() == 0) return;
  const String member = head.Member()->GetAsString();
  const String fund = head.FundCode()->GetAsString();
  const String grant = head.Grant()->GetAsString();
  // Sub-group lines receive the member alone; fund and grant are written to the payment lines.
  const auto copyInto = [&](TvqTable& lines, bool subGroups) {
    for (lines.First(); !lines.Eof(); lines.Next()) {
      lines.Edit();
      lines.vqFieldByName(u"Member")->SetAsString(member);
      if (!subGroups) {
        lines.vqFieldByName(u"FundCode")->SetAsString(fund);
        lines.vqFieldByName(u"Grant")->SetAsString(grant);
      }
      lines.Post();
    }
  };
  if (fLineTable != nullptr) {
    // Without this flag each posted line would call EditFromLine and PostFromLine on this head,
    // storing it in the middle of the user's edit.
    FlagScope noHeadUpdate(fLineTable->DoNotUpdateHead, true);
    // Ranges the linked table on this head's record id again, so the loop cannot touch another
    // head's lines.
    fLineTable->AfterMasterScroll(*this);
    copyInto(*fLineTable, false);
  } else {
    ForEachOwnLine([&](TvqTable& lines) { copyInto(lines, false); }, false);
  }
  if (fSubGroupLineTable != nullptr) {
    fSubGroupLineTable->AfterMasterScroll(*this);
    copyInto(*fSubGroupLineTable, true);
  } else {
    ForEachOwnLine([&](TvqTable& lines) { copyInto(lines, true); }, true);
  }
}

void TTableORApplicationHead::DeleteLines() {
  const auto deleteAll = [](TvqTable& lines) {
    // Goes back to the first row after each delete instead of stepping on, since the deleted row
    // is gone and the next one takes its place. The loop ends when the range is empty.
    for (lines.First(); !lines.Eof() && !lines.IsEmpty(); lines.First()) lines.Delete();
  };
  if (fLineTable != nullptr) {
    fLineTable->AfterMasterScroll(*this);
    // Deletes through the linked table also take each grant payment off this head's TotalAmount.
    // The temporary table below was never given a master and leaves the total as it is.
    deleteAll(*fLineTable);
  } else {
    ForEachOwnLine(deleteAll, false);
  }
  if (fSubGroupLineTable != nullptr) {
    fSubGroupLineTable->AfterMasterScroll(*this);
    deleteAll(*fSubGroupLineTable);
  } else {
    ForEachOwnLine(deleteAll, true);
  }
}

// Must be followed by PostFromLine. The note taken here tells that call whether a user's edit was
// under way, so that the edit can be resumed after the head is stored.
void TTableORApplicationHead::EditFromLine() {
  if (InPostProcess()) return;
  if (EditState()) {
    fMasterInEditMode = true;
  } else {
    Edit();
  }
}

void TTableORApplicationHead::PostFromLine() {
  if (InPostProcess()) return;
  {
    // InLinePost is true during this Post alone; the inner block ends the scope before the edit
    // state is taken up again.
    FlagScope inLinePost(fInLinePost, true);
    Post();
  }
  if (fMasterInEditMode) {
    fMasterInEditMode = false;
    Edit();
  }
}

void TTableORApplicationHead::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  const ORApplicationHeadObject& head = *fObj;
  TValidationMessages messages(*this);
  const int32_t status = head.Status()->GetAsInteger();
  // Just an unfinished application is checked against others. The message says that the member
  // already has an unfinished application for this fund, and it is attached to the Status field.
  if (status == kStatusUnfinished &&
      DefaultDatabase(*this).ORApplication_MemberHasUnfinishedApplicationForFund(
          head.Member()->GetAsString(), status, head.FundCode()->GetAsString(),
          head.RecordId()->GetAsInteger(), head.Contact()->GetAsString())) {
    messages.FailFormatted(
        head.Status()->DisplayLabel() + u" " +
            FormatCatalogMessage(u"Félagi á núþegar óklaraða umsókn fyrir þennan sjóð", {},
                                 3047593),
        head.Status());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
