/*
 * Opens the tables a project transaction depends on, keeps them positioned on the records the
 * current row names, and checks new rows against invoiced requests. InternalOpen must have run
 * with a database before the helper tables can be used; until then their pointers are null, which
 * the lookups test for. The job, item and line tables are shared by several methods, so a call may
 * move the record that an earlier one returned. The memo is loaded when lookup fields are filled,
 * and the save code finds its place through the same MemoPlace.
 */
#include "tables/pj/project_transaction_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/cr/crm_person.h"
#include "tables/in/items_table.h"
#include "tables/pj/job_posting_tables.h"
#include "tables/pj/job_table.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/owned_tables.h"
#include "tables/pj/pj_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kJobsByNumber = 1;   // PJJOB (Number)
constexpr int32_t kBalancesByKey = 1;  // PJJBAL (RecordType, Employee, JobNumber, AccountPeriod)
constexpr int32_t kLinesByHead = 0;    // PJJLINE, PJPJLINE (HeadId, SequenceNumber)
constexpr int32_t kCustomerLink = 1;
constexpr int32_t kOriginPostedJournal = 20;
constexpr int32_t kGoodsReceiptMemoNumber = 1;
constexpr int32_t kProjectTransRequestInvoiced = 8;

// Positions table on key by index when its row stands on another key; a miss leaves an empty
// record.
void Reposition(TvqTable& table, int32_t index, TvqField* keyField, const String& key) {
  // Skips the search when the table already stands on the key, comparing by Icelandic collation.
  // An empty key on a cleared record also ends here.
  if (CompareTextIcelandic(keyField->GetAsString(), key) == 0) return;
  table.SetIndexNumber(index);
  // Without the clearing, callers would go on reading the previous row's job or item after a miss.
  if (!table.Findkey({Variant::Str(key)})) table.ClearRecordBuffer();
}

// The place under the journal line (HeadId, SequenceNumber) of the lines' table, if it is there.
std::optional<TransactionMemoPlace> LinePlace(TTablePjJournalLine* lines, int32_t headId,
                                              int32_t sequence) {
  // Serves both open and posted lines; TableID() below keeps their memos apart. A table that was
  // not opened counts as a line not found.
  if (lines == nullptr || !lines->Active()) return std::nullopt;
  lines->SetIndexNumber(kLinesByHead);
  if (!lines->Findkey({Variant::Integer(headId), Variant::Integer(sequence)})) return std::nullopt;
  return TransactionMemoPlace{
      lines->TableID(), headId,
      static_cast<int32_t>(LineFixedSeqNumber(*lines->Obj()->FixedFiller()))};
}

}  // namespace

TTablePJTrans::TTablePJTrans()
    : TBoundTable(u"COMPANY", IDTABLEPJTRANSACTIONS),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)) {}

// fItems is not freed here because it is registered with the database as a lookup table rather
// than opened for this object.
TTablePJTrans::~TTablePJTrans() {
  TvqDatabase* database = Database();
  pj::FreeOwned(fJobs, database);
  pj::FreeOwned(fBalances, database);
  pj::FreeOwned(fOpenLines, database);
  pj::FreeOwned(fPostedLines, database);
  pj::FreeOwned(fPostingHeads, database);
  pj::FreeOwned(fPostingLines, database);
}

TvqDefaultDatabase& TTablePJTrans::Company() const { return DefaultDatabase(*this); }

void TTablePJTrans::InternalOpen() {
  TBoundTable::InternalOpen();
  TvqDatabase* database = Database();
  // Without a database the helper tables stay null, and GetPjJobObj and GetInitemsobj then throw.
  if (database == nullptr) return;
  OpenTableForDatabase(database, fPostedLines, true)->SetIndexNumber(kLinesByHead);
  OpenTableForDatabase(database, fOpenLines, true)->SetIndexNumber(kLinesByHead);
  fItems = &database->RegisterLookupTable<TTableINItemsLookup>();
  OpenTableForDatabase(database, fJobs, false)->SetIndexNumber(kJobsByNumber);
  OpenTableForDatabase(database, fBalances, false)->SetIndexNumber(kBalancesByKey);
  // The posting tables stay null when the journal is not visible in the company, so code using
  // them has to test for that.
  if (!Company().PjGJournalInCompanyVisible()) return;
  OpenTableForDatabase(database, fPostingHeads, true)->SetIndexNumber(pj::kPostingHeadsById);
  OpenTableForDatabase(database, fPostingLines, true)
      ->SetIndexNumber(pj::kPostingLinesByTransaction);
}

void TTablePJTrans::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  TvqDefaultDatabase& company = Company();
  PJTransObject& row = *Obj();
  // A new row starts in local currency, so its exchange rate is 1.
  row.CurrencyCode()->SetAsString(company.LocalCurrency());
  row.Exchange()->SetAsFloat(1);
  // The default warehouse is filled in only where warehouses are not visible; otherwise the field
  // is left alone.
  if (!company.InWarehouseVisible()) row.Warehouse()->SetAsString(company.GetDefaultWareHouse());
}

