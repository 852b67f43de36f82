/*
 * Stores samples together with their selection text, which is loaded from the memo store as a
 * calculated field and written back when the row is posted. A linked line table changes the head's
 * count through EditMaster and PostMaster, called as a pair around the change. Flags that last for
 * one post keep the head's own post and the lines' calls from running into each other. Deleting a
 * sample also clears what hangs on it before the row itself goes.
 */
#include "tables/cr/crm_sample_head_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "tables/cr/crm_sample_line_table.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/action_logg_table.h"

namespace brennic {
namespace {

constexpr int32_t kLinesOfSample = 1;  // (SampleRecordId, LineId)
constexpr int32_t kSelectionTextSize = 2001;

// Restores a flag when the scope ends, also on error.
struct FlagScope {
  bool& flag;
  bool saved;
  // Keeps the former value instead of assuming false, so a nested scope does not clear the flag
  // for the outer one.
  explicit FlagScope(bool& f) : flag(f), saved(f) { flag = true; }
  ~FlagScope() { flag = saved; }
};

}  // namespace

TTableCRSampleHead::TTableCRSampleHead() : TBoundTable(u"COMPANY", IDTABLECRSAMPLEHEAD) {}

TTableCRSampleHead::~TTableCRSampleHead() {
  // The linked line table is let go first; otherwise it would keep a pointer to a destroyed head.
  // It is not owned here, unlike the two helper tables freed below.
  if (fTableCRSampleLineSlave != nullptr) fTableCRSampleLineSlave->ActiveMaster(nullptr);
  crm::FreeOwned(fTableCRSampleLine, Database());
  crm::FreeOwned(fTableGeActionLogg, Database());
}

void TTableCRSampleHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"SelectionText", FormatCatalogMessage(u"Vallýsing", {}, 3021240), ftString,
                 kSelectionTextSize, nullptr, false, 0, 0);
}

void TTableCRSampleHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fSelectionText = vqFieldByName(u"SelectionText", true);
  fSelectionText->RecordModifiedOnChange = true;
}

void TTableCRSampleHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // While the field is inactive no memo is read, which spares a look-up for every row.
  if (fSelectionText == nullptr || !fSelectionText->Active()) return;
  fSelectionText->SetAsString(DefaultDatabase(*this).GetGeMemo(
      IDTABLECRSAMPLEHEAD, Obj()->RecordId()->GetAsInteger(), kCrmSampleMemoKind,
      kCrmSampleMemoPage));
  // Loading the text must not count as a change, because InternalPost writes the memo back
  // whenever the field is marked modified.
  fSelectionText->SetModified(false);
}

void TTableCRSampleHead::SetSkipInActive(bool value) {
  fSkipInActive = value;
  if (!value) {
    SetOnFilterRecord(nullptr);
    return;
  }
  // The filter reads InActive on every record, so the field must be active before the filter is
  // set.
  if (Obj() != nullptr && !Obj()->InActive()->Active()) Obj()->InActive()->SetActive(true);
  SetOnFilterRecord([this](DataSetCore&, bool& accept) {
    accept = !Obj()->InActive()->GetAsBoolean();
  });
}

void TTableCRSampleHead::EditMaster() {
  // While the head is storing itself, a call from a line must not open another edit on it;
  // PostMaster has the same test.
  if (fInOwnPost) return;
  if (State() == dsEdit || State() == dsInsert) {
    fMasterInEditMode = true;
  } else {
    Edit();
  }
}

void TTableCRSampleHead::PostMaster() {
  if (fInOwnPost) return;
  {
    FlagScope inLinePost(fInLinePost);
    Post();
  }
  // Post ended the edit that was under way, so it is opened again. The note is cleared first, so
  // it does not carry over to the next pair of calls.
  if (fMasterInEditMode) {
    fMasterInEditMode = false;
    Edit();
  }
}

void TTableCRSampleHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqDatabase& own = *Database();
  // Read up front, as the memo, the lines and the log rows are all found by it; the row itself is
  // deleted last.
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(own, [&] {
    crm::DeleteRangeOf(*OpenTableForDatabase(&own, fTableCRSampleLine, false), kLinesOfSample,
                       {Variant::Integer(recordId)});
    // The last key value 0 limits this to the log rows of the sample itself.
    crm::DeleteRangeOf(*OpenTableForDatabase(&own, fTableGeActionLogg, false),
                       kCrmSampleLogIndex,
                       {Variant::Integer(kCrmSampleLogLink), Variant::Integer(recordId),
                        Variant::Integer(0)});
    company.DeleteGeMemo(IDTABLECRSAMPLEHEAD, recordId, &own, kCrmSampleMemoKind,
                         kCrmSampleMemoPage);
    TBoundTable::InternalDelete();
  });
}

// The memo is written after the row so that a new sample has its RecordId.
void TTableCRSampleHead::InternalPost() {
  FlagScope ownPost(fInOwnPost);
  // Flag and text are taken before the row is stored, as a recalculation in between would reload
  // the old memo and clear the mark. A text changed to empty still counts as changed and is
  // written.
  const bool textChanged = fSelectionText != nullptr && fSelectionText->Modified();
  const String text = textChanged ? fSelectionText->GetAsString() : String();
  TvqDatabase& own = *Database();
  RunInTransaction(own, [&] {
    TBoundTable::InternalPost();
    if (!textChanged) return;
    DefaultDatabase(*this).InsertUpdateGeMemo(IDTABLECRSAMPLEHEAD,
                                              Obj()->RecordId()->GetAsInteger(),
                                              kCrmSampleMemoKind, kCrmSampleMemoPage, text, 0, &own);
  });
}

}  // namespace brennic
