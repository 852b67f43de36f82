// Saving and deleting inventory journal lines, copying a line, and the inventory transaction a
// line becomes. Transactions of a line carry Origin 5, the head's RecordId and the line's
// SequenceNumber; a transfer line (K = 1) has its outgoing row there and its incoming row under
// SequenceNumber + 1, which is also the outgoing number of the next line.
#include <memory>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/in/inventory_trans_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the origin of journal transactions and the transactions' key index.
constexpr int32_t kOriginInJournal = 5;
// DeleteJournalTransactions sets its range on this index with origin, head and number in that
// order, so the key values must follow the index.
constexpr int32_t kTransByOrigin = 1;
// Used to put the name of a refused kind into the error text of AssignTo.
constexpr int32_t kJournalKindList = 33;
// Compared with the head's UserName in AssignTo, to pick out the movements whose line text carries
// a fabrication batch in brackets.
constexpr const char16_t* kFromBomJournal = u"FROM-BOM-JOURNAL";

// PERSISTENT: the transaction code of each kind (value list 36); -1 for no kind.
int32_t TransactionCodeOfKind(int32_t kind) {
  // These numbers are stored in the transactions, so existing ones must not be renumbered.
  // AssignTo turns -1 into an error and treats 9 specially when it sets cost price and amount.
  switch (kind) {
    case injkMovement: return 0;
    case injkTransfer: return 1;
    case injkBillOfMaterial: return 2;
    case injkCount: return 3;
    case injkCostAdjustment: return 9;
    case injkPrescription: return 10;
    default: return -1;
  }
}

// Kinds without a variation type of their own, cost adjustment and prescription among them, fall
// to the NV value; unlike the transaction code, an unknown kind raises nothing here.
TComboBox_InVariatinTransType VariationTypeOfKind(int32_t kind) {
  using T = TComboBox_InVariatinTransType;
  switch (kind) {
    case injkMovement: return T::_invTransTypeInventory;
    case injkTransfer: return T::_invTransTypeTransfer;
    case injkBillOfMaterial: return T::_invTransTypeBillOfMaterial;
    case injkCount: return T::_invTransTypeInventoryCount;
    default: return T::_invTransTypeNV;
  }
}

// The text between the first "[" and the first "]" (1-based positions p < q), else empty.
String FabricationBatchOf(const String& text) {
  // "Mix [B7] ready" gives "B7". Just the first bracket of each sort is looked at, so "a] [B7]"
  // gives an empty text, as its first "]" stands before the "[".
  const size_t open = text.find(u'[');
  const size_t close = text.find(u']');
  if (open == String::npos || close == String::npos || open >= close) return String();
  return text.substr(open + 1, close - open - 1);
}

// Goes through a variant, so that one helper serves text, numbers and dates alike.
void Copy(TvqField* to, TvqField* from) { to->SetAsVariant(from->GetAsVariant()); }

}  // namespace

void TTableInJournalLine::InternalPost() {
  TvqDefaultDatabase& company = Company();
  InJournalLineObject& row = *fObj;
  // Whatever counts as the local currency is stored under one code with rate 1, so no old foreign
  // rate stays on the line.
  if (company.IsLocalCurrency(row.CurrencyCode()->GetAsString())) {
    AssignValueNoChangeEvent(row.CurrencyCode(), Variant::Str(company.LocalCurrency()));
    AssignValueNoChangeEvent(row.Exchange(), Variant::Double(1));
  }
  // The item location and the line are saved together: if saving the line raises, the location
  // change must not remain on its own.
  RunInTransaction(*Database(), [&] {
    // Set ahead of the base save. Without an active master the type is left as it is.
    if (MasterActive()) SetVariationTransType(VariationTypeOfKind(HeadKind()));
    // The location belongs to the item in its warehouse, not to this line, so it is written only
    // when the user changed it.
    if (fLocationInWarehouse != nullptr && fLocationInWarehouse->Modified()) {
      company.UpdateItemLocation(row.ItemCode()->GetAsString(), row.Warehouse()->GetAsString(),
                                 fLocationInWarehouse->GetAsString());
    }
    BaseLineTable::InternalPost();
  });
}

