/*
 * Puts the expiry date and closed mark of the batch beside a stock row. The calculated fields are
 * declared first, then two of them are kept as pointers, and DoOnCalcFields fills those two from
 * the batch register. That register is made on first need on the same database, and it is searched
 * by the row's item and batch.
 */
#include "tables/in/batch_stock_table.h"

#include <memory>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/in/batch_number_table.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/inventory_indexes.h"

namespace brennic {
namespace {

constexpr int32_t kExpiryDateStringSize = 11;

}  // namespace

TTableInItemBatchWarehouse::TTableInItemBatchWarehouse()
    : TBoundTable(u"COMPANY", IDTABLEINITEMBATCHWAREHOUSE) {}

TTableInItemBatchWarehouse::~TTableInItemBatchWarehouse() {
  if (fBatches && !(Database() && Database()->Destroying())) delete fBatches;
}

void TTableInItemBatchWarehouse::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"ExpiryDate", u"", ftDate, 4, nullptr, false, 0, 0);
  AddLookupField(u"ExpiryDateString", u"", ftString, kExpiryDateStringSize, nullptr, false, 0, 0);
  AddLookupField(u"Closed", u"", ftBoolean, 1, nullptr, false, 0, 0);
}

void TTableInItemBatchWarehouse::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fExpiryDate = vqFieldByName(u"ExpiryDate", true);
  fClosed = vqFieldByName(u"Closed", true);
}

// The batch register can itself sum stock through a second stock table, but that one has
// calculation turned off, so the two classes do not go on opening each other.
TTableInBatchNumber& TTableInItemBatchWarehouse::Batches() {
  if (fBatches == nullptr) {
    auto batches = std::make_unique<TTableInBatchNumber>();
    batches->SetDatabase(Database());
    batches->SetOpenMode(omREADONLY);
    fBatches = batches.release();
  }
  if (!fBatches->Active()) {
    fBatches->Open();
    // Setting the index once at opening is enough, because the register belongs to this object and
    // its one search here uses this index.
    fBatches->SetIndexNumber(inventory::kBatchesByItemAndNumber);
    // The captions are the register's; the row's keys are read even when a view leaves them out.
    fExpiryDate->SetDisplayLabel(fBatches->vqFieldByName(u"ExpiryDate")->DisplayLabel());
    fClosed->SetDisplayLabel(fBatches->vqFieldByName(u"Closed")->DisplayLabel());
    Obj()->ItemCode()->SetActive(true);
    Obj()->BatchNumber()->SetActive(true);
  }
  return *fBatches;
}

void TTableInItemBatchWarehouse::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // With neither column active there is nothing to show, so the register is not opened for this
  // row.
  if (!(fExpiryDate && fExpiryDate->Active()) && !(fClosed && fClosed->Active())) return;
  TTableInBatchNumber& batches = Batches();
  if (!batches.Findkey({Variant::Str(Obj()->ItemCode()->GetAsString()),
                        Variant::Str(Obj()->BatchNumber()->GetAsString())})) {
    return;
  }
  fExpiryDate->SetAsDate(batches.vqFieldByName(u"ExpiryDate")->GetAsDate());
  fClosed->SetAsBoolean(batches.vqFieldByName(u"Closed")->GetAsBoolean());
}

}  // namespace brennic
