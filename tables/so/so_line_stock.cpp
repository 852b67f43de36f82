// The stock transaction a sales line that moves stock keeps in step with itself: found by
// (origin, head id, LineIdentifier) on index 1 of INTRANS, written when the line is posted, edited
// with it, deleted with it. Runs in the caller's post or delete transaction.
#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/variation_collection.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_codes.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: origins, codes and the control number of the stored transactions.
constexpr int32_t kOriginUndispatchedOrder = 44, kOriginPrescription = 50;
constexpr int32_t kOriginProjectHead = 11, kOriginPrescriptionOld = 8, kOriginMovedPosted = 3;
constexpr int32_t kHeadOriginProject = 4, kHeadOriginNegativeAllowed = 5;
constexpr int32_t kUndispatched = 7;
constexpr int32_t kPrescription = 8;
constexpr int32_t kTakenOut = 4, kSettledBack = 7;
constexpr int32_t kCtrlOnlyStockItems = 17409;  // "SO-JUSTINTRANSFORSTOCKITEM"

void CopyField(TvqTable& to, const char16_t* name, TvqField* from) {
  to.vqFieldByName(name)->SetAsVariant(from->GetAsVariant());
}

}  // namespace

TTableINTrans& TTableSoLine::StockTransactions() {
  if (fStockTransactions == nullptr) {
    OpenTableForDatabase(Database(), fStockTransactions, false);
    fStockTransactions->SetBoolProp(tbpDoNotCalcFields, true);
  }
  fStockTransactions->AllowNegativeInventory = AllowNegativeInventory;
  return *fStockTransactions;
}

// The origin of the line's transaction; 0: the line writes none.
int32_t TTableSoLine::InTransOriginOf(TTableSoHead* head) {
  const SOLineObject& line = *fObj;
  const int32_t headOrigin =
      head != nullptr && head->Obj() != nullptr ? head->Obj()->Origin()->GetAsInteger() : 0;
  if (TableID() == IDTABLESOPOSTEDLINE) return headOrigin == kHeadOriginProject ? 0 : InTransOrigin;
  const int32_t salesType = line.SalesType()->GetAsInteger();
  if (salesType == kUndispatched) return kOriginUndispatchedOrder;
  if (salesType == kPrescription) {
    TTableINTrans& transactions = StockTransactions();
    transactions.SetIndexNumber(so::kTransactionsByOrigin);
    if (transactions.Findkey({Variant::Integer(kOriginPrescriptionOld), line.HeadId()->GetAsVariant(),
                              line.LineIdentifier()->GetAsVariant()})) {
      transactions.Delete();
    }
    return kOriginPrescription;
  }
  if (headOrigin == kHeadOriginProject) {
    return BoolProp(tbpIsPostedTable) ? 0 : kOriginProjectHead;
  }
  return InTransOrigin;
}

void TTableSoLine::InternalUpdateInTrans(bool deleting) {
  SOLineObject& line = *fObj;
  const int32_t salesType = line.SalesType()->GetAsInteger();
  if (DonNotRefreshIntrans || (IsChildCompany && salesType == kUndispatched)) return;
  const bool posted = BoolProp(tbpIsPostedTable);
  const bool writes = salesType == kSoSalesOrder || salesType == kSoPosInvoice ||
                      salesType == kUndispatched || (salesType == kPrescription && !posted) ||
                      (salesType == kSoProject && AddToInTrans);
  if (!writes) return;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  if (company.GetGeCtrlNumber(kCtrlOnlyStockItems) != 0) {
    const int32_t itemClass = Initemsobj().ItemClass()->GetAsInteger();
    if (itemClass != so::kStockItem && itemClass != so::kBillOfMaterialItem) return;
  }
  const int32_t lineIdentifier = line.LineIdentifier()->GetAsInteger();
  if (lineIdentifier == 0 && !posted) {
    RaiseDatabaseError(u"InternalUpdateInTrans - LineIdentifier er 0", {TableName()},
                       kErrFieldValueInvalid, line.LineIdentifier());
  }
  TTableSoHead* head = SoMaster();
  const int32_t origin = InTransOriginOf(head);
  if (origin == 0) return;
  TTableINTrans& transactions = StockTransactions();
  const bool negativeAllowed = head != nullptr && head->Obj() != nullptr &&
                               head->Obj()->Origin()->GetAsInteger() == kHeadOriginNegativeAllowed;
  transactions.AllowNegativeInventory = negativeAllowed || AllowNegativeInventory;
  const int32_t headId = TableID() == IDTABLESOPOSTEDLINE && UpdateInTransHeadId != 0
                             ? UpdateInTransHeadId
                             : line.HeadId()->GetAsInteger();
  transactions.SetIndexNumber(so::kTransactionsByOrigin);
  if (transactions.Findkey({Variant::Integer(origin), Variant::Integer(headId),
                            Variant::Integer(lineIdentifier)})) {
    if (deleting) {
      transactions.Delete();
      return;
    }
    transactions.Edit();
  } else {
    if (deleting || HasPjTrans(-1, 0)) return;
    transactions.Insert();
  }
  try {
    WriteInTrans(transactions, line, origin);
  } catch (...) {
    if (transactions.State() != dsBrowse) transactions.Cancel();
    throw;
  }
}