// Deletes the rows of (5, headId, number) whose quantity has the sign asked for; each row's
// CanDelete is asked first.
static void DeleteJournalTransactions(TvqDatabase& database, int32_t headId, int32_t number,
                                      int sign) {
  // A private table, so that its index, range and position do not disturb a table someone else is
  // reading.
  TTableINTrans trans;
  trans.SetDatabase(&database);
  trans.Open();
  const std::vector<Variant> key = {Variant::Integer(kOriginInJournal), Variant::Integer(headId),
                                    Variant::Integer(number)};
  trans.SetIndexNumber(kTransByOrigin);
  // The same key at both ends limits the loop to rows of exactly this origin, head and number.
  trans.SetRange(key, key);
  trans.First();
  while (!trans.Eof()) {
    const double quantity = trans.Obj()->Quantity()->GetAsFloat();
    // Sign 0 takes each row, a negative sign only quantities below zero, and a positive sign the
    // rest, so a row with quantity 0 counts as incoming.
    const bool wanted = sign == 0 || (sign < 0 ? quantity < 0 : quantity >= 0);
    if (!wanted) {
      trans.Next();
      continue;
    }
    String refusal;
    // A refusal ends the whole deletion. Rows deleted before it come back only through the
    // transaction that InternalDelete has opened around this.
    if (!trans.CanDelete(refusal)) throw Exception(refusal);
    // No Next follows: the loop relies on the deletion bringing up the following row, and a
    // further step would skip one.
    trans.Delete();
  }
  trans.CancelRange();
}

void TTableInJournalLine::DeletePostedTransactions() {
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const int32_t number = fObj->SequenceNumber()->GetAsInteger();
  if (HeadKind() != injkTransfer) {
    DeleteJournalTransactions(*Database(), headId, number, 0);
    return;
  }
  // The next number also holds the next line's outgoing row: only this line's rows go.
  DeleteJournalTransactions(*Database(), headId, number, -1);
  DeleteJournalTransactions(*Database(), headId, number + 1, +1);
}

void TTableInJournalLine::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    // Has to precede the base delete, because the head and sequence number of the rows are read
    // from the current line. Open lines and lines without a head skip this step.
    if (IsPosted() && fObj->HeadId()->GetAsInteger() != 0) DeletePostedTransactions();
    BaseLineTable::InternalDelete();
  });
}

// --- copying ---

void TTableInJournalLine::AssignObjValues(const InJournalLineObject& fromObj,
                                          const InJournalHeadObject& currentHeadObj,
                                          TTableInJournalLine* fromTable) {
  AssignValues(fromObj, 0);
  // Follows AssignValues, so that the new head's RecordId is what remains on the line.
  AssignValueNoChangeEvent(fObj->HeadId(), Variant::Integer(currentHeadObj.RecordId()->GetAsInteger()));
  const int32_t kind = currentHeadObj.InventoryCode()->GetAsInteger();
  if (ItemUsesVariations() && fromTable != nullptr) {
    // A count line loads its variations afresh instead of taking those of the source, and the sum
    // becomes its counted packages: 3, 0 and 4 give 7.
    if (kind == injkCount) {
      ClearVariation();
      LoadVariationInventOnHand(false);
      double counted = 0;
      for (int i = 0; i < Variations().Count(); ++i) counted += Variations().GetVariationItems(i).Quantity;
      AssignValueNoChangeEvent(fObj->CountedPackages(), Variant::Double(counted));
    } else {
      // Other kinds take over the serial numbers and variations of the source table, so it must
      // still stand on the copied line. The package count then follows the variations.
      SetSerialNumbers(&fromTable->SerialNumbers());
      SetVariation(&fromTable->Variations());
      AssignValueNoChangeEvent(fObj->NumberOfPackages(), Variant::Double(VariationQuantity()));
    }
    return;
  }
  if (kind != injkCount) return;
  // Through the fields, so that their rules read the stock again.
  fObj->Warehouse()->SetAsString(fObj->Warehouse()->GetAsString());
  // Comes after the warehouse, because the difference is worked out against the stock that the
  // warehouse rule has just read.
  fObj->CountedPackages()->SetAsFloat(fObj->CountedPackages()->GetAsFloat());
}

// --- the transaction of a line ---

