/*
 * Provides a read-only look-up table over the payment lines and, built on it, the editable line
 * table that keeps the application head up to date. Changing a line's paid or booked mark recounts
 * the head's stored lines and may set the head's status at once. Posting or deleting a grant
 * payment adjusts the head's TotalAmount in the same transaction as the row. The head is the
 * linked master when there is one; for the status it is otherwise looked up by HeadId in a table
 * of its own. Copies of head, fund and grant fields are filled after ActiveHeadFields has been
 * called.
 */
#include "tables/or/application_line_tables.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/definitions/generated/me_records.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/application_head_table.h"
#include "tables/or/fund_table.h"
#include "tables/or/grant_table.h"
#include "tables/or/missing_head.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes of the lines, the head statuses of value list 421 the lines set or
// leave alone, and the link type of members in the CRM person object.
constexpr int32_t kApplicationLinesByHead = 0;  // (HeadId, SequenceNumber)
constexpr int32_t kApplicationLinesById = 1;    // LineId
constexpr int32_t kGrantsByFundAndCode = 1, kFundsByCode = 1;
constexpr int32_t kHeadApproved = 1, kHeadPartlyPaid = 4, kHeadFullyPaid = 5, kHeadProcessed = 6;
constexpr int32_t kGrantPayment = 0;
constexpr int32_t kApplicationMemberLink = 11;
constexpr int32_t kHeadStatusList = 421, kHeadManagedByList = 422;

// The head's statuses that its lines never change: in progress, denied, expired, void,
// unfinished.
bool HeadStatusFollowsLines(int32_t status) {
  // The test names the exceptions, so any other value follows the lines: 1, 4, 5 and 6, which the
  // lines set themselves, but also a status added to the list later.
  return status != 0 && status != 2 && status != 3 && status != 9 && status != 10;
}

// One calculated field as handed to AddLookupField: its name, type and size.
struct ApplicationLineCalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
};
// Methods below fetch these fields by their literal names and use most of them without a null
// check, so a name changed here must be changed there too.
constexpr ApplicationLineCalcField kApplicationLineCalcFields[] = {
    {u"MemberAge", ftFloat, 8},          {u"Age", ftInteger, 4},
    {u"CareerAge", ftFloat, 8},          {u"FundName", ftString, 31},
    {u"GrantName", ftString, 31},        {u"HeadPurpose", ftString, 21},
    {u"HeadDescription", ftString, 61},  {u"HeadApplicationNumber", ftInteger, 4},
    {u"HeadStatus", ftInteger, 4},       {u"HeadManagedBy", ftInteger, 4},
    {u"HeadApplicationDate", ftDate, 4}, {u"HeadDateOfMeeting", ftDate, 4},
    {u"HeadDenialCode", ftString, 5},    {u"HeadTotalAmount", ftFloat, 8},
    {u"HeadNeedDocuments", ftBoolean, 1}, {u"PaidByUser", ftString, 21},
    {u"MemberShip", ftString, 11},
};
// The head's fields the line shows, in the order of their calculated copies.
constexpr const char16_t* kCopiedHeadFields[] = {
    u"Purpose", u"Description", u"ApplicationNumber", u"Status", u"ManagedBy",
    u"ApplicationDate", u"DateOfMeeting", u"DenialCode", u"TotalAmount", u"NeedDocuments"};
// Paired by position with the list above: index 3 copies Status into HeadStatus. The loops take
// their length from the first list, so both must have the same number of entries.
constexpr const char16_t* kHeadFieldCopies[] = {
    u"HeadPurpose", u"HeadDescription", u"HeadApplicationNumber", u"HeadStatus",
    u"HeadManagedBy", u"HeadApplicationDate", u"HeadDateOfMeeting", u"HeadDenialCode",
    u"HeadTotalAmount", u"HeadNeedDocuments"};

TvqField* HeadFieldNamed(TTableORApplicationHead& head, const char16_t* name) {
  return head.Calc(name);
}

}  // namespace

// Meant for reading beside the editable table: it opens read-only and skips calculated fields,
// which keeps walks over many lines cheap.
TTableORApplicationLineLookup::TTableORApplicationLineLookup()
    : TBoundTable(u"COMPANY", IDTABLEORAPPLICATIONLINE) {
  SetSeqNumberIndexNumber(kApplicationLinesByHead);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableORApplicationLineLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORApplicationLineObject& line = *Obj();
  DefaultDatabase(*this).SetAmountDecimals(line.PaymentAmount(), false);
  line.Member()->StringRJust = true;
  line.Member()->Viewid = IDTABLEGRBENEFICIARY;
  line.Member()->LookupChangeField = true;
}

