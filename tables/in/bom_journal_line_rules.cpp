// The BOM journal line's entry rules, checks and deletion.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_final_product_table.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_classes.h"
#include "tables/in/items_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: INBMFITM index 1 leads with FabricationNumber.
constexpr int32_t kFabricationItemsByNumber = 1;
// PairBatchFields ranges both indexes by item code first and by batch number or expiry date
// second, so the key order there has to follow these indexes.
constexpr int32_t kBatchesByNumber = 1, kBatchesByExpiry = 3;  // PERSISTENT: INBATCH indexes
// Compared exactly. A line with this batch number skips CheckBatch, but Validate still requires
// the number to exist for an item that uses batches.
constexpr char16_t kDontCheck[] = u"<DONT_CHECK>";

// Gives the field's value from before the edit, and an empty string in any state other than
// editing, so a new line has no stored text to compare with.
String StoredText(TTableInBOMJournalLine& table, TvqField& field) {
  return table.State() == dsEdit ? table.OldValue(field).AsString() : String();
}

}  // namespace

// Fills the fields that depend on the one just changed. The assignments below can raise further
// field changes, so a flag lets nested calls run only the base class part. Without it Quantity and
// UnitQuantity would keep recalculating each other.
void TTableInBOMJournalLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  if (fInFieldChange || Database() == nullptr) return;
  fInFieldChange = true;
  // Clears the flag on every way out, including the early return after the default quantity and an
  // exception from a lookup.
  RestoreOnExit done([this] { fInFieldChange = false; });
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  InBOMJournalLineObject& row = *fObj;
  const bool unitCodes = company.InItemUnitCodesVisible();
  // Quantity divided by the unit's factor: 24 with a factor of 12 gives 2 units. A zero factor,
  // which cannot be divided by, copies the quantity unchanged, as does a company that does not
  // show unit codes.
  const auto unitQuantityFromQuantity = [&] {
    const double factor = unitCodes ? UnitFactor() : 1;
    row.UnitQuantity()->SetAsFloat(IsZeroAmount(factor) ? row.Quantity()->GetAsFloat()
                                                        : row.Quantity()->GetAsFloat() / factor);
  };
  // Remembered past the block because a newly found bill may have changed the unit code, which
  // means Quantity must be worked out again further down.
  bool billFound = false;
  if (&field == row.BOMNumber()) {
    const InBOMHeadObject* bill = InBOMHeadObj();
    billFound = bill != nullptr;
    if (billFound) {
      const String number = row.BOMNumber()->GetAsString();
      // True only when a stored line is moved to another bill. Text and unit code already filled
      // in are then kept. If a line stored with bill A is changed to B, its text stays; choosing A
      // again, or picking a bill on a new line, takes the bill's description and the item's sales
      // unit.
      const bool otherThanStored = State() == dsEdit && StoredText(*this, *row.BOMNumber()) != number;
      if (!(otherThanStored && !row.Text()->GetAsString().empty())) row.Text()->SetAsString(bill->Description()->GetAsString());
      // Unlike text and unit code, the warehouse is replaced whenever the bill names one; a bill
      // without a warehouse leaves the line's own.
      if (!bill->Warehouse()->GetAsString().empty()) row.Warehouse()->SetAsString(bill->Warehouse()->GetAsString());
      if (!(otherThanStored && !row.UnitCode()->GetAsString().empty())) {
        row.UnitCode()->SetAsString(company.GetInItemSalesUnitCode(bill->ItemCode()->GetAsString()));
      }
      // The stored bill chosen again starts the options over from the bill's own: shown only, the
      // line's stored options stay until the user writes them.
      if (State() == dsEdit && StoredText(*this, *row.BOMNumber()) == number) {
        const int32_t billId = bill->RecordId()->GetAsInteger();
        for (int32_t i = 1; i <= 6; ++i) {
          TvqField* option = OptionTextMemo_Field(i, false);
          TvqField* comment = OptionTextMemo_Field(i, true);
          if (option != nullptr) {
            option->SetAsString(String());
            // The assignment above must not count as a user's edit, so the flag is cleared after
            // it; the order matters.
            option->SetModified(false);
          }
          if (comment != nullptr) {
            comment->SetAsString(company.GetGeMemo(IDTABLEINBOMHEAD, billId, TTableInBOMHead::OptionTextMemo_Miscid(i), 0));
            comment->SetModified(false);
          }
        }
      }
      // A line without a quantity starts with the bill's optimal one. With an optimal quantity of
      // 100 and a factor of 10, Quantity becomes 100 and UnitQuantity 10. The return keeps the
      // branch below from deriving Quantity again from the unit quantity just computed.
      if (IsZeroAmount(row.Quantity()->GetAsFloat())) {
        row.Quantity()->SetAsFloat(bill->OptimalProducedQuantity()->GetAsFloat());
        unitQuantityFromQuantity();
        return;
      }
    }
  }
  // Quantity and UnitQuantity follow each other: a typed Quantity sets the unit quantity, while a
  // new bill, unit code or unit quantity sets Quantity.
  if (&field == row.Quantity()) {
    unitQuantityFromQuantity();
  } else if (billFound || &field == row.UnitQuantity() || &field == row.UnitCode()) {
    row.Quantity()->SetAsFloat(unitCodes ? company.GetBOMInItemUnitCodeQuantity(row.BOMNumber()->GetAsString(),
                                                                                row.UnitCode()->GetAsString(),
                                                                                row.UnitQuantity()->GetAsFloat())
                                         : row.UnitQuantity()->GetAsFloat());
  } else if (&field == row.BatchExpiryDate() || &field == row.BatchNumber()) {
    // Runs while the change flag is still set, so filling in one of the two fields does not start
    // a pairing back from the other.
    PairBatchFields(&field == row.BatchExpiryDate());
  }
}

