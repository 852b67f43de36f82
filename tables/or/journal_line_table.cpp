/*
 * Ties each remittance line to its head and derives from the two the columns that a line does not
 * store itself. The head comes from HeadMaster: the linked head when there is one, otherwise a
 * private head table moved to the line's HeadId. Derived fields are declared in
 * DoCreateCalcFields, looked up and configured in DoCreateFields, and filled per record by
 * DoLookupFields and DoOnCalcFields. The ten amount columns have no fixed meaning: a fund code is
 * first turned into a slot through the head's fund codes, so one column can hold different funds
 * under different heads. Deleting a line also resets the status of a linked head, within the same
 * transaction.
 */
#include "tables/or/journal_line_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/me_records.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/fund_table.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/member_field_events.h"
#include "tables/or/member_movement_tables.h"

namespace brennic {
namespace {

// PERSISTENT: link types, memo page, keys and look-up tables of the lines.
constexpr int32_t kMemberLink = 11;
// InternalPost stores the memo under the same page number; if the two differed, a saved memo would
// not be read back.
constexpr int32_t kLineMemoPage = 101;
// Keyed by the head's RecordId, so a range on one value holds the lines of one head.
constexpr int32_t kJournalLinesByHead = 0;
constexpr int32_t kLogByPostedLine = 6;

// A calculated field of the line that shows a field of its head.
struct HeadCopy {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* headField;
};

// Each row both declares a field and names its source on the head. BatchId is shown twice, and
// JournalBatchID is declared apart because it has its own label. Only names beginning with H take
// the label of the head field, which leaves out the last two rows.
constexpr HeadCopy kHeadCopies[] = {
    {u"HeadDateFrom", ftDate, 4, u"DateFrom"},
    {u"HeadDateTo", ftDate, 4, u"DateTo"},
    {u"HeadCustomer", ftString, 13, u"Customer"},
    {u"HeadCustomerName", ftString, 31, u"CustomerName"},
    {u"HeadBookingDate", ftDate, 4, u"BookingDate"},
    {u"HeadBookingStatus", ftInteger, 4, u"BookingStatus"},
    {u"HeadBatchID", ftInteger, 4, u"BatchId"},
    {u"HeadWorkPlaceID", ftString, 13, u"WorkplaceId"},
    {u"HeadReferance", ftString, 13, u"Reference"},
    {u"JournalBatchID", ftInteger, 4, u"BatchId"},
    // The head's marks of the outside membership service.
    {u"MervikPayed", ftBoolean, 1, u"MervikPayed"},
    {u"MervikId", ftString, 27, u"MervikId"},
};

}  // namespace

TTableORJournalLine::TTableORJournalLine()
    : TBoundTable(u"COMPANY", IDTABLEORJOURNALLINE),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetSeqNumberIndexNumber(kJournalLinesByHead);
}

TTableORJournalLine::~TTableORJournalLine() {
  crm::FreeOwned(fOwnHeads, Database());
  crm::FreeOwned(fFunds, Database());
  crm::FreeOwned(fLog, Database());
  crm::FreeOwned(fTableORMember, Database());
  // Clears the head's pointer to this table, which would otherwise outlive it.
  LinkMaster(nullptr);
}

void TTableORJournalLine::InternalOpen() {
  TBoundTable::InternalOpen();
  // Dropped first, so that reopening on another database never keeps the former main company. On a
  // database of another class it stays empty, and posted lines then update their own company only.
  fParentDatabase.reset();
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    fParentDatabase = company->ORMainCompanyDatabase();
  }
}

TTableOrFund& TTableORJournalLine::Funds() {
  return *OpenTableForDatabase(Database(), fFunds, true);
}

void TTableORJournalLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  const auto add = [this](const String& name, const String& label, TFieldType type,
                          int32_t size) {
    AddLookupField(name, label, type, size, nullptr, false, 0, 0);
  };
  add(u"LineTotal", FormatCatalogMessage(u"Samtals", {}, 3022773), ftFloat, 8);
  add(u"JournalBatchID", FormatCatalogMessage(u"Skilagrein", {}, 3022772), ftInteger, 4);
  for (const HeadCopy& copy : kHeadCopies) {
    // JournalBatchID was added above with its label; adding it here again would declare the field
    // twice.
    if (String(copy.name) != u"JournalBatchID") add(copy.name, String(), copy.type, copy.size);
  }
  add(u"HeadSettledStatus", String(), ftInteger, 4);
  add(u"MembershipCompany", FormatCatalogMessage(u"Aðildarfélag - uppflett", {}, 3023024),
      ftString, 5);
  add(u"MembershipCompanyName", FormatCatalogMessage(u"Nafn aðildarfélags", {}, 3023025),
      ftString, 61);
  // SetUpViewFunds only appends, so the pointers of an earlier set of fields must go before the
  // fields are made again.
  fViewFunds.clear();
  TTableOrFund& funds = Funds();
  fHasViewFundList = !funds.IsEmpty();
  if (fHasViewFundList) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    int32_t count = 0;
    // Fields are named by position in the fund table: the third fund becomes Fund_2.
    // SetUpViewFunds finds them by the same count, so both walks must use the same order.
    for (funds.First(); !funds.Eof(); funds.Next(), ++count) {
      String label = company.GetORFundHeading(funds.Obj()->FundCode()->GetAsString());
      // A fund without a configured heading is labelled with its name.
      if (label.empty()) label = funds.Obj()->Name()->GetAsString();
      add(u"Fund_" + IntToStr(count), label, ftFloat, 8);
    }
  }
  fCRMPerson->DoCreateCalcFields(String(), String());
  add(u"MemoText", u"MemoText", ftString, 2001);
}

void TTableORJournalLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORJournalLineObject& line = *Obj();
  line.Supporter()->StringRJust = true;
  line.Supporter()->LookupChangeField = true;
  line.Supporter()->Viewid = IDTABLEORMEMBER;
  LabelHeadFields(company);
  SetUpViewFunds(company);
  fCRMPerson->DoCreateFields();
  // These pointers are kept because DoOnCalcFields and InternalPost use them for every record.
  fLineTotal = vqFieldByName(u"LineTotal", true);
  fMemoText = vqFieldByName(u"MemoText", true);
  fMemoText->RecordModifiedOnChange = true;
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    company.SetAmountDecimals(GetFunds(slot), false);
  }
  company.SetAmountDecimals(fLineTotal, false);
  company.SetPercentDecimals(line.JobRatio());
  // Percentages of different members do not add up to a meaningful total.
  line.JobRatio()->FieldOptions = foSumKindNone;
  line.SubGroup1()->Viewid = IDTABLEORGROUPLINE;
  line.SubGroup2()->Viewid = IDTABLEORGROUPLINE;
  for (TvqField* membership :
       {line.MervikMembershipCompany(), vqFieldByName(u"MembershipCompany", true)}) {
    membership->Viewid = IDTABLEMEMBERSHIPCOMPANY;
    membership->OnGetDisplayTextForValue = MembershipCompanyDisplayText;
  }
  TvqField* headCustomer = vqFieldByName(u"HeadCustomer", true);
  headCustomer->StringRJust = true;
  headCustomer->Viewid = IDTABLEARCUSTOMERS;
  // The ten amount columns start hidden until ShowHideFunds is called with true.
  ShowHideFunds(false);
}

void TTableORJournalLine::LabelHeadFields(TvqDefaultDatabase& company) {
  TvqTable& heads = tables::ORJournalHeadTable(company);
  for (const HeadCopy& copy : kHeadCopies) {
    if (String(copy.name) == u"JournalBatchID" || copy.name[0] != u'H') continue;
    vqFieldByName(copy.name, true)->SetDisplayLabel(heads.vqFieldByName(copy.headField)->DisplayLabel());
  }
  // Follows the loop on purpose: it replaces the label just taken from the head's CustomerName
  // with that of the customer table's Name.
  vqFieldByName(u"HeadCustomerName", true)
      ->SetDisplayLabel(tables::ARCustomerTable(company).vqFieldByName(u"Name")->DisplayLabel());
  TvqField* bookingStatus = vqFieldByName(u"HeadBookingStatus", true);
  bookingStatus->FieldOptions = heads.vqFieldByName(u"BookingStatus")->FieldOptions;
  // The field is looked up without raising, so a head table that lacks it leaves the label alone.
  if (TvqField* settle = tables::ORPostedJournalHeadTable(company).vqFindField(u"SettleStatus")) {
    vqFieldByName(u"HeadSettledStatus", true)->SetDisplayLabel(settle->DisplayLabel() + u"[Haus]");
  }
}

