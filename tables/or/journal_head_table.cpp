/*
 * Fills, looks up, saves and deletes remittance journal heads, both open and posted ones. A new
 * open head gets its date, period, reference, membership company and funds in an order where later
 * steps read what earlier ones set. Memo texts live outside the head's row, so the lookup step
 * loads them and the post writes back those that were changed. Saving and deleting each run in one
 * transaction with the rows that belong to the head. Lines drive the head through EditFromLine and
 * PostFromLine, a pair that shares a flag telling whether the head was already being edited.
 */
#include "tables/or/journal_head_table.h"

#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/or/journal_line_table.h"
#include "tables/or/member_field_events.h"

namespace brennic {
namespace {

// PERSISTENT: memo kinds, settings, origins and keys the heads use.
constexpr int32_t kMemoMisc = 300, kErrorMisc = 500;
constexpr int32_t kAutomaticReference = 24706, kReferenceCounter = 24731;
constexpr int32_t kOnlyOneMembershipCompany = 24756;
constexpr int32_t kInputSubGroup1 = 24753, kInputSubGroup2 = 24754;
constexpr int32_t kBatchIdSeries = 39;  // "OR-CURRENTBATCHID"
constexpr int32_t kHeadCustomerLink = 1, kHeadWorkplaceLink = 5;
constexpr int32_t kRemittanceOrigin = 18;
constexpr int32_t kTransByOriginHead = 1;
constexpr int32_t kGlHeadsByTypeCode = 7;
constexpr int32_t kGlRemittanceType = 1;
constexpr char16_t kGlRemittanceCode[] = u"SGR";
constexpr int32_t kHeadsByRecordId = 0, kHeadLinesByHead = 0;

}  // namespace

// Points a table object at a posted journal file by setting name, id and posted flag together.
// DeleteLines calls it before Open, as the name and id decide what is opened.
void SetUpPostedJournalTable(TvqTable& table, int32_t postedTableId) {
  table.SetTableName(IdTableConsToFileName(postedTableId, u".DAT"));
  table.SetTableID(postedTableId);
  table.SetBoolProp(tbpIsPostedTable, true);
}

TTableORJournalHead::TTableORJournalHead()
    : TBoundTable(u"COMPANY", IDTABLEORJOURNALHEAD),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)),
      fCRMPersonWorkPlace(std::make_unique<TCRMPerson>(*this)) {}

TTableORJournalHead::~TTableORJournalHead() {
  // The line table is only linked to this head, not freed here, so the link is cut before it would
  // point to a destroyed master.
  if (fTableORJournalLine != nullptr) fTableORJournalLine->LinkMaster(nullptr);
  crm::FreeOwned(fLastHeads, Database());
}

void TTableORJournalHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  fCRMPersonWorkPlace->DoCreateCalcFields(u"Workplace",
                                          FormatCatalogMessage(u"Vinnust.", {}, 3022770));
  // DoCreateFields fetches these fields by name, so a name changed here must be changed there too.
  AddLookupField(u"MemoText", u"MemoText", ftString, 2001, nullptr, false, 0, 0);
  AddLookupField(u"ErrorText", u"ErrorText", ftString, 2001, nullptr, false, 0, 0);
  AddLookupField(u"ErrorTextPreview", String(), ftString, 2001, nullptr, false, 0, 0);
  AddLookupField(u"MembershipCompanyName", FormatCatalogMessage(u"Nafn félags", {}, 3022771),
                 ftString, 61, nullptr, false, 0, 0);
  AddLookupField(u"OriginIdentifier", FormatCatalogMessage(u"Uppruni færslu", {}, 3024125),
                 ftString, 61, nullptr, false, 0, 0);
  AddLookupField(u"SenderEmail",
                 FormatCatalogMessage(u"Netfang rafrænnar sendingar", {}, 3024126), ftString, 101,
                 nullptr, false, 0, 0);
}

void TTableORJournalHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fCRMPerson->DoCreateFields();
  fCRMPersonWorkPlace->DoCreateFields();
  fMemoText = vqFieldByName(u"MemoText", true);
  fErrorText = vqFieldByName(u"ErrorText", true);
  fErrorTextPreview = vqFieldByName(u"ErrorTextPreview", true);
  fMembershipCompanyName = vqFieldByName(u"MembershipCompanyName", true);
  fOriginIdentifier = vqFieldByName(u"OriginIdentifier", true);
  fSenderEmail = vqFieldByName(u"SenderEmail", true);
  // A memo is not a column of the head, so a change in it alone has to mark the record as modified
  // for the edit to count as one to be saved.
  fMemoText->RecordModifiedOnChange = true;
  fErrorText->RecordModifiedOnChange = true;
  ORJournalHeadObject& head = *Obj();
  head.Customer()->StringRJust = true;
  head.Customer()->Viewid = IDTABLEARCUSTOMERS;
  head.Customer()->LookupChangeField = true;
  head.WorkplaceId()->StringRJust = true;
  head.WorkplaceId()->Viewid = IDTABLEARWORKPLACE;
  head.WorkplaceId()->LookupChangeField = true;
  head.MembershipCompany()->Viewid = IDTABLEMEMBERSHIPCOMPANY;
  head.MembershipCompany()->OnGetDisplayTextForValue = MembershipCompanyDisplayText;
  // Amount decimals come from the company database; with any other kind of database the field
  // keeps its default.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    company->SetAmountDecimals(head.TotalAmount(), false);
  }
  HideField(head.DoNotCheckFundRate());
}

void TTableORJournalHead::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // TakeLastJournalPeriod sets this on its copy of the table, from which it needs just two dates,
  // and so spares the lookups for each row.
  if (DoSkipLookupAndCalcFields) return;
  ORJournalHeadObject& head = *Obj();
  const String customer = head.Customer()->GetAsString();
  fCRMPerson->DoOnLookupfields(kHeadCustomerLink, customer, String());
  fCRMPersonWorkPlace->DoOnLookupfields(kHeadWorkplaceLink, head.WorkplaceId()->GetAsString(),
                                        customer);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = head.RecordId()->GetAsInteger();
  for (const auto& [field, misc] : {std::pair{fMemoText, kMemoMisc}, {fErrorText, kErrorMisc}}) {
    // An inactive field costs no memo read.
    if (!field->Active()) continue;
    field->SetAsString(company.GetGeMemo(TableID(), recordId, misc, 0));
    // Filling the field is not an edit by the user. Without this reset InternalPost would take the
    // loaded text as changed and write it back.
    field->SetModified(false);
  }
}

void TTableORJournalHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (DoSkipLookupAndCalcFields) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORJournalHeadObject& head = *Obj();
  if (fMembershipCompanyName->Active()) {
    fMembershipCompanyName->SetAsString(
        company.MembershipCompanyName(head.MembershipCompany()->GetAsString()));
  }
  // Zero means the head has no origin record, so neither the origin nor the sender's address is
  // looked up.
  const int32_t origin = head.OriginRecordID()->GetAsInteger();
  if (origin != 0 && fOriginIdentifier->Active()) {
    fOriginIdentifier->SetAsString(company.ORSALOriginIdentifier(origin));
  }
  if (origin != 0 && fSenderEmail->Active()) {
    fSenderEmail->SetAsString(company.ORSALSenderEmail(origin));
  }
  // Shows the same memo as the error text field, but InternalPost does not look at the preview, so
  // nothing set here is saved.
  if (fErrorTextPreview->Active()) {
    fErrorTextPreview->SetAsString(
        company.GetGeMemo(TableID(), head.RecordId()->GetAsInteger(), kErrorMisc, 0));
  }
}

