/*
 * Keeps the head of a GL journal: its defaults, the values it takes from other tables, its running
 * totals, and the memo, links and lines that depend on it. The posted head derives from this
 * class, and IsPosted chooses the line class and link key that fit. Field changes pull in standard
 * texts and bank account dimensions, and line changes reach the totals through UpdateLineCounters,
 * which also withdraws the checked and printed marks. Post and delete each wrap the head and its
 * dependent rows in one transaction. Helper tables are opened on first need and kept in member
 * pointers.
 */
#include "tables/gl/journal_head_table.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "companydb/generated/ge_tables.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/base_raw_line_table.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ge/file_link_tables.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl/journal_line_table.h"
#include "tables/gl/journal_text_table.h"
#include "tables/gl/ledger_field_views.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the misc id of the head's memo, the keys of its point-of-sale links.
constexpr int32_t kVoucherBankTransferMemo = 10000;
constexpr int32_t kMemoPage = 0;
constexpr int32_t kMemoAction = 0;
// Both prefixes are 23 characters long, the posted one padded with blanks. They are part of stored
// keys, so a changed letter or blank would no longer match existing links.
constexpr const char16_t* kUnpostedPosLinkKey = u"GLJournal unposted id: ";
constexpr const char16_t* kPostedPosLinkKey = u"GLJournal posted id:   ";
constexpr int32_t kPosJournalType = 1;
constexpr const char16_t* kPosJournalCode = u"POS";
// "0000" stands for no period: the period checks are skipped.
constexpr const char16_t* kNoPeriod = u"0000";
// A description shorter than this is tried as the code of a standard text; a longer one is taken
// as typed.
constexpr int32_t kShortestLiteralDescription = 5;

constexpr int32_t kLinesByHead = 0;
constexpr int32_t kTextsByCode = 1;
constexpr int32_t kBankAccountsById = 0;

constexpr int32_t kViewAccountPeriods = 10248, kViewCompanies = 12036;

String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

}  // namespace

TTableGLJournalHead::TTableGLJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEGLJOURNALHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGLJOURNALHEAD);
}

TTableGLJournalHead::~TTableGLJournalHead() {
  // A database that is being destroyed frees them itself; one it freed earlier cleared its
  // variable.
  if (Database() && Database()->Destroying()) return;
  // Deleting a null pointer does nothing, so helpers that were never opened need no test.
  delete fJournalTexts;
  delete fBankAccounts;
  delete fAccounts;
}

// The class is found by its registered name, so these texts must stay equal to what the line
// classes return from ClassName.
const TableClassInfo* TTableGLJournalHead::DetailTableClass() const {
  return FindTableClassByName(IsPosted() ? u"_TTableGLPostedJournalLine"
                                         : u"_TTableGLJournalLine");
}

// Open and posted heads are numbered in separate tables and can share a RecordId, hence the two
// prefixes. An open head with RecordId 57 gives "GLJournal unposted id: 57".
String TTableGLJournalHead::PosLinkKey() const {
  return String(IsPosted() ? kPostedPosLinkKey : kUnpostedPosLinkKey) +
         IntToStr(fObj->RecordId()->GetAsInteger());
}

void TTableGLJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fTotalDifference = vqFieldByName(u"TotalDifference", true);
  fVoucherBankTransfer = vqFieldByName(u"VoucherBankTransfer", true);
  fBankGlAccount = vqFieldByName(u"BankGlAccount", true);
  // The memo text is no column of the head, yet the head's post is what stores it, so a change to
  // this field alone must mark the row as modified.
  fVoucherBankTransfer->RecordModifiedOnChange = true;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (TvqField* amount : {fObj->TotalDebet(), fObj->TotalKredit(), fTotalDifference}) {
    if (amount != nullptr) company.SetAmountDecimals(amount, false);
  }
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {{fObj->AccountPeriod(), kViewAccountPeriods}, {fObj->CompanyId(), kViewCompanies},
               {fObj->BankAccount(), IDTABLEGLBANKACCOUNTS}, {fObj->Description(), IDTABLEGLJOURNALTEXT},
               {fObj->Dim1(), kViewDim1},   {fObj->Dim2(), kViewDim2},
               {fObj->Dim3(), kViewDim3},   {fObj->Voucher(), IDTABLEGLVOUCHERSERIES}};
  for (const auto& view : views) view.field->Viewid = view.view;
}