TTableORApplicationLine::TTableORApplicationLine()
    : fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  // Reverses the two settings the base constructor has just made, so this table can be edited and
  // its calculated fields are computed.
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

TTableORApplicationLine::~TTableORApplicationLine() {
  TvqDatabase* database = Database();
  crm::FreeOwned(fOwnHead, database);
  crm::FreeOwned(fGrants, database);
  crm::FreeOwned(fFunds, database);
  crm::FreeOwned(fLineLookup, database);
  // Unlinking makes the head forget this table; otherwise the head would go on using a line table
  // that no longer exists.
  LinkMaster(nullptr);
}

TvqField* TTableORApplicationLine::Calc(const String& name) const {
  if (TvqField* field = vqFindField(name)) return field;
  return dynamic_cast<TvqField*>(FindField(name));
}

// Limits the table to the lines of the master's current record. Without a master it does nothing,
// and the argument is ignored in favour of the linked head.
void TTableORApplicationLine::AfterMasterScroll(TvqTable&) {
  if (TTableORApplicationHead* head = Master()) {
    RangeOnHeadRecord(*this, kApplicationLinesByHead, head->Obj()->RecordId()->GetAsInteger());
  }
}

// Returns the linked head, or else this table's own head table placed on the line's HeadId. A
// HeadId with no head raises an error, so callers never get a head belonging to another line.
TTableORApplicationHead& TTableORApplicationLine::GetHead() {
  if (TTableORApplicationHead* head = Master()) return *head;
  OpenHeadTable();
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  // The search is skipped when the table already stands on the right head, so repeated changes to
  // lines of one head do not look it up again.
  if (fOwnHead->IsEmpty() || fOwnHead->Obj()->RecordId()->GetAsInteger() != headId) {
    fOwnHead->SetIndexNumber(0);
    if (!fOwnHead->Findkey({Variant::Integer(headId)})) {
      RaiseMissingHead(*Obj()->HeadId(), headId, fOwnHead->TableName());
    }
  }
  return *fOwnHead;
}

void TTableORApplicationLine::OpenHeadTable() {
  // Has to be read before the open below, after which the table is active either way. The labels
  // are thus copied on the first open and left alone afterwards.
  const bool wasOpen = fOwnHead != nullptr && fOwnHead->Active();
  OpenTableForDatabase(Database(), fOwnHead, false);
  if (wasOpen) return;
  for (size_t i = 0; i < std::size(kCopiedHeadFields); ++i) {
    TvqField* copy = vqFindField(kHeadFieldCopies[i]);
    TvqField* source = HeadFieldNamed(*fOwnHead, kCopiedHeadFields[i]);
    // The copies are created without a label, so they take the one the head shows for the same
    // field.
    if (copy != nullptr && source != nullptr) copy->SetDisplayLabel(source->DisplayLabel());
  }
}

void TTableORApplicationLine::OpenGrantTable() {
  const bool wasOpen = fGrants != nullptr && fGrants->Active();
  OpenTableForDatabase(Database(), fGrants, false);
  // GrantName is dereferenced without a check, so the calculated fields must have been created
  // before this is called.
  if (!wasOpen) Calc(u"GrantName")->SetDisplayLabel(fGrants->Obj()->Description()->DisplayLabel());
}

void TTableORApplicationLine::OpenFundTable() {
  const bool wasOpen = fFunds != nullptr && fFunds->Active();
  OpenTableForDatabase(Database(), fFunds, false);
  if (!wasOpen) Calc(u"FundName")->SetDisplayLabel(fFunds->Obj()->Name()->DisplayLabel());
}

void TTableORApplicationLine::OpenLineLookup() {
  OpenTableForDatabase(Database(), fLineLookup, false);
}

// Turns on the copied head, fund and grant fields. The three tables are opened before fHeadFields
// is set, because DoOnCalcFields uses their pointers unchecked once the flag is true.
void TTableORApplicationLine::ActiveHeadFields() {
  OpenHeadTable();
  OpenGrantTable();
  OpenFundTable();
  fHeadFields = true;
  Calc(u"FundName")->SetActive(true);
  Calc(u"GrantName")->SetActive(true);
  for (const char16_t* name : kHeadFieldCopies) Calc(name)->SetActive(true);
}

void TTableORApplicationLine::DoCreateCalcFields() {
  TTableORApplicationLineLookup::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  for (const ApplicationLineCalcField& f : kApplicationLineCalcFields) {
    AddLookupField(f.name, String(), f.type, f.size, nullptr, false, 0, 0);
  }
}

