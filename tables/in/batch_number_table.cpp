/*
 * Shows the stock of a batch, chooses the batch to sell from and checks a batch row before it is
 * stored. The stock figures come from one read-only stock table, created on first need and shared
 * by the calculated field, the choice of batch and the warehouse check, so a range set by one must
 * be cancelled before another searches. Validate collects its findings, while DoBeforePost stops
 * at the first one and also compares an edited row with the stored keys.
 */
#include "tables/in/batch_number_table.h"

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "tables/in/batch_stock_table.h"
#include "tables/in/inventory_indexes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kStockByItemBatchWarehouse = 1;
constexpr int32_t kItemsView = 9216;
// A batch with no more than this in the warehouse has no stock to sell from.
constexpr double kLeastBatchStock = 0.009;

Variant Str(const String& text) { return Variant::Str(text); }

}  // namespace

TTableInBatchNumber::TTableInBatchNumber() : TBoundTable(u"COMPANY", IDTABLEINBATCHNUMBERS) {}

TTableInBatchNumber::~TTableInBatchNumber() {
  if (fBatchStock && !(Database() && Database()->Destroying())) delete fBatchStock;
}

void TTableInBatchNumber::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"InventInBatch", u"", ftFloat, 8, nullptr, false, 0, 0);
}

void TTableInBatchNumber::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ItemCode()->Viewid = kItemsView;
  fInventInBatch = vqFieldByName(u"InventInBatch", true);
  if (fInventInBatch == nullptr) return;
  fInventInBatch->SetDisplayLabel(FormatCatalogMessage(u"Magn í lotu", {}, 3018382));
  fInventInBatch->OnActivate = [this](TvqField& field) {
    if (!field.Active()) return;
    // The stock is searched by item and batch, so both key fields have to be active when the stock
    // column is.
    Obj()->ItemCode()->SetActive(true);
    Obj()->BatchNumber()->SetActive(true);
  };
}

TTableInItemBatchWarehouse& TTableInBatchNumber::BatchStock() {
  if (fBatchStock == nullptr) {
    // The unique_ptr frees the table if a setting throws; fBatchStock takes it over once it is set
    // up.
    auto stock = std::make_unique<TTableInItemBatchWarehouse>();
    stock->SetDatabase(Database());
    stock->SetOpenMode(omREADONLY);
    // Calculating the stock table's fields would look up a TTableInBatchNumber again, so
    // calculation is turned off here.
    stock->SetBoolProp(tbpDoNotCalcFields, true);
    fBatchStock = stock.release();
  }
  if (!fBatchStock->Active()) fBatchStock->Open();
  fBatchStock->SetIndexNumber(kStockByItemBatchWarehouse);
  return *fBatchStock;
}

void TTableInBatchNumber::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fInventInBatch == nullptr || !fInventInBatch->Active()) return;
  TvqTable& stock = BatchStock();
  std::vector<Variant> key = {Str(Obj()->ItemCode()->GetAsString()),
                              Str(Obj()->BatchNumber()->GetAsString())};
  // Without a warehouse the key has two parts and the range covers the batch everywhere: stocks of
  // 3, 4 and 5 give 12. With WareHouse set to the second one the sum is 4.
  if (!WareHouse.empty()) key.push_back(Str(WareHouse));
  stock.SetRange(key);
  // The range must go even when reading a row throws; otherwise later searches in the shared table
  // would run inside it.
  RestoreOnExit cancel([&stock] { stock.CancelRange(); });
  double sum = 0;
  for (stock.First(); !stock.Eof(); stock.Next()) {
    sum += stock.vqFieldByName(u"Quantity")->GetAsFloat();
  }
  fInventInBatch->SetAsFloat(sum);
}

bool TTableInBatchNumber::OldestValidBatchNumberExists(const String& itemCode,
                                                       const String& wareHouse, int32_t saleDate,
                                                       double quantity, bool checkQuantity) {
  TvqTable& stock = BatchStock();
  String chosen;
  {
    SetIndexNumber(inventory::kBatchesByItemAndNumber);
    SetRange({Str(itemCode)});
    RestoreOnExit cancel([this] { CancelRange(); });
    int32_t bestExpiry = 0;
    for (First(); !Eof(); Next()) {
      const int32_t expiry = Obj()->ExpiryDate()->GetAsInteger();
      if (expiry < saleDate || Obj()->Closed()->GetAsBoolean()) continue;
      // Tested before the stock search to save that search. Expiries 20, 10 and 10, all with
      // enough stock, pick 20 and then the first 10; the second 10 is not earlier and is skipped.
      if (!chosen.empty() && expiry >= bestExpiry) continue;
      const String batch = Obj()->BatchNumber()->GetAsString();
      if (!stock.Findkey({Str(itemCode), Str(batch), Str(wareHouse)})) continue;
      const double onHand = stock.vqFieldByName(u"Quantity")->GetAsFloat();
      // A stock of exactly 0.009 is too little. With checkQuantity, 5 on hand is enough for a
      // quantity of 5 but not for 6.
      if (onHand <= kLeastBatchStock || (checkQuantity && onHand < quantity)) continue;
      chosen = batch;
      bestExpiry = expiry;
    }
  }
  // The loop ran on to the end of the range, so the table is moved back to the chosen batch, by
  // the index set above.
  return !chosen.empty() && Findkey({Str(itemCode), Str(chosen)});
}