void TTableSoLine::WriteInTrans(TTableINTrans& transactions, SOLineObject& line, int32_t origin) {
  transactions.TakeStampRecordsOff();
  const RestoreOnExit stampAgain([&transactions] { transactions.SetStampRecordsOn(); });
  for (const char16_t* stamp :
       {u"RecordCreator", u"RecordCreated", u"RecordModifier", u"RecordModified"}) {
    CopyField(transactions, stamp, vqFieldByName(stamp));
  }
  InTransObject& row = *transactions.Obj();
  row.HeadId()->SetAsInteger(line.HeadId()->GetAsInteger());
  row.SequenceNumber()->SetAsInteger(line.LineIdentifier()->GetAsInteger());
  if (TableID() == IDTABLESOPOSTEDLINE && transactions.State() == dsEdit &&
      UpdateInTransHeadId != 0) {
    // Only the head moves: the posted line's invoice goes with it.
    transactions.SetInvoiceNumberField(line.InvoiceNumber());
    const RestoreOnExit clearInvoice([&transactions] { transactions.SetInvoiceNumberField(nullptr); });
    row.Origin()->SetAsInteger(kOriginMovedPosted);
    transactions.Post();
    return;
  }
  TTableSoHead* head = SoMaster();
  const SOHeadObject* h = head != nullptr ? head->Obj() : nullptr;
  // Settlements bring stock back: positive quantities, code 7, no sales amount.
  const bool settlement = h != nullptr && IsSettlement(h->TypeOfSalesOrder()->GetAsInteger());
  const double sign = settlement ? 1 : -1;
  row.Origin()->SetAsInteger(origin);
  for (const char16_t* name : {u"ItemCode", u"Warehouse", u"Dim1", u"Dim2", u"Dim3", u"Customer",
                               u"CurrencyCode", u"Exchange", u"CostPrice", u"FabricationNumber",
                               u"BatchNumber", u"BatchExpiryDate"}) {
    CopyField(transactions, name, vqFieldByName(name));
  }
  row.JournalDate()->SetAsVariant(line.InvoiceDate()->GetAsVariant());
  row.Vendor()->SetAsString(String());
  row.Voucher()->SetAsString(String());
  row.TransactionCode()->SetAsInteger(settlement ? kSettledBack : kTakenOut);
  row.JournalHType()->SetAsInteger(0);
  const double quantity = sign * line.Quantity()->GetAsFloat();
  row.Quantity()->SetAsFloat(quantity);
  row.NetWeight()->SetAsFloat(sign * line.NetWeight()->GetAsFloat());
  row.NumberOfPackages()->SetAsFloat(sign * line.NumberOfPackages()->GetAsFloat());
  transactions.SetSerialNumbers(&SerialNumbers());
  TVariationCollection variations;
  variations.AssignVariationCollection(&Variations());
  if (!settlement) variations.ChangeVariationItemsSign();
  transactions.SetVariation(&variations);
  row.PurchasePrice()->SetAsFloat(0);
  row.CostAmount()->SetAsFloat(RoundToDecimals(2, line.CostPrice()->GetAsFloat() * quantity));
  if (!settlement) {
    auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
    row.SalesAmount()->SetAsFloat(RoundToDecimals(
        static_cast<int16_t>(company.CompanyDecimals()), line.NetAmount()->GetAsFloat()));
  }
  row.InventOnHand()->SetAsFloat(0);
  row.Text()->SetAsString(line.ItemDescription()->GetAsString());
  const String reference = line.Reference()->GetAsString();
  row.Reference()->SetAsString(!OnlySpaces(reference) || h == nullptr
                                   ? reference
                                   : h->Reference()->GetAsString());
  if (line.SalesType()->GetAsInteger() == kSoProject && h != nullptr) {
    row.JobNumber()->SetAsString(h->ProjectNumber()->GetAsString());
  }
  transactions.Post();
}