void TTableORApplicationLine::DoCreateFields() {
  TTableORApplicationLineLookup::DoCreateFields();
  fCRMPerson->DoCreateFields();
  // The two labels mean "Paid by" and "Member association".
  Calc(u"PaidByUser")->SetDisplayLabel(FormatCatalogMessage(u"Greitt af", {}, 3045531));
  Calc(u"MemberShip")->SetDisplayLabel(FormatCatalogMessage(u"Aðildarfélag", {}, 3053136));
  // Gives the copies the same value lists as the head's own fields, since a copied number carries
  // no list with it.
  Calc(u"HeadStatus")->SetComboKey(kHeadStatusList);
  Calc(u"HeadManagedBy")->SetComboKey(kHeadManagedByList);
}

void TTableORApplicationLine::DoOnNewRecord() {
  TTableORApplicationLineLookup::DoOnNewRecord();
  TTableORApplicationHead* head = Master();
  // A line made without a linked head starts without these values; HeadId and the rest must then
  // come from the caller.
  if (head == nullptr) return;
  const ORApplicationHeadObject& h = *head->Obj();
  ORApplicationLineObject& line = *Obj();
  line.HeadId()->SetAsInteger(h.RecordId()->GetAsInteger());
  line.Member()->SetAsString(h.Member()->GetAsString());
  // A new line starts as approved just when the head's status is exactly approved (1); under a
  // partly paid head (4) it starts unapproved.
  line.PaymentApproved()->SetAsBoolean(h.Status()->GetAsInteger() == kHeadApproved);
  line.FundCode()->SetAsString(h.FundCode()->GetAsString());
  line.Grant()->SetAsString(h.Grant()->GetAsString());
}

void TTableORApplicationLine::DoFieldChange(TvqField& field) {
  TTableORApplicationLineLookup::DoFieldChange(field);
  if (InFixMode) return;
  ORApplicationLineObject& line = *Obj();
  // Setting the booked mark counts, clearing it does not. The paid mark counts in both directions,
  // as clearing it can move the head back.
  const bool booked = &field == line.PaymentBooked() && field.GetAsBoolean();
  if (!booked && &field != line.PaymentPaid()) return;
  TTableORApplicationHead& head = GetHead();
  // A void or denied head, for example, keeps its status whatever happens to its lines.
  if (!HeadStatusFollowsLines(head.Obj()->Status()->GetAsInteger())) return;
  const int32_t headId = line.HeadId()->GetAsInteger();
  if (booked) {
    PaymentBookedChanged(head, headId);
  } else {
    PaymentPaidChanged(head, headId);
  }
}

// Moves the head to processed when every line is booked, and otherwise leaves its status as it is.
void TTableORApplicationLine::PaymentBookedChanged(TTableORApplicationHead& head, int32_t headId) {
  OpenLineLookup();
  TTableORApplicationLineLookup& lines = *fLineLookup;
  const int32_t own = Obj()->LineId()->GetAsInteger();
  // The look-up table reads stored rows, where this line's new mark is not yet present. The line
  // is therefore counted as booked from the start and its stored mark skipped in the loop. With
  // three stored lines and one other booked the count is 2 of 3 and nothing changes; with both
  // others booked it is 3 of 3.
  int32_t rows = 0, bookedLines = 1;
  lines.SetIndexNumber(kApplicationLinesByHead);
  lines.SetRange({Variant::Integer(headId)});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    ++rows;
    if (lines.Obj()->LineId()->GetAsInteger() != own && lines.Obj()->PaymentBooked()->GetAsBoolean()) {
      ++bookedLines;
    }
  }
  // Releases the range so that the shared look-up table is not left limited to one head.
  lines.CancelRange();
  if (bookedLines == rows) SetHeadStatus(head, kHeadProcessed);
}