// Example: a row of origin 20 with HeadId 7 and SequenceNumber 3 is sought as (7, 3) among the
// posted lines, then among the open ones. Other origins except goods receipts go straight to the
// open lines.
std::optional<TransactionMemoPlace> TTablePJTrans::MemoPlace() {
  const PJTransObject& row = *Obj();
  const int32_t origin = row.Origin()->GetAsInteger();
  if (origin == pj::kOriginGoodsReceipt) {
    return TransactionMemoPlace{IDTABLEPJTRANSACTIONS, RecordId()->GetAsInteger(),
                                kGoodsReceiptMemoNumber};
  }
  const int32_t headId = row.HeadId()->GetAsInteger();
  const int32_t sequence = row.SequenceNumber()->GetAsInteger();
  if (origin == kOriginPostedJournal) {
    if (auto posted = LinePlace(fPostedLines, headId, sequence)) return posted;
  }
  // Also a posted origin whose posted line is gone: its open line may still be there.
  return LinePlace(fOpenLines, headId, sequence);
}

// Example: a job-journal row with SequenceNumber 3 whose open line has identifier 57 gives 57,
// while a row of another origin with number 3 gives 3. The search leaves fOpenLines on the line it
// found.
std::optional<int32_t> TTablePJTrans::InventoryRowNumber() {
  const PJTransObject& row = *Obj();
  const int32_t sequence = row.SequenceNumber()->GetAsInteger();
  if (row.Origin()->GetAsInteger() != pj::kOriginJobJournal) return sequence;
  // A job-journal line keys its stock row by its identifier, not by the number the transaction
  // carries; only open journals hold such rows (a posted line writes none).
  if (fOpenLines == nullptr || !fOpenLines->Active()) return std::nullopt;
  fOpenLines->SetIndexNumber(kLinesByHead);
  if (!fOpenLines->Findkey({Variant::Integer(row.HeadId()->GetAsInteger()),
                            Variant::Integer(sequence)})) {
    return std::nullopt;
  }
  return fOpenLines->Obj()->LineIdentifier()->GetAsInteger();
}

void TTablePJTrans::DoLookupFields() {
  TBoundTable::DoLookupFields();
  fCRMPerson->DoOnLookupfields(kCustomerLink, Obj()->CustomerNumber()->GetAsString(), String());
  if (fMemoText == nullptr || !fMemoText->Active()) return;
  // Stays empty when the row has no memo place, so the text of the previously shown row does not
  // linger.
  String memo;
  if (const auto place = MemoPlace()) {
    memo = Company().GetGeMemo(place->tableId, place->recordId, place->miscId, pj::kMemoPage);
  }
  fMemoText->SetAsString(memo);
  // The text has just been loaded, not edited. Left marked as modified, it would make InternalPost
  // write it back.
  fMemoText->SetModified(false);
}

// The pointer leads to the record of fJobs itself, so its contents change when another call, or
// MoveJobBeginning, moves that table.
PJJobObject* TTablePJTrans::GetPjJobObj() {
  if (fJobs == nullptr || !fJobs->Active()) throw Exception(u"Error _TTablePjTrans.GetPjJobObj");
  Reposition(*fJobs, kJobsByNumber, fJobs->Obj()->Number(), Obj()->JobNumber()->GetAsString());
  return fJobs->Obj();
}

InItemObject* TTablePJTrans::GetInitemsobj() {
  if (fItems == nullptr || !fItems->Active()) {
    throw Exception(u"Error _TTablePjTrans.GetInitemsobj");
  }
  // SetPricesWithTax moves the same table, so the position is compared with the row's item on each
  // call.
  Reposition(*fItems, pj::kItemsByNumber, fItems->Obj()->ItemCode(),
             Obj()->ItemNumber()->GetAsString());
  return fItems->Obj();
}

void TTablePJTrans::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  PJTransObject& row = *Obj();
  const String request = row.JobRequestId()->GetAsString();
  TvqDefaultDatabase& company = Company();
  // Only new rows, with record id 0, are checked, so existing rows of an invoiced request can
  // still be saved. The Status read does no search of its own and relies on PjJobRequestExists
  // having run just before it.
  if (RecordId()->GetAsInteger() == 0 && company.PjJobRequestExists(request, false) &&
      tables::GeRequestTable(company).vqFieldByName(u"Status")->GetAsInteger() ==
          kProjectTransRequestInvoiced) {
    messages.Fail(
        u"Verkbeiðni %s er reikningsfærð og því ekki hægt að bæta við kostnaði eða tíma.",
        {request}, 3054047, row.JobRequestId());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