void TTableSoLine::MoveProjectTransaction(SOLineObject& postedLine) {
  SOLineObject& line = *fObj;
  if (line.SalesType()->GetAsInteger() != kSoProject || HasPjTrans(-1, 0)) return;
  TTableINTrans& transactions = StockTransactions();
  transactions.SetIndexNumber(so::kTransactionsByOrigin);
  if (!transactions.Findkey({Variant::Integer(kOriginProjectHead), line.HeadId()->GetAsVariant(),
                             line.LineIdentifier()->GetAsVariant()})) {
    return;
  }
  transactions.Edit();
  try {
    WriteInTrans(transactions, postedLine, kOriginProjectHead);
  } catch (...) {
    if (transactions.State() != dsBrowse) transactions.Cancel();
    throw;
  }
}

void TTableSoLine::UpdateSerials() {
  if (!SerialActive() || TableID() != IDTABLESOPOSTEDLINE) {
    BaseLineTable::UpdateSerials();
    return;
  }
  SOLineObject& line = *fObj;
  TTableINTrans& transactions = StockTransactions();
  TransactionScope transaction(*Database());
  transactions.SetInvoiceNumberField(line.InvoiceNumber());
  const RestoreOnExit clearInvoice([&transactions] { transactions.SetInvoiceNumberField(nullptr); });
  BaseLineTable::UpdateSerials();
  const int32_t lineIdentifier = line.LineIdentifier()->GetAsInteger();
  if (lineIdentifier == 0 && !BoolProp(tbpIsPostedTable)) {
    RaiseDatabaseError(u"UpdateSerials - LineIdentifier er 0", {TableName()},
                       kErrFieldValueInvalid, line.LineIdentifier());
  }
  transactions.SetIndexNumber(so::kTransactionsByOrigin);
  if (transactions.Findkey({Variant::Integer(kOriginMovedPosted), line.HeadId()->GetAsVariant(),
                            Variant::Integer(lineIdentifier)})) {
    transactions.SetIntransStatus(transactions.Obj()->Quantity()->GetAsFloat() < 0
                                      ? TComboBox_INJLineTransferStatus::_cbINJLineOut
                                      : TComboBox_INJLineTransferStatus::_cbINJLineIn);
    transactions.SetSerialNumbers(&SerialNumbers());
    transactions.UpdateSerials();
  }
  transactions.SetInvoiceNumberField(nullptr);
  transaction.Commit();
}

bool TTableSoLine::SerialNumbersRequired() {
  const int32_t salesType = fObj->SalesType()->GetAsInteger();
  if (salesType != kSoSalesOrder && salesType != kSoProject && salesType != kSoPosInvoice &&
      salesType != kUndispatched) {
    return false;
  }
  return Initemsobj().UseSerialNumbers()->GetAsBoolean();
}

// The chain asks through const members; a line without an item code asks no items table.
InItemObject* TTableSoLine::ChainItem() const {
  if (fObj == nullptr || Database() == nullptr || fObj->ItemCode()->GetAsString().empty()) {
    return nullptr;
  }
  return &const_cast<TTableSoLine*>(this)->Initemsobj();
}

bool TTableSoLine::ItemUsesSerialNumbers() const {
  InItemObject* item = ChainItem();
  return item != nullptr && item->UseSerialNumbers()->GetAsBoolean();
}

bool TTableSoLine::ItemUsesVariations() const {
  InItemObject* item = ChainItem();
  return item != nullptr && !item->Variation()->GetAsString().empty();
}

bool TTableSoLine::CheckSerialNumbers() const {
  return ItemUsesSerialNumbers() && const_cast<TTableSoLine*>(this)->SerialNumbersRequired();
}

}  // namespace brennic
