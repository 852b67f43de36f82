// The plating journal lines and the out transaction of an open line. The transaction is kept
// under index 1 at (origin, LineId, 0); its quantity out is counted in the WOP quantity (type 3)
// of the item's stock row in the warehouse it leaves.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "records/base_tables/bind_record_object.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/plating_journal_tables.h"

namespace brennic {
namespace {

constexpr int32_t kLinesByHead = 0;
constexpr int32_t kTransByOrigin = 1;
constexpr uint8_t kWopQuantity = 3;
// PERSISTENT: control number 25872 ("WOPINVENTORYTRANSMODEL").
constexpr int32_t kTransModelSetting = 25872;

}  // namespace

TTableInPlatingJournalLine::TTableInPlatingJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEINPLATINGLINES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINPLATINGLINES);
  SetSeqNumberIndexNumber(kLinesByHead);
}

void TTableInPlatingJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->ItemCodeOut()->Viewid = IDTABLEINITEMS;
  fObj->ItemCodeIn()->Viewid = IDTABLEINITEMS;
  fObj->WarehouseOut()->Viewid = IDTABLEINITEMWAREHOUSE;
  fObj->WarehouseIn()->Viewid = IDTABLEINITEMWAREHOUSE;
  // The choice of unit view is a company setting and so needs a database; without one the fields
  // fall back to the plain unit table. The in side takes whatever view the out side got.
  const bool unitCodes = Database() != nullptr && DefaultDatabase(*this).InItemUnitCodesVisible();
  fObj->UnitCodeOut()->Viewid = unitCodes ? IDTABLEINITEMUNITCODELINK : IDTABLEINUNITS;
  fObj->UnitCodeIn()->Viewid = fObj->UnitCodeOut()->Viewid;
  // The field is looked up as optional, so this pointer may stay null. DoLookupFields tests it,
  // and the field rules are handed it as a pointer that may be null.
  fCostBaseTypeInput = vqFieldByName(u"CostBaseTypeInput", true);
  if (fCostBaseTypeInput != nullptr) {
    fCostBaseTypeInput->DataChangeEvent = true;
    fCostBaseTypeInput->SetActive(true);
  }
  // The decimals come from company settings. A table without a database stops here, with its
  // fields bound but these decimals not set.
  if (Database() == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  INPlatingLineObject& row = *fObj;
  for (TvqField* field : {row.QuantityOut(), row.QuantityIn(), row.TotalQuantityIn(), row.TotalBaseQuantityIn(),
                          row.QuantityDiff(), row.TotalQuantityInPosted(), row.TotalBaseQuantityInPosted()})
    company.SetQuantityDecimals(field);
  for (TvqField* field : {row.WeightOut(), row.WeightIn(), row.WeightDiff(), row.TotalWeightInPosted()})
    company.SetNetWeightDecimals(field);
  row.TotalCostOut()->Decimals = 5;
  company.SetCostPriceDecimals(row.WOPCost(), false);
  company.SetCostPriceDecimals(row.WOPCostAmount(), false);
}

void TTableInPlatingJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"CostBaseTypeInput", u"Cost", ftFloat, 8, nullptr, false, 0, 5);
}

// One input field stands for two stored costs: CostBaseType 0 shows WOPCostWeight, any other value
// shows WOPCostAmount. The field rules make the same choice when CostBaseType changes, so the two
// places must stay in step.
void TTableInPlatingJournalLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  if (fCostBaseTypeInput == nullptr) return;
  const double shown = fObj->CostBaseType()->GetAsFloat() == 0 ? fObj->WOPCostWeight()->GetAsFloat()
                                                                 : fObj->WOPCostAmount()->GetAsFloat();
  // Assigned without a change event, because a change of this field counts as a cost typed by the
  // user and would recalculate the stored costs.
  AssignValueNoChangeEvent(fCostBaseTypeInput, Variant::Double(shown));
}

// Null when the line has no master or the master is another kind of head; callers must test for
// it.
TTableInPlatingJournalHead* TTableInPlatingJournalLine::Head() {
  return dynamic_cast<TTableInPlatingJournalHead*>(MasterTable());
}

void TTableInPlatingJournalLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTableInPlatingJournalHead*>(master);
  // Only a line being inserted takes the head's warehouses and the transaction model, so stored
  // lines keep their own values when the head is refreshed.
  if (head == nullptr || State() != dsInsert) return;
  AssignValueNoChangeEvent(fObj->WarehouseOut(), Variant::Str(head->Obj()->WarehouseOut()->GetAsString()));
  AssignValueNoChangeEvent(fObj->WarehouseIn(), Variant::Str(head->Obj()->WarehouseIn()->GetAsString()));
  AssignValueNoChangeEvent(fObj->INTransModel(),
                           Variant::Integer(DefaultDatabase(*this).GetGeCtrlNumber(kTransModelSetting)));
}

// Keeps the out transaction and the stock row's WOP quantity in step with the line. Both change
// together here, so callers run it inside the transaction that stores or deletes the line.
void TTableInPlatingJournalLine::InternalUpdateInTrans(bool deleting, bool fromPostOut) {
  if (IsPosted()) return;
  INPlatingLineObject& line = *fObj;
  TTableInPlatingJournalHead* head = Head();
  const int32_t model = line.INTransModel()->GetAsInteger();
  if (!deleting) {
    if (head != nullptr && line.TransferStatus()->GetAsInteger() != 0) return;
    // The model decides which call writes. With model 0 the ordinary post of the line does it and
    // a call with fromPostOut returns; with any other model it is the reverse. Deleting skips this
    // test and the status test, so a transaction is removed however it came about.
    if (fromPostOut ? model == 0 : model != 0) return;
  }
  const int32_t origin = head != nullptr ? head->INTransOriginType() : 42;
  const int32_t lineId = line.LineId()->GetAsInteger();
  TTableINTrans trans;
  trans.SetDatabase(Database());
  trans.Open();
  InTransObject& row = *trans.Obj();
  trans.SetIndexNumber(kTransByOrigin);
  const bool found = trans.Findkey({Variant::Integer(origin), Variant::Integer(lineId), Variant::Integer(0)});
  if (deleting) {
    if (!found) return;
    const std::vector<Variant> key = {Variant::Integer(origin), Variant::Integer(lineId)};
    // The key leaves out SequenceNumber, so the range takes in all transactions of the line, not
    // just the one found at 0.
    trans.SetRange(key, key);
    trans.First();
    while (!trans.Eof()) {
      // Only the row at sequence 0 was counted in the WOP quantity, so it alone is taken back. Its
      // quantity is stored negative: a row of -10 lowers the count by 10.
      if (row.SequenceNumber()->GetAsInteger() == 0) {
        trans.UpdateWarehouseTableForQuantityType(row.ItemCode()->GetAsString(), row.Warehouse()->GetAsString(),
                                                  row.Quantity()->GetAsFloat(), kWopQuantity);
      }
      // There is no Next in this loop; it relies on Delete leaving the table on the following row.
      trans.Delete();
    }
    trans.CancelRange();
    return;
  }
  const String item = line.ItemCodeOut()->GetAsString();
  const String warehouse = line.WarehouseOut()->GetAsString();
  const double baseOut = line.BaseQuantityOut()->GetAsFloat();
  if (found) {
    trans.Edit();
    // The stored values must be read before the assignments further down overwrite them, since
    // they tell how much was counted and where.
    const String storedItem = row.ItemCode()->GetAsString();
    const String storedWarehouse = row.Warehouse()->GetAsString();
    const double storedQuantity = row.Quantity()->GetAsFloat();
    if (CompareTextIcelandic(storedItem, item) != 0 || CompareTextIcelandic(storedWarehouse, warehouse) != 0) {
      // Moved to another item or warehouse: the old row gives back all it carried out.
      trans.UpdateWarehouseTableForQuantityType(storedItem, storedWarehouse, storedQuantity, kWopQuantity);
      trans.UpdateWarehouseTableForQuantityType(item, warehouse, baseOut, kWopQuantity);
    } else {
      // The stored quantity is negative, so the sum is the change alone: a line going from 10 to
      // 12 finds -10 stored and adds 12 - 10 = 2.
      trans.UpdateWarehouseTableForQuantityType(item, warehouse, baseOut + storedQuantity, kWopQuantity);
    }
  } else {
    trans.Insert();
    trans.UpdateWarehouseTableForQuantityType(item, warehouse, baseOut, kWopQuantity);
  }
  row.Origin()->SetAsInteger(origin);
  row.HeadId()->SetAsInteger(lineId);
  row.SequenceNumber()->SetAsInteger(0);
  row.ItemCode()->SetAsString(item);
  row.Warehouse()->SetAsString(warehouse);
  row.JournalDate()->SetAsDate(line.DateOut()->GetAsDate());
  row.Voucher()->SetAsString(String());
  row.TransactionCode()->SetAsInteger(0);
  row.JournalHType()->SetAsInteger(0);
  // Out amounts are stored negative: 10 base units at a cost price of 2.5 give quantity -10 and
  // cost amount -25. Updating and deleting above depend on this sign.
  row.Quantity()->SetAsFloat(-baseOut);
  row.NetWeight()->SetAsFloat(-line.WeightOut()->GetAsFloat());
  row.NumberOfPackages()->SetAsFloat(-line.QuantityOut()->GetAsFloat());
  row.CostPrice()->SetAsFloat(line.CostPriceOut()->GetAsFloat());
  row.CostAmount()->SetAsFloat(-baseOut * line.CostPriceOut()->GetAsFloat());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The check comes first because the unit is then read from the company's item table at the row
  // the check found. For an unknown item both unit fields are left as they are.
  if (company.ItemCodeExists(item, false)) {
    row.UnitCode()->SetAsString(tables::InItemsTable(company).vqFieldByName(u"UnitCode")->GetAsString());
    row.INPUnitCode()->SetAsString(line.UnitCodeOut()->GetAsString());
  }
  if (head != nullptr) {
    row.Vendor()->SetAsString(head->Obj()->Vendor()->GetAsString());
    row.Text()->SetAsString(head->Obj()->VName()->GetAsString());
    row.Reference()->SetAsString(head->Obj()->BulkCode()->GetAsString());
  }
  trans.Post();
}