bool TTableInBatchNumber::BatchNumberExistsInWarehouse(const String& itemCode,
                                                       const String& batchNumber,
                                                       const String& wareHouse) {
  return BatchStock().Findkey({Str(itemCode), Str(batchNumber), Str(wareHouse)});
}

Variant TTableInBatchNumber::OldValue(TvqField& field) {
  // In this state the field gives its stored value instead of the edited one. The former state
  // comes back even if the read throws.
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field.GetAsVariant();
}

void TTableInBatchNumber::DoBeforePost() {
  InBatchNumberObject& row = *Obj();
  const String item = row.ItemCode()->GetAsString();
  const String batch = row.BatchNumber()->GetAsString();
  const auto refuse = [](const String& text, const FormatArgs& args, int32_t id, TvqField* field) {
    RaiseDatabaseError(FormatCatalogMessage(text, args, id), {}, kErrFieldValueInvalid, field);
  };
  if (Trim(batch).empty()) {
    refuse(u"Slá verður inn lotunúmer fyrir vörunúmer \"%s\".", {item}, 3018376, nullptr);
  }
  if (Trim(item).empty()) {
    refuse(u"Slá verður inn vörunúmer fyrir lotu \"%s\".", {batch}, 3018377, row.ItemCode());
  }
  if (!DefaultDatabase(*this).ItemCodeExists(item, false)) {
    refuse(u"Innslegið vörunúmer \"%s\" fyrir lotunúmer \"%s\" er ekki til.", {item, batch},
           3018378, row.ItemCode());
  }
  if (row.ExpiryDate()->GetAsInteger() == 0) {
    refuse(u"Fylla þarf inn fyrningardag fyrir vörunúmer \"%s\" og lotunúmer \"%s\".",
           {item, batch}, 3018379, row.ExpiryDate());
  }
  // A new row has no stored keys to compare with, so this is for edits. Changing a key would part
  // the batch from its stock rows, which are found by item and batch.
  if (State() == dsEdit) {
    const String storedItem = OldValue(*row.ItemCode()).AsString();
    const String storedBatch = OldValue(*row.BatchNumber()).AsString();
    if (item != storedItem) {
      refuse(u"Ekki má breyta vörunúmeri \"%s\"", {storedItem}, 3013026, row.ItemCode());
    }
    if (batch != storedBatch) {
      refuse(u"Ekki má breyta lotunúmeri \"%s\" fyrir vörunúmer \"%s\"",
             {storedBatch, storedItem}, 3013027, row.BatchNumber());
    }
  }
  TBoundTable::DoBeforePost();
}

void TTableInBatchNumber::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  InBatchNumberObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  // The trimmed copies serve the tests for empty text; the searches use the field text as it
  // stands.
  const String item = TrimRightChar(row.ItemCode()->GetAsString(), u' ');
  const String batch = TrimRightChar(row.BatchNumber()->GetAsString(), u' ');
  if (item.empty()) {
    messages.Fail(u"Slá verður inn vörunúmer.", 3012293, row.ItemCode());
  } else if (!company.ItemExists(row.ItemCode()->GetAsString(), false)) {
    messages.Fail(u"Innslegið vörunúmer er ekki til.", 3012294, row.ItemCode());
  }
  if (batch.empty()) messages.Fail(u"Slá verður inn lotunúmer.", 3012295, row.BatchNumber());
  // The record id is read from the company's batch table after INBatchNumberExists has found a row
  // there, so the order of the conditions matters. A row that finds itself has the same id and
  // passes.
  if (!item.empty() && !batch.empty() &&
      company.INBatchNumberExists(row.ItemCode()->GetAsString(),
                                  row.BatchNumber()->GetAsString()) &&
      tables::InBatchNumberTable(company).RecordId()->GetAsInteger() !=
          row.RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til færsla fyrir tiltekið vörunúmer fyrir tiltekið lotunúmer",
                  3045817, row.BatchNumber());
  }
  if (row.ExpiryDate()->GetAsInteger() == 0) {
    messages.Fail(u"Fylla þarf inn fyringardag.", 3012296, row.ExpiryDate());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