// An expiry date entered names the first open batch of that date unless the line's batch has it;
// a batch number entered brings the expiry date of its first open batch unless one matches.
void TTableInBOMJournalLine::PairBatchFields(bool expiryEntered) {
  // The batches searched belong to the item the bill produces, so without a bill nothing is
  // paired.
  const InBOMHeadObject* bill = InBOMHeadObj();
  if (bill == nullptr) return;
  InBOMJournalLineObject& row = *fObj;
  const String item = bill->ItemCode()->GetAsString();
  const std::unique_ptr<TvqTable> batches = DefaultDatabase(*this).Factory(IDTABLEINBATCHNUMBERS, u"COMPANY");
  const Variant key = expiryEntered ? Variant::Integer(row.BatchExpiryDate()->GetAsInteger())
                                    : Variant::Str(row.BatchNumber()->GetAsString());
  batches->SetIndexNumber(expiryEntered ? kBatchesByExpiry : kBatchesByNumber);
  // Equal lower and upper bounds limit the loop to batches of this item with exactly the entered
  // date or number.
  batches->SetRange({Variant::Str(item), key}, {Variant::Str(item), key});
  bool matches = false, open = false;
  Variant firstOpen;
  for (batches->First(); !batches->Eof(); batches->Next()) {
    const String number = batches->vqFieldByName(u"BatchNumber")->GetAsString();
    const int32_t expiry = batches->vqFieldByName(u"ExpiryDate")->GetAsInteger();
    // Compares the field that was not entered. Closed batches count as a match too, so a line
    // already naming a closed batch of that date keeps it.
    if (expiryEntered ? CompareTextIcelandic(number, row.BatchNumber()->GetAsString()) == 0
                      : expiry == row.BatchExpiryDate()->GetAsInteger()) {
      matches = true;
    }
    // The first in index order wins. If the date has L1 closed and L2 and L3 open, a line naming
    // L9 gets L2.
    if (!open && !batches->vqFieldByName(u"Closed")->GetAsBoolean()) {
      open = true;
      firstOpen = expiryEntered ? Variant::Str(number) : Variant::Integer(expiry);
    }
  }
  // With no open batch to offer, the other field keeps what it had, even if it does not fit;
  // Validate deals with that.
  if (matches || !open) return;
  (expiryEntered ? row.BatchNumber() : row.BatchExpiryDate())->SetAsVariant(firstOpen);
}