// A posted line is stored plainly. An open line, its out transaction and the head's status are
// stored in one transaction, so a failure in one of them leaves none behind.
void TTableInPlatingJournalLine::InternalPost() {
  if (IsPosted()) {
    BaseLineTable::InternalPost();
    return;
  }
  // Taken before the base post, after which the table is no longer in the insert state.
  const bool inserting = State() == dsInsert;
  RunInTransaction(*Database(), [&] {
    BaseLineTable::InternalPost();
    InternalUpdateInTrans(false, false);
    TTableInPlatingJournalHead* head = Head();
    if (!inserting || head == nullptr) return;
    // A new line sets the head's TransferStatus back to 0. Edits of an existing line leave it
    // alone.
    head->Edit();
    head->Obj()->TransferStatus()->SetAsInteger(0);
    head->Post();
  });
}

void TTableInPlatingJournalLine::InternalDelete() {
  if (IsPosted()) {
    BaseLineTable::InternalDelete();
    return;
  }
  RunInTransaction(*Database(), [&] {
    // Must run before the row is deleted, because it reads LineId from the current line to find
    // the transactions.
    InternalUpdateInTrans(true, false);
    BaseLineTable::InternalDelete();
  });
}

// The open line's constructor has already run and set the data path and company use; this replaces
// the name and id and marks the table as posted. IsPosted then turns off the transaction handling
// and the field rules. The record definition is the open table's.
TTableInPostedPlatingJournalLine::TTableInPostedPlatingJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEINPOSTEDPLATINGLINES, u".DAT"));
  SetTableID(IDTABLEINPOSTEDPLATINGLINES);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"INPLATLI");
}

}  // namespace brennic