// Works out the head's status from all its lines, taking this line's marks from the edited row and
// the others from storage.
void TTableORApplicationLine::PaymentPaidChanged(TTableORApplicationHead& head, int32_t headId) {
  OpenLineLookup();
  TTableORApplicationLineLookup& lines = *fLineLookup;
  const ORApplicationLineObject& line = *Obj();
  const int32_t own = line.LineId()->GetAsInteger();
  const bool paid = line.PaymentPaid()->GetAsBoolean();
  int32_t rows = 0, paidLines = paid ? 1 : 0;
  // The booked mark of this line counts just while the line is also paid, so clearing the paid
  // mark keeps the head from being processed.
  int32_t bookedLines = paid && line.PaymentBooked()->GetAsBoolean() ? 1 : 0;
  lines.SetIndexNumber(kApplicationLinesByHead);
  lines.SetRange({Variant::Integer(headId)});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    ++rows;
    const ORApplicationLineObject& other = *lines.Obj();
    if (other.LineId()->GetAsInteger() == own) continue;
    if (other.PaymentPaid()->GetAsBoolean()) ++paidLines;
    if (other.PaymentBooked()->GetAsBoolean()) ++bookedLines;
  }
  lines.CancelRange();
  // Booked is tested before paid: when all lines are both, the head becomes processed (6) and not
  // fully paid (5). With three lines, two paid and none booked, it becomes partly paid (4); when
  // the last paid mark is cleared it returns to approved (1).
  if (bookedLines == rows) {
    SetHeadStatus(head, kHeadProcessed);
  } else if (paidLines == rows) {
    SetHeadStatus(head, kHeadFullyPaid);
  } else if (paidLines == 0) {
    SetHeadStatus(head, kHeadApproved);
  } else {
    SetHeadStatus(head, kHeadPartlyPaid);
  }
}

// Stores the head at once, while the line itself is still being edited. The change goes through
// the head's own post, so the head's checks apply and can raise.
void TTableORApplicationLine::SetHeadStatus(TTableORApplicationHead& head, int32_t status) {
  head.Edit();
  head.Obj()->Status()->SetAsInteger(status);
  head.Post();
}

// One more than the highest id across all heads, which is why the range is cancelled first. A last
// id of 41 gives 42, and an empty table gives 1.
int32_t TTableORApplicationLine::NextLineId() {
  OpenLineLookup();
  TTableORApplicationLineLookup& lines = *fLineLookup;
  lines.SetIndexNumber(kApplicationLinesById);
  lines.CancelRange();
  lines.Last();
  return lines.IsEmpty() ? 1 : lines.Obj()->LineId()->GetAsInteger() + 1;
}

void TTableORApplicationLine::InternalPost() {
  ORApplicationLineObject& line = *Obj();
  const bool inserting = State() == dsInsert;
  double oldAmount = 0;
  if (!inserting) {
    // Switches the fields to their values from before the edit for a single read. The state must
    // be restored before anything else, or the code below would see the old amount as the new one.
    const TDataSetState saved = SetTempState(dsOldValue);
    oldAmount = line.PaymentAmount()->GetAsFloat();
    RestoreState(saved);
  }
  // The head's total and the line's row are stored together or not at all, so that the total
  // cannot drift from the lines.
  RunInTransaction(*Database(), [&] {
    // An id already given to a new line is kept; zero means that one must be drawn.
    if (inserting && line.LineId()->GetAsInteger() == 0) line.LineId()->SetAsInteger(NextLineId());
    TTableORApplicationHead* head = Master();
    // Just grant payments (type 0) make up the total. CopyHeadToLines sets DoNotUpdateHead, since
    // it changes no amounts.
    if (head != nullptr && line.TypeOfPayment()->GetAsInteger() == kGrantPayment &&
        !DoNotUpdateHead) {
      head->EditFromLine();
      TvqField* total = head->Obj()->TotalAmount();
      if (head->State() == dsEdit || head->State() == dsInsert) {
        // Replaces the old amount with the new: with a total of 1000 and a line going from 300 to
        // 450, the total becomes 700 and then 1150. For a new line the old amount is 0.
        total->SetAsFloat(total->GetAsFloat() - oldAmount);
      }
      total->SetAsFloat(total->GetAsFloat() + line.PaymentAmount()->GetAsFloat());
      head->PostFromLine();
    }
    TTableORApplicationLineLookup::InternalPost();
  });
}

void TTableORApplicationLine::InternalDelete() {
  ORApplicationLineObject& line = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The memo is found by the line's head and line ids, so it is removed while the row can still
    // be read.
    company.DeleteGeMemo(TableID(), line.HeadId()->GetAsInteger(), Database(),
                         line.LineId()->GetAsInteger(), -1);
    TTableORApplicationHead* head = Master();
    // Takes a grant payment off the linked head's total. DoNotUpdateHead is not consulted here,
    // unlike when a line is posted.
    if (head != nullptr && line.TypeOfPayment()->GetAsInteger() == kGrantPayment) {
      head->EditFromLine();
      TvqField* total = head->Obj()->TotalAmount();
      total->SetAsFloat(total->GetAsFloat() - line.PaymentAmount()->GetAsFloat());
      head->PostFromLine();
    }
    // Comes last because the steps above read ids, type and amount from the row being deleted.
    TTableORApplicationLineLookup::InternalDelete();
  });
}

