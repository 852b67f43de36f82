// What a sales line reads of its item's rows when fields are typed: the batches that complete a
// batch number or an expiry date, and the standard texts a short description code stands for.
#include <optional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/gl_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/customer_item_codes_table.h"
#include "tables/gl/journal_text_table.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/in/batch_number_table.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_tables.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/ledger_code_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_totals_table.h"

namespace brennic {
namespace {

constexpr int32_t kBatchesByNumber = 1, kBatchesByExpiry = 3, kTextsByCode = 1;
constexpr size_t kLongestTextCode = 4;

}  // namespace

TTableSoLine::~TTableSoLine() {
  // A database that is being destroyed frees its tables itself.
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fJournalTexts;
  delete fCustomerItemCodes;
  delete fProjectTrans;
  delete fStockTransactions;
  delete fSalesTotals;
  delete fFabrications;
  delete fBatches;
  delete fExtraLines;
  delete fExtendedLines;
  delete fPostedExtendedLines;
  delete fLedgerCodes;
  delete fBomHeads;
  delete fBomLines;
}

// Over the item's batches of one number or one expiry date: when none carries the line's other
// value, the first open batch gives it.
void TTableSoLine::CompleteBatch(bool fromExpiryDate) {
  SOLineObject& line = *fObj;
  OpenTableForDatabase(Database(), fBatches, true);
  TTableInBatchNumber& batches = *fBatches;
  InBatchNumberObject& batch = *batches.Obj();
  TvqField* typed = fromExpiryDate ? line.BatchExpiryDate() : line.BatchNumber();
  TvqField* other = fromExpiryDate ? line.BatchNumber() : line.BatchExpiryDate();
  TvqField* batchOther = fromExpiryDate ? batch.BatchNumber() : batch.ExpiryDate();
  batches.SetIndexNumber(fromExpiryDate ? kBatchesByExpiry : kBatchesByNumber);
  const std::vector<Variant> key = {line.ItemCode()->GetAsVariant(), typed->GetAsVariant()};
  batches.SetRange(key, key);
  std::optional<Variant> firstOpen;
  bool carried = false;
  try {
    for (batches.First(); !batches.Eof() && !carried; batches.Next()) {
      carried = batchOther->GetAsVariant() == other->GetAsVariant();
      if (!firstOpen && !batch.Closed()->GetAsBoolean()) firstOpen = batchOther->GetAsVariant();
    }
  } catch (...) {
    batches.CancelRange();
    throw;
  }
  batches.CancelRange();
  if (!carried && firstOpen) other->SetAsVariant(*firstOpen);
}

// A description typed as the code of a standard text becomes that text.
void TTableSoLine::ReplaceTextCode(TvqField& description) {
  fStopInText = false;
  description.Tag = 0;
  const String typed = description.GetAsString();
  if (ControlsDisabled() || typed.size() > kLongestTextCode) return;
  OpenTableForDatabase(Database(), fJournalTexts, false);
  fJournalTexts->SetIndexNumber(kTextsByCode);
  if (!fJournalTexts->Findkey({Variant::Str(typed)})) return;
  const GLJournalTextObject& standard = *fJournalTexts->Obj();
  description.SetAsString(standard.Text()->GetAsString());
  description.Tag = 1;
  fStopInText = standard.StopOnEndOfText()->GetAsBoolean();
}

}  // namespace brennic