// None of these three is stored in the head: the difference is computed in DoOnCalcFields, and the
// other two are fetched in DoLookupFields.
void TTableGLJournalHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  AddLookupField(u"TotalDifference", Label(u"Mismunur", 3022116), ftFloat, 8, nullptr, false, 0, 2);
  AddLookupField(u"VoucherBankTransfer", Label(u"Fylgiskjal bankahreyfingar", 3049277), ftString,
                 11, nullptr, false, 0, 0);
  AddLookupField(u"BankGlAccount", Label(u"Bókhaldslykill bankareiknings", 3049865), ftString, 13,
                 nullptr, false, 0, 0);
}

void TTableGLJournalHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  // A posted head is a copy of an open one, so it gets no fresh user, creation date or period.
  if (IsPosted()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fObj->CreatedDate()->SetAsDateTime(Now());
  fObj->JournalType()->SetAsInteger(0);
  fObj->Status()->SetAsInteger(0);
  fObj->UserName()->SetAsString(company.UserId);
  fObj->CompanyId()->SetAsString(company.Company());
  fObj->JournalOpenStatus()->SetAsInteger(0);
  fObj->JournalMiscType()->SetAsInteger(0);
  fObj->AutoIncVoucher()->SetAsBoolean(true);
  fObj->AccountPeriod()->SetAsString(company.GetDefaultAccountPeriod());
}

void TTableGLJournalHead::ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) {
  BaseHeadTable::ClearFixedFieldsBeforeInsert(clearHeadId, makeDataChangeEvent);
  // A row inserted as a copy of another journal must not inherit that journal's checked, printed
  // or posted state. Rows in any other state keep their marks.
  if (State() != dsInsert) return;
  for (TvqField* flag : {fObj->Checked(), fObj->Printed(), fObj->Posted(), fObj->PostedDate(),
                         fObj->AutoPosting()}) {
    flag->ClearNoEvent();
  }
}

void TTableGLJournalHead::ZeroTotals() {
  fObj->TotalDebet()->SetAsFloat(0);
  fObj->TotalKredit()->SetAsFloat(0);
}

// Zero the totals when the lines are to be added afterwards: UpdateLineCounters adds each line to
// what is there, so a copied total of 1000 would end as 2000.
void TTableGLJournalHead::AssignObjValues(const GLJournalHeadObject& head, bool doZeroTotals) {
  AssignValues(head, 0);
  if (doZeroTotals) ZeroTotals();
}

// --- field change and the looked-up fields ---

void TTableGLJournalHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  if (&field == fObj->Description()) {
    // The replacement is meant for typed input; while the controls are disabled, as in a batch
    // run, the description stays as it was set.
    if (!ControlsDisabled()) TakeStandardText(field);
  } else if (&field == fObj->BankAccount()) {
    TakeBankAccountDimensions();
  } else if (&field == fObj->AccountPeriod()) {
    // The earlier check was made against the former period, so it no longer counts.
    fObj->Checked()->SetAsBoolean(false);
  }
}

void TTableGLJournalHead::TakeStandardText(TvqField& description) {
  const String code = description.GetAsString();
  // "RENT" has four characters and is looked up, "Rents" has five and is not. A short text that
  // matches no code simply stays as the description.
  if (static_cast<int32_t>(code.size()) >= kShortestLiteralDescription) return;
  OpenTableForDatabase(Database(), fJournalTexts, true);
  fJournalTexts->SetIndexNumber(kTextsByCode);
  if (!fJournalTexts->Findkey({Variant::Str(code)})) return;
  description.SetAsString(fJournalTexts->vqFieldByName(u"Text")->GetAsString());
}

