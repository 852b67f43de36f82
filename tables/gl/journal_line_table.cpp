/*
 * Keeps a journal line's dataset together with the tables it leans on: accounts, donation
 * extension, links and a second cursor on the same lines. Account lookups go through one shared
 * account table whose position is reused, so callers that need the exact account must confirm it
 * with AccountRowFound. Head values come either from the master or from a head found by the line's
 * head id. Writes made by the table itself go through QuietWrite, or switch change events off, and
 * put the former state back afterwards. Owned tables are made or opened on demand and released in
 * the destructor.
 */
#include "tables/gl/journal_line_table.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base/base_head_table.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ge/file_link_tables.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl/journal_line_quiet_write.h"

namespace brennic {
namespace {

constexpr int32_t kSequenceIndex = 0;
constexpr int32_t kSequenceMinSpace = 5;
constexpr int32_t kHeadsById = 0;  // GLJHEAD (RecordId)

// The table deletes a member it made unless the database is freeing its tables (it then clears
// the member itself).
template <class Table>
void FreeOwned(Table*& table, TvqDatabase* database) {
  // While the database is being destroyed it frees its tables itself, and a delete here would free
  // them twice. The pointer is cleared in both cases. With no database the table is deleted.
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

}  // namespace

TTableGLJournalLine::TTableGLJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEGLJOURNALLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGLJOURNALLINE);
  SetSeqNumberIndexNumber(kSequenceIndex);
  fSeqNumberIndexMinSpace = kSequenceMinSpace;
}

TTableGLJournalLine::~TTableGLJournalLine() {
  // Fetched once at the start, so all members are released under the same answer about the
  // database.
  TvqDatabase* database = Database();
  FreeOwned(fSibling, database);
  FreeOwned(fAccounts, database);
  FreeOwned(fExtension, database);
  FreeOwned(fLinks, database);
  FreeOwned(fFileLinks, database);
}

TvqDefaultDatabase& TTableGLJournalLine::Company() const { return DefaultDatabase(*this); }

void TTableGLJournalLine::OpenOwnedTables() {
  TvqDatabase* database = Database();
  // Without a database there is nothing to open the tables in. Accounts then refuses its use with
  // an exception.
  if (database == nullptr) return;
  database->OpenTable(fExtension);
  database->OpenTable(fAccounts);
}

void TTableGLJournalLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  OpenOwnedTables();
}

void TTableGLJournalLine::DoOnNewRecord() {
  BaseLineTable::DoOnNewRecord();
  // The defaults are the table's own, not an entry by the user, so they must not set off the
  // field-change rules on a fresh line.
  const QuietWrite quiet(*this);
  quiet.Set(fObj->JournalType(), Variant::Integer(0));
  quiet.Set(fObj->Code(), Variant::Integer(0));
}

void TTableGLJournalLine::DoAfterEdit() {
  BaseLineTable::DoAfterEdit();
  const double input = fObj->InputAmount()->GetAsFloat();
  // The store can leave CurAmount reduced by the VAT it split off. Editing starts again from
  // InputAmount, and equal amounts are not written, which avoids a needless change to the row.
  if (std::abs(fObj->CurAmount()->GetAsFloat() - input) >= 0.0001) {
    fObj->CurAmount()->SetAsFloat(input);
  }
}

void TTableGLJournalLine::DoAfterScroll() {
  BaseLineTable::DoAfterScroll();
  SetLookupViewsByJournalType();
}

TTableGLAccount& TTableGLJournalLine::Accounts() {
  // Stops the caller with an error instead of letting it read from an account table that is
  // missing or closed.
  if (fAccounts == nullptr || !fAccounts->Active()) {
    throw Exception(u"Error _TTableGLJournalLine.GetCustomerObj");
  }
  return *fAccounts;
}

