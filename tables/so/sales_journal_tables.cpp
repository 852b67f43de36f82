/*
 * Implements the open and posted sales journals, heads and lines, where the posted classes build
 * on the open ones and replace the file and table id. Deleting carries most of the logic: a head
 * takes its lines and batch rows along, a posted head also its ledger link, and a line resets the
 * ledger marks on the posted invoices with its number. Each of these runs in a transaction, so a
 * failure leaves the rows together. Lines also show columns from the posted invoice head, created
 * when the fields are made and filled row by row. InvoiceRange finds the invoices for both uses.
 */
#include "tables/so/sales_journal_tables.h"

#include <algorithm>
#include <set>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base/head_line_fillers.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/so/sales_journal_table_classes.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

constexpr int32_t kLinesByHead = 0;
constexpr int32_t kBatchByHead = 1;
constexpr int32_t kLedgerJournalsById = 0;
// Its key starts with a part that is 0 for these invoices, then the invoice number.
constexpr int32_t kPostedHeadsByInvoice = 2;
// The line has fields of its own with the same names, such as InvoiceNumber and Customer; the
// prefix keeps the copied columns apart from them.
constexpr const char16_t* kSoHeadPrefix = u"SoHead_";
// A name listed here gives a column only if the posted head lookup has a field of that name, and
// the columns follow the order of that table, not of this list.
constexpr const char16_t* kSoHeadFields[] = {
    u"InvoiceNumber", u"Customer",  u"CName",          u"CPhone",       u"TypeOfSalesOrder",
    u"InvoiceDate",   u"InvoiceDueDate", u"PaymentMode", u"SalesPerson", u"TotalAmount",
    u"TotalCurAmount", u"Dim1",     u"Dim2",           u"Dim3",         u"Reference"};

bool IsSoHeadField(const String& name) {
  return std::any_of(std::begin(kSoHeadFields), std::end(kSoHeadFields),
                     [&](const char16_t* listed) { return name == listed; });
}

// Ranges heads on the posted invoices of one invoice number; the range goes on every way out.
class InvoiceRange {
 public:
  // Both ends of the range are the same key, so exactly the rows of this number are left. The
  // constructor stops on the first of them; callers test Eof for a number without invoices.
  InvoiceRange(TvqTable& heads, const Variant& invoiceNumber) : fHeads(heads) {
    fHeads.SetIndexNumber(kPostedHeadsByInvoice);
    fHeads.SetRange({Variant::Integer(0), invoiceNumber}, {Variant::Integer(0), invoiceNumber});
    fHeads.First();
  }
  // The lookup table is obtained from the database and outlives the range. A range left on it
  // would hide the other invoices from its next use.
  ~InvoiceRange() { fHeads.CancelRange(); }
  // A copy would cancel the range when it goes, while the first object still relies on it.
  InvoiceRange(const InvoiceRange&) = delete;
  InvoiceRange& operator=(const InvoiceRange&) = delete;

 private:
  TvqTable& fHeads;
};

}  // namespace

// --- journal head ---

TTableSOJournalHead::TTableSOJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLESOJOURNALHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOJOURNALHEAD);
}

void TTableSOJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Voucher()->StringRJust = true;
}

// The class is found by its registered name, so RegisterSalesJournalTableClasses must have run,
// and the two names must match the ones given there.
const TableClassInfo* TTableSOJournalHead::DetailTableClass() const {
  return FindTableClassByName(IsPosted() ? u"_TTableSOPostedJournalLine" : u"_TTableSOJournalLine");
}

void TTableSOJournalHead::ClearHeadForInsertLines(bool) {
  ClearFixedFieldsBeforeInsert(true, false);
  TvqField* filler = FixedFiller();
  // The filler is optional, and not each one keeps a line number; where it does, numbering starts
  // again at 1 for the new head's lines.
  if (filler != nullptr && HasHeadLineNumber(*filler)) SetHeadLineNextSeqNumber(*filler, 1);
}

void TTableSOJournalHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  if (IsPosted()) return;
  // A line added, changed or deleted makes an earlier check or printout of an open journal out of
  // date. Posted journals returned above and keep their marks.
  fObj->Checked()->SetAsBoolean(false);
  fObj->Printed()->SetAsBoolean(false);
}

void TTableSOJournalHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Built before the delete, while the head row is current; the id is the key for both the lines
  // and the batch rows.
  const std::vector<Variant> head = {Variant::Integer(fObj->RecordId()->GetAsInteger())};
  RunInTransaction(*Database(), [&] {
    // The dependent rows go before the head itself. With an active detail table this block is
    // skipped and the base class's delete runs alone.
    if (!DetailActive()) {
      // This method also serves the posted head, so the table id decides which file the lines are
      // in. Batch rows are removed for open journals only.
      if (TableID() == IDTABLESOPOSTEDJOURNALHEAD) {
        company.TableDeleteTransactions(&NewTable<TTableSOPostedJournalLine>, kLinesByHead, head);
      } else {
        company.TableDeleteTransactions(&NewTable<TTableSOJournalLine>, kLinesByHead, head);
        company.TableDeleteTransactions(&NewTable<TTableSOBatch>, kBatchByHead, head);
      }
    }
    BaseHeadTable::InternalDelete();
  });
}

// --- posted journal head ---

TTableSOPostedJournalHead::TTableSOPostedJournalHead() {
  // The base constructor has already run with the open journal's values. Its folder setting still
  // holds; the file name and id are replaced here.
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDJOURNALHEAD, u".DAT"));
  SetTableID(IDTABLESOPOSTEDJOURNALHEAD);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"SOJHEAD");
}

TTableSOPostedJournalHead::~TTableSOPostedJournalHead() {
  TvqDatabase* database = Database();
  // While its database is being destroyed the links table is left alone; otherwise this object
  // owns it and deletes it.
  if (fLinks != nullptr && !(database != nullptr && database->Destroying())) delete fLinks;
}

// The table is opened when first needed, so fLinks stays null for a head that never asks for its
// links. The head must be attached to a database.
TTableGeLinks& TTableSOPostedJournalHead::Links() {
  Database()->OpenTable(fLinks);
  return *fLinks;
}

bool TTableSOPostedJournalHead::OracleLinkExists() {
  return Links().GLOracleLinkExists(Obj()->GLPostedJournalId()->GetAsInteger());
}

void TTableSOPostedJournalHead::CreateOracleLink() {
  Links().GLCreateOracleLink(Obj()->GLPostedJournalId()->GetAsInteger());
}

void TTableSOPostedJournalHead::DeleteOracleLink() {
  Links().GLDeleteOracleLink(Obj()->GLPostedJournalId()->GetAsInteger());
}

void TTableSOPostedJournalHead::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    // The link is found through the journal id in the current row, so it has to go before the row
    // does.
    DeleteOracleLink();
    TTableSOJournalHead::InternalDelete();
  });
}

// --- journal line ---

TTableSOJournalLine::TTableSOJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOJOURNALLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOJOURNALLINE);
  SetSeqNumberIndexNumber(kLinesByHead);
}

void TTableSOJournalLine::SetDoActivateSoHeadFields(bool value) {
  // The extra columns are created together with the table's fields. Switching on an open table
  // would leave fSoHeadColumns out of step with the fields that exist.
  if (Active()) throw Exception(u"Error _TTableSOJournalLine.ActivateSoHeadFields");
  fDoActivateSoHeadFields = value;
}

void TTableSOJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
}

void TTableSOJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  TTableSoPostedHeadLookup& heads = Database()->RegisterLookupTable<TTableSoPostedHeadLookup>();
  AddLookupField(u"SoHeadId", u"SoHeadId", ftInteger, 4, nullptr, true, 0, 0);
  // The fields are made anew here, so column pointers kept from an earlier opening must not
  // survive, nor may the list grow at each opening.
  fSoHeadColumns.clear();
  if (!fDoActivateSoHeadFields) return;
  const int32_t first = heads.FieldNumber(heads.RecordModified());
  for (int32_t i = first; i < heads.vqFieldCount(); ++i) {
    TvqField& field = *heads.vqFields(i);
    if (!IsSoHeadField(field.FieldName())) continue;
    AddLookupField(kSoHeadPrefix + field.FieldName(), field.DisplayLabel(), field.DataType(),
                   field.GetDataSize(), nullptr, false, field.ComboKey(), 0);
    // The pointer starts as null; DoLookupFields finds the field by its prefixed name on first use
    // and keeps it for the following rows.
    fSoHeadColumns.emplace_back(field.FieldName(), nullptr);
  }
}

void TTableSOJournalLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  if (fSoHeadId == nullptr) fSoHeadId = vqFieldByName(u"SoHeadId", true);
  TTableSoPostedHeadLookup& heads = Database()->RegisterLookupTable<TTableSoPostedHeadLookup>();
  // If several posted invoices carry the number, the first in index order supplies the id and the
  // columns.
  InvoiceRange range(heads, fObj->InvoiceNumber()->GetAsVariant());
  fSoHeadId->SetAsInteger(heads.vqFieldByName(u"RecordId")->GetAsInteger());
  if (!fDoActivateSoHeadFields || heads.Eof()) return;
  for (auto& [name, column] : fSoHeadColumns) {
    if (column == nullptr) column = vqFieldByName(kSoHeadPrefix + name, true);
    column->SetAsVariant(heads.vqFieldByName(name)->GetAsVariant());
  }
}

// Resets the ledger marks of each posted invoice with the line's number. Called on a posted line,
// it also deletes the ledger journals these invoices point to.
void TTableSOJournalLine::ClearInvoiceLedgerMarks() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TTableSoPostedHead heads;
  heads.SetDatabase(Database());
  heads.Open();
  // Declared after heads, so it is destroyed first and cancels the range while the table still
  // exists.
  InvoiceRange range(heads, fObj->InvoiceNumber()->GetAsVariant());
  std::set<int32_t> deletedJournals;
  while (!heads.Eof()) {
    SOHeadObject& head = *heads.Obj();
    const int32_t journal = head.GLPostedJournalId()->GetAsInteger();
    // Several invoices can share one ledger journal, and the set lets it be deleted just once.
    // With invoices on journals 7, 7, 0 and 9, journals 7 and 9 are deleted and all four invoices
    // are reset.
    if (IsPosted() && journal != 0 && deletedJournals.insert(journal).second) {
      company.TableDeleteTransactions(&NewTable<TTableGLPostedJournalHead>, kLedgerJournalsById,
                                      {Variant::Integer(journal)});
    }
    heads.Edit();
    head.PostedToGeneralLedger()->SetAsInteger(0);
    head.GLPostedJournalId()->SetAsInteger(0);
    head.LedgerVoucher()->SetAsString(String());
    heads.Post();
    heads.Next();
  }
}

void TTableSOJournalLine::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    // Runs before the base delete because it reads the invoice number from the row. While
    // InSoJournalPosting is set, a delete leaves the invoices' marks and ledger journals
    // untouched.
    if (!InSoJournalPosting) ClearInvoiceLedgerMarks();
    BaseLineTable::InternalDelete();
  });
}

TTableSOPostedJournalLine::TTableSOPostedJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDJOURNALLINE, u".DAT"));
  SetTableID(IDTABLESOPOSTEDJOURNALLINE);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"SOJLINE");
}

// Must run before a journal head looks for its detail class, since DetailTableClass finds the line
// classes by the names given here.
void RegisterSalesJournalTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTableSOJournalHead", IDTABLESOJOURNALHEAD, &NewTable<TTableSOJournalHead>},
      {u"_TTableSOPostedJournalHead", IDTABLESOPOSTEDJOURNALHEAD,
       &NewTable<TTableSOPostedJournalHead>},
      {u"_TTableSOJournalLine", IDTABLESOJOURNALLINE, &NewTable<TTableSOJournalLine>},
      {u"_TTableSOPostedJournalLine", IDTABLESOPOSTEDJOURNALLINE,
       &NewTable<TTableSOPostedJournalLine>},
      {u"_TTableSOBatch", IDTABLESOBATCH, &NewTable<TTableSOBatch>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