void TTableORJournalLine::SetUpViewFunds(TvqDefaultDatabase& company) {
  TTableOrFund& funds = Funds();
  int32_t count = 0;
  for (funds.First(); !funds.Eof(); funds.Next(), ++count) {
    TvqField* view = dynamic_cast<TvqField*>(FindField(u"Fund_" + IntToStr(count)));
    // A fund with no field made for its position is passed over.
    if (view == nullptr) continue;
    fViewFunds.push_back(view);
    view->StringTag = funds.Obj()->Name()->GetAsString();
    // AssignLookupFields uses this code to find the fund's slot on each line's head.
    view->StringTag2 = funds.Obj()->FundCode()->GetAsString();
    view->SetActive(true);
    view->Tag = count;
    company.SetAmountDecimals(view, false);
    view->Viewid = IDTABLEDOFUNDS;
  }
}

// --- the head link ---

void TTableORJournalLine::LinkMaster(TTableORJournalHead* head) {
  // Linking the same head again changes nothing. Otherwise the old head is released first, so that
  // two heads never point at this table; passing null only releases. The head is not owned here.
  if (head == fHead) return;
  if (fHead != nullptr) {
    fHead->SetJournalLineTable(nullptr);
    fHeadLink.Unlink();
    fHead = nullptr;
  }
  if (head == nullptr) return;
  fHead = head;
  head->SetJournalLineTable(this);
  // fHead is set before this, because AfterMasterScroll does nothing while it is null.
  fHeadLink.Link(head->DetailLinks());
}

TTableORJournalHead* TTableORJournalLine::LinkedMaster() const { return fHead; }

void TTableORJournalLine::AfterMasterScroll(TvqTable&) {
  if (fHead == nullptr) return;
  // The range bounds refer to the current index, so the index is set first. The range then narrows
  // the table to the lines of the head's current record.
  SetIndexNumber(kJournalLinesByHead);
  SetRange({Variant::Integer(fHead->Obj()->RecordId()->GetAsInteger())});
  First();
  // Slots can carry other funds on the next head, so the column labels follow every scroll.
  SetFundsDisplayLabel(*fHead);
}

void TTableORJournalLine::SetFundsDisplayLabel(TTableORJournalHead& head) {
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    const String heading = head.GetFundHeadText(slot)->GetAsString();
    // A slot without a heading leaves the label as it stands.
    if (!heading.empty()) GetFunds(slot)->SetDisplayLabel(heading);
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const std::pair<TvqField*, TvqField*> groups[] = {{head.Obj()->Group1(), Obj()->SubGroup1()},
                                                    {head.Obj()->Group2(), Obj()->SubGroup2()}};
  for (const auto& [group, subGroup] : groups) {
    const String code = group->GetAsString();
    if (!code.empty()) subGroup->SetDisplayLabel(company.ORGroupName(kMemberLink, code));
  }
}

void TTableORJournalLine::ShowHideFunds(bool show) {
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    TvqField* amount = GetFunds(slot);
    if (!show) {
      HideField(amount);
    } else if (!amount->VisibleSystemState()) {
      ShowField(amount);
    }
  }
}

TvqField* TTableORJournalLine::GetFunds(int32_t index) const {
  // Without this check the arithmetic below would answer a neighbouring field that is not an
  // amount.
  if (index < 1 || index > kJournalFundSlots) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field FundsAmount", {index},
                       kErrRangeError, Obj()->Fund1Amount());
  }
  // Slot 3 is the field two places after Fund1Amount. This relies on the ten amount fields
  // standing next to each other in slot order in the record definition.
  return vqFields(FieldNumber(Obj()->Fund1Amount()) + index - 1);
}

double TTableORJournalLine::GetFundsAmount(int32_t index) const {
  return GetFunds(index)->GetAsFloat();
}

void TTableORJournalLine::SetFundsAmount(int32_t index, double value) {
  GetFunds(index)->SetAsFloat(value);
}

namespace {

// The first slot of head that carries fundId; 0 when none does.
int32_t SlotOfFund(TTableORJournalHead& head, const String& fundId) {
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    // When two slots carry the same fund the lower one wins, and an empty fundId matches the first
    // empty slot.
    if (CompareTextIcelandic(head.GetFundId(slot)->GetAsString(), fundId) == 0) return slot;
  }
  return 0;
}

}  // namespace