void TTableInJournalLine::AssignTo(InTransObject& trans, TTableINTrans* target) {
  InJournalLineObject& line = *fObj;
  TTableInJournalHead& headTable = *GetJournalHead();
  InJournalHeadObject& head = *headTable.Obj();
  const int32_t kind = head.InventoryCode()->GetAsInteger();
  for (auto [to, from] : {std::pair{trans.RecordCreator(), line.RecordCreator()},
                          {trans.RecordCreated(), line.RecordCreated()},
                          {trans.RecordModifier(), line.RecordModifier()},
                          {trans.RecordModified(), line.RecordModified()}})
    Copy(to, from);
  trans.Origin()->SetAsInteger(kOriginInJournal);
  for (auto [to, from] : {std::pair{trans.HeadId(), line.HeadId()},
                          {trans.SequenceNumber(), line.SequenceNumber()},
                          {trans.ItemCode(), line.ItemCode()},
                          {trans.Warehouse(), line.Warehouse()},
                          {trans.JournalDate(), line.JournalDate()},
                          {trans.Vendor(), line.Vendor()}})
    Copy(to, from);
  trans.Customer()->SetAsString(String());
  trans.Voucher()->SetAsString(String());
  const int32_t code = TransactionCodeOfKind(kind);
  // By now trans is partly filled, so after this error the caller must not save it.
  if (code < 0) {
    String kindText;
    EnumValueText(kJournalKindList, kind, false, kindText, true);
    throw EvqDatabaseError(FormatCatalogMessage(u"Ógilt gildi \"%s\" í svæðið \"%s\"",
                                                {kindText, head.InventoryCode()->DisplayLabel()}, 3040605),
                           head.InventoryCode(), 10033);
  }
  trans.TransactionCode()->SetAsInteger(code);
  trans.JournalHType()->SetAsInteger(head.JournalType()->GetAsInteger());
  const double quantity = line.Qantity()->GetAsFloat();
  trans.Quantity()->SetAsFloat(quantity);
  for (auto [to, from] : {std::pair{trans.PurchasePrice(), line.PurchasePrice()},
                          {trans.CurrencyCode(), line.CurrencyCode()},
                          {trans.Exchange(), line.Exchange()},
                          {trans.CostPrice(), line.CostPrice()}})
    Copy(to, from);
  // The amount keeps the sign of the quantity and always two decimals: -4 at 12.345 gives -49.38.
  trans.CostAmount()->SetAsFloat(RoundToDecimals(2, quantity * line.CostPrice()->GetAsFloat()));
  // Stands after the general copies because it overwrites two of their results.
  if (code == 9) {
    // Kept as the system does it: the total stands for both the price and the amount.
    trans.CostPrice()->SetAsFloat(line.TotalCostPrice()->GetAsFloat());
    trans.CostAmount()->SetAsFloat(line.TotalCostPrice()->GetAsFloat());
  }
  trans.SalesAmount()->SetAsFloat(0);
  for (auto [to, from] : {std::pair{trans.InventOnHand(), line.InventOnHand()},
                          {trans.Text(), line.Text()}, {trans.Reference(), line.Reference()},
                          {trans.Dim1(), line.Dim1()}, {trans.Dim2(), line.Dim2()},
                          {trans.Dim3(), line.Dim3()}, {trans.NetWeight(), line.NetWeight()},
                          {trans.UnitVolume(), line.UnitVolume()},
                          {trans.NumberOfPackages(), line.NumberOfPackages()},
                          {trans.CountedQuantity(), line.CountedQuantity()},
                          {trans.VendorPrice(), line.VendorPrice()},
                          {trans.VendorDiscount(), line.VendorDiscount()},
                          {trans.BatchNumber(), line.BatchNumber()},
                          {trans.BatchExpiryDate(), line.BatchExpiryDate()}})
    Copy(to, from);
  if (kind == injkMovement && head.JournalType()->GetAsInteger() == 1 &&
      head.UserName()->GetAsString() == kFromBomJournal) {
    trans.FabricationBatch()->SetAsString(FabricationBatchOf(line.Text()->GetAsString()));
  }
  const int32_t lineType = line.TypeOfInTransaction()->GetAsInteger();
  int32_t type = 0;
  // Only outgoing quantities get a type; zero and above stay at 0. For a negative quantity, line
  // type 2 stays 2 and line type 4 becomes 0. Line type 0 becomes 1, except on a transfer, where
  // it stays 0.
  if (quantity < 0) type = (lineType != 0 || kind == injkTransfer) ? (lineType == 4 ? 0 : lineType) : 1;
  trans.TypeOfInTransaction()->SetAsInteger(type);
  // Without a target table only the record itself is filled, as serial numbers and variations are
  // held by the table.
  if (target == nullptr) return;
  // Serial numbers are passed on for movements only; the variations below depend on the target and
  // not on the kind.
  if (kind == injkMovement && target->ItemUsesSerialNumbers()) target->SetSerialNumbers(&SerialNumbers());
  if (!target->SupportsVariations()) return;
  HandVariationsOn(head, Variations(), *target);
}

}  // namespace brennic