// Removes what hangs on the line before the line itself, all in one transaction, so a failure part
// way leaves neither a line without its rows nor rows without their line.
void TTableInBOMJournalLine::InternalDelete() {
  InBOMJournalLineObject& row = *fObj;
  const int32_t lineId = row.LineId()->GetAsInteger();
  // An empty or non-numeric fabrication number becomes 0, which means the line was not produced
  // and there are no fabrication rows to handle.
  const int32_t fabrication = StrToIntDef(Trim(row.FabricationNumber()->GetAsString()), 0);
  RunInTransaction(*Database(), [&] {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    if (fabrication != 0) {
      TTableInBOMFabricateItems& rows = Fabrication();
      TTableINTransLookup& trans = Database()->RegisterLookupTable<TTableINTransLookup>();
      trans.SetIndexNumber(inventory::kTransByOrigin);
      rows.SetIndexNumber(kFabricationItemsByNumber);
      const Variant key = Variant::Integer(fabrication);
      rows.SetRange({key}, {key});
      // The fabrication table is reached by reference and outlives this call, so its range is
      // lifted even when a deletion throws.
      RestoreOnExit noRange([&rows] { rows.CancelRange(); });
      // The loop header does not advance: deleting a row brings the following one into place, and
      // a Next after it would skip that row. Only kept rows call Next.
      for (rows.First(); !rows.Eof();) {
        const InBOMFabricateItemsObject& r = *rows.Obj();
        // A row counts as booked when an inventory transaction carries its origin, fabrication
        // number and sequence number.
        const bool booked = trans.Findkey({Variant::Integer(TTableInBOMFabricateItems::kOrigin), key,
                                           Variant::Double(r.FabricationSequenceNumber()->GetAsInteger())});
        // Booked rows stay in every case. Unbooked rows with a used quantity of zero stay only
        // when the line is deleted after posting; in an ordinary deletion they go as well.
        if (booked || (IsDeletingAfterPosting && IsZeroAmount(r.UsedQuantity()->GetAsFloat()))) {
          rows.Next();
        } else {
          rows.Delete();
        }
      }
    }
    company.TableDeleteTransactions(
        FindTableClassByName(u"_TTableInBOMJournalLineFinalProduct")->create,
        inventory::kFinalProductsByLine, {Variant::Integer(lineId)});
    company.DeleteGeMemo(TableID(), lineId, Database(), -1, -1);
    BaseLineTable::InternalDelete();
  });
}

