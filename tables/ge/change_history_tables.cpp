/*
 * Keeps the history tables of the company folder, with most of the work in the change heads. A
 * head creates its line table when it gets a database, works out two table names from the stored
 * table id, and empties its lines inside its own delete. The other tables only set their file,
 * ids, new-row values or look-up views and leave the rest to TBoundTable.
 */
#include "tables/ge/change_history_tables.h"

#include <memory>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

constexpr int32_t kGroupsView = 10336;
constexpr int32_t kHistoryGroupSubView = 23;

}  // namespace

// --- history ---

TTableGeHistory::TTableGeHistory()
    : TBoundTable(u"GEHIST.DAT", u"COMPANY", IDTABLEGEHISTORY) {}

void TTableGeHistory::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->HistoryGroup()->Viewid = kGroupsView;
  Obj()->HistoryGroup()->SubViewid = kHistoryGroupSubView;
}

void TTableGeHistory::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // The caller must set ParentType before adding a row; otherwise the row takes 0.
  Obj()->ParentType()->SetAsInteger(ParentType);
}

// --- change lines and heads ---

TTableGeChangeLine::TTableGeChangeLine()
    : TBoundTable(u"GECHALIN.DAT", u"COMPANY", IDTABLEGECHANGELINE) {
  SetSeqNumberIndexNumber(0);
}

TTableGeChangeHead::TTableGeChangeHead()
    : TBoundTable(u"GECHAHEA.DAT", u"COMPANY", IDTABLEGECHANGEHEAD) {}

TTableGeChangeHead::~TTableGeChangeHead() {
  // A database being destroyed frees the line table itself, so a delete here as well would free it
  // twice.
  if (fLines && !(Database() && Database()->Destroying())) delete fLines;
}

void TTableGeChangeHead::SetDatabase(TvqDatabase* value) {
  TBoundTable::SetDatabase(value);
  // Later calls, with null or another database, change only the head's own binding; the lines stay
  // where they were first bound.
  if (fLines != nullptr || value == nullptr) return;
  // The unique_ptr holds the table until it is bound, so an exception from SetDatabase does not
  // leak it.
  auto lines = std::make_unique<TTableGeChangeLine>();
  lines->SetDatabase(value);
  fLines = lines.release();  // the database frees it should it go first
  // Without a company chosen the lines stay closed; DeleteLines opens them when it needs them.
  if (!value->Company().empty()) fLines->Open();
}

void TTableGeChangeHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"TableFileName", FormatCatalogMessage(u"Töfluheiti", {}, 3047553), ftString,
                 31, nullptr, false, 0, 0);
  AddLookupField(u"TableDisplayName", FormatCatalogMessage(u"Töflulýsing", {}, 3047554),
                 ftString, 41, nullptr, false, 0, 0);
}

void TTableGeChangeHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fTableFileName = vqFieldByName(u"TableFileName", true);
  fTableDisplayName = vqFieldByName(u"TableDisplayName", true);
}

void TTableGeChangeHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  const int32_t tableId = Obj()->TableId()->GetAsInteger();
  // A head without a table id leaves both names untouched.
  if (tableId == 0) return;
  if (fTableFileName->Active()) {
    fTableFileName->SetAsString(IdTableConsToFileName(tableId, u".DAT"));
  }
  if (fTableDisplayName->Active()) fTableDisplayName->SetAsString(brennic::TableDisplayName(tableId));
}

// The lines go in the same transaction as the head: a failing line delete leaves the head and
// every one of its lines.
void TTableGeChangeHead::InternalDelete() {
  // The id is read while the head is still the current row, before anything is deleted.
  const int32_t headId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    DeleteLines(headId);
    TBoundTable::InternalDelete();
  });
}

void TTableGeChangeHead::DeleteLines(int32_t headId) {
  if (fLines == nullptr) return;
  if (!fLines->Active()) fLines->Open();
  fLines->SetIndexNumber(0);
  // Both ends of the range are the head's id: for head 7 it runs from 7 to 7 and takes in the
  // lines of that head alone.
  fLines->SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  try {
    // The loop has no Next, because each delete brings the following line into its place; a Next
    // would skip lines.
    fLines->First();
    while (!fLines->Eof()) fLines->Delete();
  } catch (...) {
    // The range is lifted on failure too, since Lines() hands out this same table and its users
    // would otherwise see one head's lines only.
    fLines->CancelRange();
    throw;
  }
  fLines->CancelRange();
}

// --- field history ---

TTableGeTableFieldHistory::TTableGeTableFieldHistory()
    : TBoundTable(u"COMPANY", IDTABLEGETABLEFIELDHISTORY) {}

String TTableGeTableFieldHistory::PhysicalTableName() const {
  return IdTableConsToFileName(IDTABLEGETABLEFIELDHISTORY, u".DAT");
}

}  // namespace brennic