// Seeks only when the table is not already on the line's account, so repeated calls for one line
// cost a comparison. The seek is a nearest one: the returned row may belong to another account.
GLAccountObject* TTableGLJournalLine::GLAccountObj() {
  TTableGLAccount& accounts = Accounts();
  const String account = fObj->Account()->GetAsString();
  if (CompareTextIcelandic(accounts.Obj()->Number()->GetAsString(), account) != 0) {
    accounts.SetIndexNumber(gl::kAccountsByNumber);
    accounts.FindNearest({Variant::Str(account)}, false);
  }
  return accounts.Obj();
}

// Tells an exact hit from a near one. If account 1250 does not exist and the seek lands on 1300,
// the numbers differ and the answer is false.
bool TTableGLJournalLine::AccountRowFound() {
  GLAccountObject* row = GLAccountObj();
  // A seek that found no row leaves the table on none, whose empty Number is no account.
  return !fAccounts->IsEmpty() && !fAccounts->Eof() &&
         CompareTextIcelandic(row->Number()->GetAsString(), fObj->Account()->GetAsString()) == 0;
}

void TTableGLJournalLine::AssignObjValues(const GLJournalLineObject& from, TvqTable*) {
  const bool before = NoFieldChangeEvent;
  // Change events are off while the whole record is copied, so rules do not run on a half-filled
  // line. Both the normal and the failing path restore the former value, which keeps nested calls
  // correct.
  NoFieldChangeEvent = true;
  try {
    AssignValues(from, -1);
  } catch (...) {
    NoFieldChangeEvent = before;
    throw;
  }
  NoFieldChangeEvent = before;
}

void TTableGLJournalLine::RefreshMemoText() {
  TvqField* memo = fAdded.Memo;
  if (memo == nullptr) return;
  const String text = Company().GetGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                          LineFixedSeqNumber_()->GetAsInteger(), gl::kLineMemoPage);
  const QuietWrite quiet(*this);
  quiet.Set(memo, Variant::Str(text));
  // Must come after the write: InternalPost stores the memo only when it is marked modified, and a
  // text just loaded is no change.
  memo->SetModified(false);
}

// The linked master wins; otherwise the head class is looked up by name, which differs for posted
// and unposted lines. A class that is not registered raises an exception, so the result can be
// used without a null test.
BaseHeadTable* TTableGLJournalLine::MasterHead() {
  if (MasterTable() != nullptr) return MasterTable();
  const TableClassInfo* head = FindTableClassByName(IsPostedTable() ? u"_TTableGLPostedJournalHead"
                                                                    : u"_TTableGLJournalHead");
  if (head == nullptr) throw Exception(u"The journal head class is not registered");
  return GetMaster(*head);
}

int32_t TTableGLJournalLine::HeadInteger(const char16_t* name) {
  // A line outside any head (head id 0) has no head values to read.
  if (MasterTable() == nullptr && fObj->HeadId()->GetAsInteger() == 0) return 0;
  return MasterHead()->vqFieldByName(name)->GetAsInteger();
}

// The filler's number is preferred because it is the one that stays with the line; the sequence
// field serves only when the filler is absent or holds none.
int32_t TTableGLJournalLine::FixedLineNumber() const {
  const TvqField* filler = FixedFiller();
  if (filler == nullptr || !HasLineFixedNumber(*filler)) return LineFixedSeqNumber_()->GetAsInteger();
  return static_cast<int32_t>(LineFixedSeqNumber(*filler));
}

// Without a master this seeks the head by id in a shared lookup table. It returns null for head id
// 0 and for a head that is not stored. The field belongs to that table's current row, so read it
// before the next seek.
TvqField* TTableGLJournalLine::StoredHeadField(const char16_t* name) {
  if (MasterTable() != nullptr) return MasterTable()->vqFieldByName(name);
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  if (headId == 0) return nullptr;
  TvqDatabase& database = *Database();
  TvqTable& heads = IsPostedTable()
                        ? static_cast<TvqTable&>(database.RegisterLookupTable<TTableGLPostedJournalHead>())
                        : database.RegisterLookupTable<TTableGLJournalHead>();
  heads.SetIndexNumber(kHeadsById);
  if (!heads.Findkey({Variant::Integer(headId)})) return nullptr;
  return heads.vqFieldByName(name);
}