// Collects the messages and raises them together at the end, so the user sees several faults at
// once. Later checks must therefore cope with a missing bill or item that an earlier one has
// reported.
void TTableInBOMJournalLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  InBOMJournalLineObject& row = *fObj;
  const String number = row.BOMNumber()->GetAsString();
  const String caption = row.BOMNumber()->DisplayLabel();
  const InBOMHeadObject* bill = nullptr;
  if (number.empty()) {
    // The bill is fetched inside the condition, after the existence test; it stays null if either
    // step fails.
    messages.Fail(u"Skrá þarf inn %s", {caption}, 3030565, row.BOMNumber());
  } else if (!company.InBOMExists(number, false) || (bill = InBOMHeadObj()) == nullptr) {
    messages.Fail(u"%s - %s er ekki til.", {caption, number}, 3030566, row.BOMNumber());
  }
  // Without a bill there is no item to hold the item checks against: they are left out.
  const String item = bill != nullptr ? bill->ItemCode()->GetAsString() : String();
  bool usesBatches = false;
  if (bill != nullptr) {
    if (company.ItemCodeExists(item, false)) {
      TTableINItemsLookup& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
      // Controls are off around the search so that it has no side effects on the shared items
      // table beyond moving it.
      items.DisableControls();
      items.SetIndexNumber(1);
      items.Findkey({Variant::Str(item)});
      items.EnableControls();
      if (items.Obj()->ItemClass()->GetAsInteger() != inventory::kBillOfMaterialItem) {
        messages.Fail(u"Vörunúmer \"%s\" er ekki uppskrift.", {item}, 3047581, row.BOMNumber());
      }
      // Needs both the company setting and the item's own flag. It stays false without a bill or
      // item, which also turns off CheckBatch below.
      usesBatches = company.InUseBatch() && items.Obj()->UseBatchStock()->GetAsBoolean();
      const String batch = row.BatchNumber()->GetAsString();
      if (usesBatches && batch.empty()) {
        messages.Fail(u"Vörunúmer \"%s\" er tengt lotum en ekkert lotunúmer skráð í línunni.", {item}, 3050609,
                      row.BatchNumber());
      } else if (usesBatches && !company.INBatchNumberExists(item, batch)) {
        messages.Fail(u"Lotan \"%s\" tengd vörunúmeri \"%s\" er ekki til í lotunúmeraskrá.", {batch, item}, 3050610,
                      row.BatchNumber());
      }
    } else {
      messages.Fail(u"Vörunúmer fyrir %s - %s er ekki til.", {caption, number}, 3030774, row.BOMNumber());
    }
  }
  if (IsZeroAmount(row.UnitQuantity()->GetAsFloat())) {
    messages.Fail(u"%s má ekki vera 0.", {row.Quantity()->DisplayLabel()}, 3030567, row.Quantity());
  }
  const String unitCode = row.UnitCode()->GetAsString();
  // The unit code is optional; one that is entered must be linked to the bill.
  if (!unitCode.empty() && !number.empty() && !company.BomItemUnitCodeLinkExists(number, unitCode)) {
    messages.Fail(u"Einingin %s er ekki tengd uppskriftinni %s.", {unitCode, number}, 3030816, row.UnitCode());
  }
  const String warehouse = row.Warehouse()->GetAsString();
  if (bill != nullptr && company.InWarehouseVisible() && !company.ItemExistsInWarehouse(item, warehouse)) {
    messages.Fail(u"Birgðageymsla %s fyrir vörunúmer %s er ekki til.", {warehouse, item}, 3030775, row.Warehouse());
  }
  if (usesBatches && row.BatchNumber()->GetAsString() != kDontCheck) CheckBatch(messages, item, warehouse);
  messages.RaiseIfAny();
}

// The batch the line names must exist, be open and not expired on the line's date; it gets a
// stock row in the line's warehouse when it passes (even when other messages follow).
void TTableInBOMJournalLine::CheckBatch(TValidationMessages& messages, const String& item, const String& warehouse) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  InBOMJournalLineObject& row = *fObj;
  const String batch = row.BatchNumber()->GetAsString();
  // Each failure returns at once, so a batch yields at most one message from here and a rejected
  // batch gets no stock row.
  if (!company.BatchExists(batch, item, row.BatchExpiryDate()->GetAsInteger(), false)) {
    messages.Fail(u"Lota finnst ekki", 3011891, row.BatchNumber());
    return;
  }
  // No search is made here: the fields read next rely on BatchExists having left this table on the
  // batch it found.
  TvqTable& batches = tables::InBatchNumberTable(company);
  if (batches.vqFieldByName(u"Closed")->GetAsBoolean()) {
    messages.Fail(u"Lota er lokuð", 3011892, row.BatchNumber());
    return;
  }
  const int32_t expiry = batches.vqFieldByName(u"ExpiryDate")->GetAsInteger();
  // An expiry of 0 means no expiry date. A batch expiring on the line's own date still passes; one
  // that expired the day before does not.
  if (expiry != 0 && expiry < row.CreatedDate()->GetAsInteger()) {
    messages.Fail(u"Lota er komin fram yfir fyrningardag", 3011893, row.BatchNumber());
    return;
  }
  // Created only when absent, so validating the same line again adds no second row.
  if (!company.BatchWarehouseExists(item, batch, warehouse, false)) {
    company.CreateItemBatchWareHouse(item, batch, warehouse, 0);
  }
}

}  // namespace brennic