void TTableORApplicationLine::DoOnCalcFields() {
  TTableORApplicationLineLookup::DoOnCalcFields();
  const ORApplicationLineObject& line = *Obj();
  // Set by ActiveHeadFields, which also opened the three tables used here. A table that has not
  // called it avoids three searches per row.
  if (fHeadFields) {
    fOwnHead->SetIndexNumber(0);
    if (fOwnHead->Findkey({Variant::Integer(line.HeadId()->GetAsInteger())})) {
      for (size_t i = 0; i < std::size(kCopiedHeadFields); ++i) {
        TvqField* source = HeadFieldNamed(*fOwnHead, kCopiedHeadFields[i]);
        if (source != nullptr) Calc(kHeadFieldCopies[i])->SetAsVariant(source->GetAsVariant());
      }
    }
    fFunds->SetIndexNumber(kFundsByCode);
    if (fFunds->Findkey({Variant::Str(line.FundCode()->GetAsString())})) {
      Calc(u"FundName")->SetAsString(fFunds->Obj()->Name()->GetAsString());
    }
    fGrants->SetIndexNumber(kGrantsByFundAndCode);
    // A grant code is looked up together with its fund, so the same code may occur in several
    // funds.
    if (fGrants->Findkey({Variant::Str(line.FundCode()->GetAsString()),
                          Variant::Str(line.Grant()->GetAsString())})) {
      Calc(u"GrantName")->SetAsString(fGrants->Obj()->Description()->GetAsString());
    }
  }
  TvqField* paidBy = Calc(u"PaidByUser");
  // The look-up of the paying user runs for each row, so it is made just when the field is in use.
  // The call also returns six amounts, which are not needed here.
  if (paidBy->Active()) {
    double grant = 0, payment = 0, tax = 0, allowance = 0, unused = 0, fee = 0;
    String user;
    DefaultDatabase(*this).ORApplicationLinePaidAmounts(line.LineId()->GetAsInteger(), grant,
                                                        payment, tax, allowance, unused, fee,
                                                        user);
    paidBy->SetAsString(user);
  }
}

void TTableORApplicationLine::DoLookupFields() {
  TTableORApplicationLineLookup::DoLookupFields();
  const String member = Obj()->Member()->GetAsString();
  fCRMPerson->DoOnLookupfields(kApplicationMemberLink, member, String());
  TvqField* memberShip = Calc(u"MemberShip");
  if (memberShip->Active()) {
    // The membership is asked for as of the application date. That date is itself a copy, filled
    // by DoOnCalcFields after ActiveHeadFields has been called.
    memberShip->SetAsString(DefaultDatabase(*this).GetORMembershipCompanyFromJournal(
        member, Calc(u"HeadApplicationDate")->GetAsInteger()));
  }
}

// Collects what is wrong and raises once at the end, so a missing date and an unknown fund are
// reported together. The texts say "must be filled in" and "does not exist", each after the
// field's label.
void TTableORApplicationLine::Validate(StringList* warningMessage) {
  TTableORApplicationLineLookup::Validate(warningMessage);
  const ORApplicationLineObject& line = *Obj();
  TValidationMessages messages(*this);
  const auto labelled = [](TvqField* field, const char16_t* text, int32_t id) {
    return field->DisplayLabel() + u" " + FormatCatalogMessage(text, {}, id);
  };
  if (line.PaymentDate()->GetAsDate() == 0) {
    messages.FailFormatted(labelled(line.PaymentDate(), u"þarf að fylla út.", 3022792),
                           line.PaymentDate());
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String fund = line.FundCode()->GetAsString();
  // The grant is checked within a fund that exists; with an unknown fund just the fund is
  // reported, since no grant could be found under it.
  if (company.ORFundExists(fund, false)) {
    if (!company.ORGrantExists(fund, line.Grant()->GetAsString(), false)) {
      messages.FailFormatted(labelled(line.Grant(), u"er ekki til.", 3022795), line.Grant());
    }
  } else {
    messages.FailFormatted(labelled(line.FundCode(), u"er ekki til.", 3022794), line.FundCode());
  }
  messages.RaiseIfAny();
}

bool TTableORApplicationLine::CanDelete(String& errorText) {
  // The text, "Entry paid", is set even when the line may be deleted, so callers must go by the
  // returned value and not by whether the text is empty.
  errorText = FormatCatalogMessage(u"Færsla greidd", {}, 3024731);
  return !Obj()->PaymentPaid()->GetAsBoolean();
}

}  // namespace brennic