// A missing head reads as 0, and as empty text in the sibling method, so CalculateAmountAndPost
// then takes the ordinary rate calculation for a foreign line.
int32_t TTableGLJournalLine::StoredHeadInteger(const char16_t* name) {
  const TvqField* field = StoredHeadField(name);
  return field != nullptr ? field->GetAsInteger() : 0;
}

String TTableGLJournalLine::StoredHeadText(const char16_t* name) {
  const TvqField* field = StoredHeadField(name);
  return field != nullptr ? field->GetAsString() : String();
}

String TTableGLJournalLine::OldValueText(TvqField& field) {
  if (State() != dsEdit) return String();
  // In this temporary state the field returns its value from before the edit. The state must be
  // restored even when the read fails, or later reads would keep giving old values.
  const TDataSetState saved = SetTempState(dsOldValue);
  try {
    String text = field.GetAsString();
    RestoreState(saved);
    return text;
  } catch (...) {
    RestoreState(saved);
    throw;
  }
}

void TTableGLJournalLine::ClearOffsetFields() {
  // Fields that do not exist are null here, and Set passes over them, so the list needs no tests
  // of its own.
  const QuietWrite quiet(*this);
  for (TvqField* field :
       {fAdded.OffsetAccount, fAdded.OffsetReference, fAdded.OffsetDim1, fAdded.OffsetDim2,
        fAdded.OffsetDim3, fAdded.OffsetAccountSubGroup, fAdded.OffsetAccountName}) {
    quiet.Set(field, Variant::Str(String()));
  }
  quiet.Set(fAdded.OffsetBalance, Variant::Double(0));
}

void TTableGLJournalLine::ClearProjectFields(TTableGLJournalLine& lines) {
  GLJournalLineObject& row = *lines.Obj();
  // The guard is bound to the table passed in, since this clears the project fields of that
  // table's current line.
  const QuietWrite quiet(lines);
  for (TvqField* field : {row.PjItemCode(), row.PjEmployer(), row.PjPhaseId(), row.PjTaskId()}) {
    quiet.Set(field, Variant::Str(String()));
  }
  quiet.Set(row.PjAmount(), Variant::Double(0));
}

TTableGLJournalLine& TTableGLJournalLine::SiblingLines() {
  if (fSibling == nullptr) {
    fSibling = NewSiblingTable();
    // Calculated fields are turned off before the table is opened, so the second cursor does not
    // compute them for the rows it visits.
    fSibling->SetBoolProp(tbpDoNotCalcFields, true);
    fSibling->SetDatabase(Database());
    TTableGLJournalLine** at = &fSibling;
    // When the callback runs it clears fSibling, so neither the destructor nor the next call here
    // uses a table that is gone; the next call makes a new one.
    fSibling->SetLinkToVarible([at] { *at = nullptr; });
  }
  if (!fSibling->Active()) fSibling->Open();
  return *fSibling;
}

TTableGLJournalLine::SiblingBinding::SiblingBinding(TTableGLJournalLine& lines)
    : fLines(lines), fSibling(lines.SiblingLines()), fHead(lines.MasterTable()) {
  // Puts the sibling under the same head as the line table for the lifetime of the binding. With
  // no master the head is null and is passed on as such.
  fSibling.ActiveMaster(fHead, true);
}

TTableGLJournalLine::SiblingBinding::~SiblingBinding() {
  try {
    // The sibling is released first, then the master is bound to the line table again. An error in
    // the first step skips the second.
    fSibling.ActiveMaster(nullptr, false);
    // Without a new range: the table keeps its cursor.
    if (fHead != nullptr) fLines.ActiveMaster(fHead, false);
  } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor must not raise
  }
}

}  // namespace brennic