// Goes in two steps, from the head's bank account id to the bank account row, and from that row's
// account number to the GL account. The result is null when the id is empty, not a number, zero or
// unknown, or when the account is missing. Otherwise it is the shared fAccounts table standing on
// the found row: the caller must not delete it and should read it before the next call moves it.
TTableGLAccount* TTableGLJournalHead::BankAccountGlAccount() {
  int32_t id = 0;
  if (!TryStrToInt(fObj->BankAccount()->GetAsString(), id) || id == 0) return nullptr;
  OpenTableForDatabase(Database(), fBankAccounts, true);
  fBankAccounts->SetIndexNumber(kBankAccountsById);
  if (!fBankAccounts->Findkey({Variant::Integer(id)})) return nullptr;
  const String number = fBankAccounts->Obj()->AccountNumber()->GetAsString();
  OpenTableForDatabase(Database(), fAccounts, true);
  fAccounts->SetIndexNumber(gl::kAccountsByNumber);
  if (!fAccounts->Findkey({Variant::Str(number)})) return nullptr;
  return fAccounts;
}

void TTableGLJournalHead::TakeBankAccountDimensions() {
  TTableGLAccount* account = BankAccountGlAccount();
  if (account == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const GLAccountObject& row = *account->Obj();
  if (company.Dim1Visible()) {
    String only;
    // Where departments are tied to accounts and this account allows just one, that department
    // wins over the account's default. The defaults are copied even when empty, so they also clear
    // a dimension left from the bank account chosen before.
    if (company.Dimension1AndGLAccountsConnected() &&
        company.OneAndOnlyOneInstanceInDimension1(row.Number()->GetAsString(), only)) {
      fObj->Dim1()->SetAsString(only);
    } else {
      fObj->Dim1()->SetAsString(row.Dim1()->GetAsString());
    }
  }
  if (company.Dim2Visible()) fObj->Dim2()->SetAsString(row.Dim2()->GetAsString());
  if (company.Dim3Visible()) fObj->Dim3()->SetAsString(row.Dim3()->GetAsString());
}

void TTableGLJournalHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  if (fTotalDifference == nullptr) return;
  const double difference = fObj->TotalDebet()->GetAsFloat() - fObj->TotalKredit()->GetAsFloat();
  // Sums of fractions leave tiny remainders in floating point: 0.1 + 0.2 against 0.3 differs by
  // about 5.6e-17. Rounding makes a balanced journal show exactly 0.
  fTotalDifference->SetAsFloat(
      RoundToDecimals(static_cast<int16_t>(fTotalDifference->Decimals), difference));
}

void TTableGLJournalHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  if (fVoucherBankTransfer != nullptr && fVoucherBankTransfer->Active()) {
    fVoucherBankTransfer->SetAsString(DefaultDatabase(*this).GetGeMemo(
        TableID(), fObj->RecordId()->GetAsInteger(), kVoucherBankTransferMemo, kMemoPage));
    // Filling the field is not an edit by the user. If the mark stayed set, InternalPost would
    // write the memo back on every post.
    fVoucherBankTransfer->SetModified(false);
  }
  if (fBankGlAccount != nullptr && fBankGlAccount->Active()) {
    TTableGLAccount* account = BankAccountGlAccount();
    if (account != nullptr) fBankGlAccount->SetAsString(account->Obj()->Number()->GetAsString());
  }
}

// --- the lines' totals ---

void TTableGLJournalHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  TvqField& amount = *line.vqFieldByName(u"Amount");
  TvqField& debit = *fObj->TotalDebet();
  TvqField& credit = *fObj->TotalKredit();
  // The stored amount comes off first; zero counts as debit.
  if (line.State() == dsEdit) {
    const double previous = line.OldValueFloat(amount);
    // Both totals hold positive figures, and the sign of the old amount tells which of them it was
    // added to.
    TvqField& side = previous >= 0 ? debit : credit;
    side.SetAsFloat(side.GetAsFloat() - std::fabs(previous));
  }
  const double sign = deleting ? -1 : 1;
  const double current = amount.GetAsFloat();
  TvqField& side = current < 0 ? credit : debit;
  // Changing a line from 100 to -40 takes 100 off the debit total above and adds 40 to the credit
  // total here. Deleting a line of -40 lowers the credit total by 40.
  side.SetAsFloat(side.GetAsFloat() + sign * std::fabs(current));
  // The check and the printout were made for the former lines, so any line change withdraws them.
  fObj->Status()->SetAsInteger(0);
  fObj->Checked()->SetAsBoolean(false);
  fObj->Printed()->SetAsBoolean(false);
}

// --- store and delete ---

void TTableGLJournalHead::InternalPost() {
  // With no new memo text there is one write only, and no transaction has to be opened here.
  if (fVoucherBankTransfer == nullptr || !fVoucherBankTransfer->Modified()) {
    BaseHeadTable::InternalPost();
    return;
  }
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = fVoucherBankTransfer->GetAsString();

  RunInTransaction(*Database(), [&] {
    // The head goes first, so that the memo is keyed by the RecordId the row has once it is
    // written. If the memo fails, the transaction takes the head back too.
    BaseHeadTable::InternalPost();
    DefaultDatabase(*this).InsertUpdateGeMemo(TableID(), fObj->RecordId()->GetAsInteger(),
                                              kVoucherBankTransferMemo, kMemoPage, memo,
                                              kMemoAction, Database());
  });
}

void TTableGLJournalHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  // Only point-of-sale journals have such links, and they need both marks: type 1 and the code
  // POS.
  const bool posLinks = fObj->JournalType()->GetAsInteger() == kPosJournalType &&
                        CompareTextIcelandic(fObj->Code()->GetAsString(), kPosJournalCode) == 0;
  const String posKey = PosLinkKey();
  RunInTransaction(*Database(), [&] {
    // The dependent rows go before the head, all in one transaction, so a failure halfway leaves
    // the journal whole.
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    company.TableDeleteTransactions(&NewTable<TTableGeFileLink>, gl::kFileLinksByRecord,
                                    {Variant::Integer(TableID()), Variant::Integer(recordId)});
    if (posLinks) company.ClearGeLinks(posKey);
    // Lines are deleted by key here only when no detail table is active. The class must follow
    // IsPosted, since the same RecordId may belong to another journal's lines in the other file.
    if (!DetailActive()) {
      company.TableDeleteTransactions(IsPosted() ? &NewTable<TTableGLPostedJournalLine>
                                                 : &NewTable<TTableGLJournalLine>,
                                      kLinesByHead, {Variant::Integer(recordId)});
    }
    BaseHeadTable::InternalDelete();
  });
}

// --- validation ---

void TTableGLJournalHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  // Failures are collected and raised together at the end, so a missing description and a closed
  // period are reported at once.
  TValidationMessages messages(*this);
  if (OnlySpaces(fObj->Description()->GetAsString())) {
    messages.Fail(u"Lýsingu má ekki vanta", 3037523, fObj->Description());
  }
  TvqField* periodField = fObj->AccountPeriod();
  const String period = periodField->GetAsString();
  if (period != kNoPeriod) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    if (OnlySpaces(period)) {
      messages.Fail(u"Bókhaldstímabil má ekki vanta", 3037524, periodField);
    } else if (!company.AccountPeriodExists(period, false)) {
      // The tests run from missing to unknown to closed, so a period gives one message at most.
      // The closed flag is read from the company's period table, which relies on
      // AccountPeriodExists having just found the row.
      messages.Fail(u"Valið bókhaldstímabil %s er ekki til", {period}, 3037525, periodField);
    } else if (tables::GeAccountPeriodTable(company).vqFieldByName(u"PeriodClosed")->GetAsBoolean()) {
      messages.Fail(u"Valið bókhaldstímabil %s er lokað", {period}, 3037526, periodField);
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