// Tries the customer register first and the nation register second; an empty customer number gives
// an empty name without any look-up.
String TTableORJournalHead::LookupCustomerName() {
  const String customer = Obj()->Customer()->GetAsString();
  if (customer.empty()) return String();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String name = company.CustomerName(customer);
  if (!name.empty()) return name;
  // The customer field is right-justified, so its leading spaces are removed before the number is
  // used as a key in the nation register.
  return company.NationName(TrimLeftChar(customer, u' '));
}

void TTableORJournalHead::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORJournalHeadObject& head = *Obj();
  if (IsPostedTable()) {
    // With BatchIdPreset the caller supplies the batch id, and no number is drawn from the series.
    if (!BatchIdPreset) head.BatchId()->SetAsInteger(company.GetNextGeNumbers(kBatchIdSeries));
  } else {
    // The order of these steps matters: the period falls back on the month of the journal date,
    // and LoadFunds picks funds by the membership company, so both must be set before they are
    // read.
    head.JournalDate()->SetAsDateTime(Now());
    TakeLastJournalPeriod();
    DrawReference(company);
    TakeOwnMembershipCompany(company);
    LoadFunds(&company);
  }
  head.Group1()->SetAsString(company.GetGeCtrlString(kInputSubGroup1));
  head.Group2()->SetAsString(company.GetGeCtrlString(kInputSubGroup2));
}

// The last open head by creation, else the last posted one, as the company's look-up finds it;
// the open heads are read through a copy of this table's own, which is inserting now.
void TTableORJournalHead::TakeLastJournalPeriod() {
  ORJournalHeadObject& head = *Obj();
  // The copy is kept in fLastHeads between calls and freed in the destructor.
  TTableORJournalHead& open = *OpenTableForDatabase(Database(), fLastHeads, true);
  open.DoSkipLookupAndCalcFields = true;
  open.SetIndexNumber(kHeadsByRecordId);
  open.Last();
  TvqTable* last = &open;
  if (open.IsEmpty()) {
    TvqTable& posted = tables::ORPostedJournalHeadTable(DefaultDatabase(*this));
    posted.SetIndexNumber(kHeadsByRecordId);
    posted.Last();
    // Null here means that there is neither an open nor a posted head, which leads to the current
    // month below.
    last = posted.IsEmpty() ? nullptr : &posted;
  }
  if (last != nullptr) {
    // DoFieldChange answers a new DateFrom by setting DateTo to the end of that month. DateTo is
    // therefore written second; the other way round, a period of several months would be cut to
    // one.
    head.DateFrom()->SetAsInteger(last->vqFieldByName(u"DateFrom")->GetAsInteger());
    head.DateTo()->SetAsInteger(last->vqFieldByName(u"DateTo")->GetAsInteger());
    return;
  }
  // A first journal dated 14 March gets the period 1 to 31 March.
  const uint32_t today = DateTimeToDateRec(head.JournalDate()->GetAsDateTime());
  head.DateFrom()->SetAsInteger(static_cast<int32_t>(FirstDayOfMonthRec(today)));
  head.DateTo()->SetAsInteger(static_cast<int32_t>(LastDayOfMonthRec(today)));
}

// Drawn under the counter row's lock, so that two users never get one reference; a counter that
// has reached its largest length raises and stores nothing.
void TTableORJournalHead::DrawReference(TvqDefaultDatabase& company) {
  // Unless the setting is 1 no counter is touched and the reference stays as it is.
  if (company.GetGeCtrlNumber(kAutomaticReference) != 1) return;
  Obj()->Reference()->SetAsString(company.NextSpecialVoucherNumber(kReferenceCounter, true));
}

// A sub-company always takes its own number, a main company only when the setting allows just one
// membership company. A number already in the field is kept, and if none is found for the company
// the field stays empty.
void TTableORJournalHead::TakeOwnMembershipCompany(TvqDefaultDatabase& company) {
  using enum TOrMemberSystemType;
  const TOrMemberSystemType type = company.OrMemberSystemType();
  const bool takesOwn =
      type == _mtSubCompany ||
      ((type == _mtMainCompanyWithSubCompanies || type == _mtMainCompanyWithoutSubCompanies) &&
       company.GetGeCtrlNumber(kOnlyOneMembershipCompany) == 1);
  TvqField* membershipCompany = Obj()->MembershipCompany();
  if (!takesOwn || !membershipCompany->GetAsString().empty()) return;
  String number;
  if (company.MembershipCompanyExistsForCompany(company.Company(), number)) {
    membershipCompany->SetAsString(number);
  }
}