double TTableORJournalLine::GetFundAmount(const String& fundId) {
  const int32_t slot = SlotOfFund(HeadMaster(), fundId);
  // A fund the head does not carry reads as 0, the same as a slot with no amount.
  return slot == 0 ? 0 : GetFundsAmount(slot);
}

void TTableORJournalLine::SetFundAmount(const String& fundId, double amount) {
  // The amount goes nowhere when the head has no slot for the fund; the caller gets no error.
  if (const int32_t slot = SlotOfFund(HeadMaster(), fundId); slot != 0) {
    SetFundsAmount(slot, amount);
  }
}

TTableORJournalHead& TTableORJournalLine::OwnHeadTable() {
  if (fOwnHeads == nullptr) {
    fOwnHeads = new TTableORJournalHead();
    // Choosing the posted files has to happen before the table is opened below.
    if (IsPostedTable()) SetUpPostedJournalTable(*fOwnHeads, IDTABLEORPOSTEDJOURNALHEAD);
    // The private copy serves only stored head fields, so it skips the look-ups for each head it
    // reads.
    fOwnHeads->DoSkipLookupAndCalcFields = true;
    // If the table is freed elsewhere the pointer is cleared, and the next call makes a new one.
    LinkTableVariable(fOwnHeads, [this] { fOwnHeads = nullptr; });
  }
  return *OpenTableForDatabase(Database(), fOwnHeads, false);
}

TTableORJournalHead& TTableORJournalLine::HeadMaster() {
  // A linked head is taken as it stands, without comparing its RecordId with the line's HeadId.
  if (fHead != nullptr) return *fHead;
  TTableORJournalHead& heads = OwnHeadTable();
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  // Consecutive lines of one head reuse the row already read. The reference stays the same table,
  // so a later call for a line of another head moves it; read what is needed before going to
  // another line.
  if (heads.IsEmpty() || heads.Obj()->RecordId()->GetAsInteger() != headId) {
    FindMasterRecordById(headId, heads);
  }
  return heads;
}

// --- look-ups, calculations and defaults ---

void TTableORJournalLine::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (!DoSkipLookupAndCalcFields) AssignLookupFields();
}

void TTableORJournalLine::AssignLookupFields() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORJournalLineObject& line = *Obj();
  TTableORJournalHead& head = HeadMaster();
  ORJournalHeadObject& headRow = *head.Obj();
  // The person look-up needs both the member of the line and the employer of the head.
  fCRMPerson->DoOnLookupfields(kMemberLink, line.Supporter()->GetAsString(),
                               headRow.Customer()->GetAsString());
  if (fMemoText->Active()) {
    fMemoText->SetAsString(company.GetGeMemo(TableID(), line.HeadId()->GetAsInteger(),
                                             line.LineId()->GetAsInteger(), kLineMemoPage));
    // Filling the field counts as a change; without this reset InternalPost would store the memo
    // again for a line whose memo nobody touched.
    fMemoText->SetModified(false);
  }
  // Each only while active: a walk over many lines reads no more than it shows.
  for (const HeadCopy& copy : kHeadCopies) {
    TvqField* field = vqFieldByName(copy.name, true);
    if (field->Active()) field->SetAsVariant(head.vqFieldByName(copy.headField)->GetAsVariant());
  }
  TvqField* settled = vqFieldByName(u"HeadSettledStatus", true);
  if (IsPostedTable() && settled->Active()) {
    if (TvqField* settle = head.vqFindField(u"SettleStatus")) {
      settled->SetAsInteger(settle->GetAsInteger());
    }
  }
  String membershipCompany = line.MervikMembershipCompany()->GetAsString();
  // The line's own membership company goes before the head's, which is only the fallback.
  if (membershipCompany.empty()) membershipCompany = headRow.MembershipCompany()->GetAsString();
  TvqField* membership = vqFieldByName(u"MembershipCompany", true);
  TvqField* membershipName = vqFieldByName(u"MembershipCompanyName", true);
  if (membership->Active()) membership->SetAsString(membershipCompany);
  if (membershipName->Active()) {
    membershipName->SetAsString(company.MembershipCompanyName(membershipCompany));
  }
  for (TvqField* view : fViewFunds) {
    if (!view->Active()) break;
    // Zeroed first, so that a fund missing from this head shows 0 and not the amount of the record
    // before.
    view->SetAsFloat(0);
    if (const int32_t slot = SlotOfFund(head, view->StringTag2); slot != 0) {
      view->SetAsFloat(GetFundsAmount(slot));
    }
  }
}

void TTableORJournalLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  double total = 0;
  // Sums all ten slots whether or not they are shown: 1000 in slot 1 and 250 in slot 4 give 1250.
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) total += GetFundsAmount(slot);
  fLineTotal->SetAsFloat(total);
}

void TTableORJournalLine::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (DoSkipLookupAndCalcFields) return;
  ORJournalLineObject& line = *Obj();
  // A new line starts as a full-time job, in percent.
  line.JobRatio()->SetAsFloat(100);
  if (fHead == nullptr) return;
  ORJournalHeadObject& head = *fHead->Obj();
  // HeadId puts the new line inside the head's range. The dates are copied, so the line's own
  // period can be filtered and judged without reading the head. With no linked head the caller has
  // to fill these fields.
  line.HeadId()->SetAsInteger(head.RecordId()->GetAsInteger());
  line.JournalDate()->SetAsVariant(head.JournalDate()->GetAsVariant());
  line.DateFrom()->SetAsVariant(head.DateFrom()->GetAsVariant());
  line.DateTo()->SetAsVariant(head.DateTo()->GetAsVariant());
}

void TTableORJournalLine::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  // Writing the subgroups below changes fields too, but those calls end here because only
  // Supporter goes on.
  if (DoSkipLookupAndCalcFields || &field != Obj()->Supporter()) return;
  FillSubGroupsFromLatestLine();
}

// An empty subgroup of a head group takes the member's subgroup of the latest line.
void TTableORJournalLine::FillSubGroupsFromLatestLine() {
  ORJournalLineObject& line = *Obj();
  ORJournalHeadObject& head = *HeadMaster().Obj();
  // Subgroups already typed are kept. With Group1 set and Group2 empty on the head, only SubGroup1
  // can be filled.
  const bool fill1 = line.SubGroup1()->GetAsString().empty() && !head.Group1()->GetAsString().empty();
  const bool fill2 = line.SubGroup2()->GetAsString().empty() && !head.Group2()->GetAsString().empty();
  // Spares the search for the latest line when there is nothing to fill.
  if (!fill1 && !fill2) return;
  ORJournalLineObject* latest =
      DefaultDatabase(*this).ORLastJournalLine(line.Supporter()->GetAsString());
  if (latest == nullptr) return;
  if (fill1) line.SubGroup1()->SetAsString(latest->SubGroup1()->GetAsString());
  if (fill2) line.SubGroup2()->SetAsString(latest->SubGroup2()->GetAsString());
}

// --- deleting ---

void TTableORJournalLine::InternalDelete() {
  ORJournalLineObject& line = *Obj();
  // Both keys are read before the delete, while the table still stands on the line.
  const int32_t headId = line.HeadId()->GetAsInteger();
  const int32_t lineId = line.LineId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The memo, the head's status, the log rows and the line go together or not at all. The line
  // goes last, after everything that hangs on its keys.
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), headId, Database(), lineId, -1);
    // As when a line is posted, the head falls back to status 0 because its lines have changed.
    // Mass work with look-ups off leaves both the head and the log rows alone.
    if (!DoSkipLookupAndCalcFields && fHead != nullptr) {
      fHead->EditFromLine();
      fHead->Obj()->Status()->SetAsInteger(0);
      fHead->PostFromLine();
    }
    if (!DoSkipLookupAndCalcFields) DeleteLogRows(lineId);
    TBoundTable::InternalDelete();
  });
}

void TTableORJournalLine::DeleteLogRows(int32_t lineId) {
  TTableORVornakLog& log = *OpenTableForDatabase(Database(), fLog, false);
  log.SetIndexNumber(kLogByPostedLine);
  log.SetRange({Variant::Integer(IsPostedTable() ? 1 : 0), Variant::Integer(lineId)});
  // The log table is kept for the next delete, so its range is lifted even when deleting the rows
  // fails.
  RestoreOnExit cancel([&log] { log.CancelRange(); });
  crm::DeleteAllInRange(log);
}

}  // namespace brennic