void TTableORJournalHead::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  ORJournalHeadObject& head = *Obj();
  if (&field == head.DateFrom()) {
    const uint32_t from = static_cast<uint32_t>(field.GetAsInteger());
    // A start of 10 February 2024 gives 29 February 2024 as the end; clearing the start clears the
    // end as well.
    head.DateTo()->SetAsInteger(from == 0 ? 0 : static_cast<int32_t>(LastDayOfMonthRec(from)));
  } else if (&field == head.Customer() && !head.CustomerName()->ReadOnly()) {
    head.CustomerName()->SetAsString(LookupCustomerName());
  }
}

// Compares the fields as text, before and after the edit, by reading the same field objects twice:
// first in the present state, then with the table switched to its old values.
bool TTableORJournalHead::KeyFieldsChanged() {
  ORJournalHeadObject& head = *Obj();
  TvqField* const keys[] = {head.DateFrom(), head.DateTo(), head.Customer(), head.WorkplaceId(),
                            head.MembershipCompany(), head.Reference(), head.TotalAmount()};
  std::vector<String> now;
  // Must be collected before the state switch, after which the same calls give the old values.
  for (TvqField* key : keys) now.push_back(key->GetAsString());
  const TDataSetState saved = SetTempState(dsOldValue);
  // Puts the state back on every way out, including the early return and an exception; otherwise
  // the table would go on reading old values.
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  for (size_t i = 0; i < now.size(); ++i) {
    if (keys[i]->GetAsString() != now[i]) return true;
  }
  return false;
}

void TTableORJournalHead::InternalPost() {
  ORJournalHeadObject& head = *Obj();
  RunInTransaction(*Database(), [&] {
    // Changing a key field of an existing head, such as the period or the total, sets its status
    // back to 0. A new head keeps the status it was given, and an edit of only a memo does not
    // touch it.
    if (State() == dsEdit && KeyFieldsChanged()) {
      head.Status()->SetAsInteger(0);
      if (!head.CustomerName()->ReadOnly()) head.CustomerName()->SetAsString(LookupCustomerName());
    }
    // Flags and texts are copied before the post, because a lookup run during or after it would
    // reload the memos and clear the flags.
    const bool memoModified = fMemoText->Modified(), errorModified = fErrorText->Modified();
    const String memo = fMemoText->GetAsString(), error = fErrorText->GetAsString();
    TBoundTable::InternalPost();
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    // Read after the post, so that the memos of a new head are stored under the id the post leaves
    // it with.
    const int32_t recordId = head.RecordId()->GetAsInteger();
    // Only a changed memo is written; one that was emptied is passed on as empty text.
    if (memoModified) {
      company.InsertUpdateGeMemo(TableID(), recordId, kMemoMisc, 0, memo, 0, Database());
    }
    if (errorModified) {
      company.InsertUpdateGeMemo(TableID(), recordId, kErrorMisc, 0, error, 0, Database());
    }
  });
}

void TTableORJournalHead::InternalDelete() {
  ORJournalHeadObject& head = *Obj();
  // These ids are read while the row still exists, since the steps below need them to find what
  // belongs to the head.
  const int32_t recordId = head.RecordId()->GetAsInteger();
  const int32_t batchId = head.BatchId()->GetAsInteger();
  const int32_t origin = head.OriginRecordID()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    if (!DoNotDeleteMD5Hash) {
      // Zero means that no hash is stored for the origin, and then there is nothing to delete.
      if (const int32_t hash = company.ORSALMd5HashID(origin); hash != 0) {
        company.DeleteMD5Hash(hash);
      }
    }
    // Only a posted head has ledger rows to remove. They and the lines go before the head itself,
    // and a failure at any step undoes the whole deletion.
    if (IsPostedTable()) DeletePostedLedgerRows(company, batchId);
    DeleteLines(recordId);
    TBoundTable::InternalDelete();
  });
}

void TTableORJournalHead::DeletePostedLedgerRows(TvqDefaultDatabase& company, int32_t batchId) {
  const auto transactions = company.Factory<TTableARTrans>();
  transactions->SetIndexNumber(kTransByOriginHead);
  // Origin and batch id together pick out the customer transactions of this one journal, and
  // everything in that range is deleted.
  transactions->SetRange({Variant::Integer(kRemittanceOrigin), Variant::Integer(batchId)});
  crm::DeleteAllInRange(*transactions);

  const auto glHeads = company.Factory<TTableGLPostedJournalHead>();
  glHeads->SetIndexNumber(kGlHeadsByTypeCode);
  glHeads->SetRange({Variant::Integer(kGlRemittanceType), Variant::Str(kGlRemittanceCode)});
  // The ledger head is recognised by its description: batch 120 looks for "Skilagrein 120". If no
  // description matches exactly, no ledger head is deleted and no error is raised.
  const String description =
      FormatCatalogMessage(u"Skilagrein %s", {IntToStr(batchId)}, 3021762);
  // Only the first head so described is the journal's own.
  for (glHeads->First(); !glHeads->Eof(); glHeads->Next()) {
    if (glHeads->vqFieldByName(u"Description")->GetAsString() != description) continue;
    bool doDelete = true;
    // The handler can keep the ledger head by setting doDelete to false. The search ends all the
    // same and does not go on to another head.
    if (OnDeleteGlJournal) OnDeleteGlJournal(*glHeads, doDelete);
    if (doDelete) glHeads->Delete();
    break;
  }
}

// Works through the linked line table when there is one, and otherwise opens a table of its own
// for the call. The linked table is left with the index and range set here.
void TTableORJournalHead::DeleteLines(int32_t recordId) {
  if (fTableORJournalLine != nullptr) {
    TTableORJournalLine& lines = *fTableORJournalLine;
    lines.SetIndexNumber(kHeadLinesByHead);
    lines.SetRange({Variant::Integer(recordId)});
    crm::DeleteAllInRange(lines);
    return;
  }
  TTableORJournalLine lines;
  // A posted head has its lines in the posted file, so the table must be redirected before it is
  // opened.
  if (IsPostedTable()) SetUpPostedJournalTable(lines, IDTABLEORPOSTEDJOURNALLINE);
  // The rows are only deleted, so calculating their fields would be wasted work.
  lines.SetBoolProp(tbpDoNotCalcFields, true);
  lines.SetDatabase(Database());
  lines.Open();
  lines.SetIndexNumber(kHeadLinesByHead);
  lines.SetRange({Variant::Integer(recordId)});
  crm::DeleteAllInRange(lines);
}

// A head whose own post is running is left alone: the line's reset then belongs to it.
void TTableORJournalHead::EditFromLine() {
  if (InPostProcess()) return;
  if (State() == dsEdit || State() == dsInsert) {
    // Remembers that the user was already editing the head, so that PostFromLine can return it to
    // that state. When Edit is called here instead, the flag stays false and the head is left
    // posted.
    fMasterInEditMode = true;
  } else {
    Edit();
  }
}

void TTableORJournalHead::PostFromLine() {
  // The same test as in EditFromLine, so a line that did not open the head for editing does not
  // post it either.
  if (InPostProcess()) return;
  Post();
  if (fMasterInEditMode) {
    // Cleared before editing resumes, so that the flag speaks for one pair of calls only. If Post
    // throws, this is not reached and the flag stays set.
    fMasterInEditMode = false;
    Edit();
  }
}

}  // namespace brennic
