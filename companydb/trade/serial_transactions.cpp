// The serial numbers of a document line, kept as serial transactions linked to the line by table
// id, record id and line id; the serial-number register gains the numbers it does not know yet.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_lookup_manager.h"
#include "foundation/serial_number_collection.h"
#include "records/base/table_base_serial.h"
#include "tables/in/serial_number_tables.h"

namespace brennic {
namespace {

// Saving replaces the whole set of serial transactions of a line: the old rows of the link are
// deleted, then one row is written per item of the collection. The register is touched on the same
// pass, gaining unknown numbers and, when an invoice is given, the sale details. Loading walks the
// same three-part link through the lookup table and refills a collection, and counting is built on
// loading. Writing and deleting work on table objects of their own, while the register is the
// database's shared table, whose index and current row move here.
constexpr int32_t kStrictSerialChecking = 24757;  // IN-STRICTSERIALCHECKING
// This index has to start with the table, record and line ids in the order LinkToKey gives them,
// since both the range and the delete pass that key by position.
constexpr int32_t kLinkIndex = 5;

std::vector<Variant> LinkToKey(int32_t linkToTable, int32_t linkToRecordId, int32_t linkToLineId) {
  return {Variant::Integer(linkToTable), Variant::Integer(linkToRecordId),
          Variant::Integer(linkToLineId)};
}

void SetText(TvqTable& table, const char16_t* name, const String& value) {
  table.vqFieldByName(name)->SetAsString(value);
}
void SetInteger(TvqTable& table, const char16_t* name, int32_t value) {
  table.vqFieldByName(name)->SetAsInteger(value);
}

}  // namespace

void TvqDefaultDatabase::InsertInSerialTrans(int32_t linkToTable, int32_t linkToRecordId,
                                             int32_t linkToLineId,
                                             const TSerialNumberCollection& serialNumbers,
                                             int32_t date,
                                             TComboBox_INJLineTransferStatus intransStatus,
                                             int32_t invoiceNumber) {
  // An empty collection returns before the delete, so transactions already stored for the line
  // stay. Clearing a line takes a call to DeleteInSerialTrans.
  if (serialNumbers.Count() == 0) return;
  // Without this delete, saving the same line twice would store each of its serial numbers twice.
  DeleteInSerialTrans(linkToTable, linkToRecordId, linkToLineId);
  TvqTable& register_ = tables::InSerialNumberTable(*this);
  // The shared lookup of the transactions is read-only; they are written on an object of their
  // own.
  auto transactions = Factory<TTableInSerialTransAction>();
  for (int i = 0; i < serialNumbers.Count(); ++i) {
    const TSerialNumberItem& item = serialNumbers.GetSerialNumberItem(i);
    // The key that follows is item code and serial number, so the register has to be on index 1
    // before each search.
    register_.SetIndexNumber(1);
    // A number the register already knows keeps its description and warranty there; the item's own
    // values then go into the transaction only.
    if (!register_.Findkey({Variant::Str(item.ItemCode), Variant::Str(item.SerialNumber)})) {
      register_.Insert();
      stock::PostOrCancel(register_, [&] {
        SetText(register_, u"ItemCode", item.ItemCode);
        SetText(register_, u"SerialNumber", item.SerialNumber);
        SetText(register_, u"Description", item.Description);
        SetInteger(register_, u"WarrantyEnd", item.WarrantyEnd);
      });
    }
    // The edit falls on the row found or just inserted above, so nothing may move the register in
    // between. Invoice number 0 leaves invoice and sale date as they were.
    if (invoiceNumber != 0) {
      register_.Edit();
      stock::PostOrCancel(register_, [&] {
        SetInteger(register_, u"InvoiceNumber", invoiceNumber);
        SetInteger(register_, u"DateOfSale", date);
      });
    }
    transactions->Insert();
    stock::PostOrCancel(*transactions, [&] {
      SetText(*transactions, u"ItemCode", item.ItemCode);
      SetText(*transactions, u"SerialNumber", item.SerialNumber);
      SetText(*transactions, u"Description", item.Description);
      SetInteger(*transactions, u"WarrantyEnd", item.WarrantyEnd);
      SetInteger(*transactions, u"LinkToTable", linkToTable);
      SetInteger(*transactions, u"LinkToRecordId", linkToRecordId);
      SetInteger(*transactions, u"LinkToLineId", linkToLineId);
      // The status is stored as the number of its enum value, so renumbering the enum would change
      // the meaning of stored rows.
      SetInteger(*transactions, u"IntransStatus", static_cast<int32_t>(intransStatus));
      SetInteger(*transactions, u"Date", date);
    });
  }
}

void TvqDefaultDatabase::LoadInSerialTrans(int32_t linkToTable, int32_t linkToRecordId,
                                           int32_t linkToLineId,
                                           TSerialNumberCollection& serialNumberCollection) {
  // Cleared first, so the caller gets this line's numbers only, and an empty collection when the
  // link has no rows.
  serialNumberCollection.Clear();
  auto& transactions = ReturnTable<TTableInSerialTransActionLookup>();
  // The scope is made before the range is set, so the shared lookup table is released from it even
  // when reading a row throws.
  const RangeScope range(transactions);
  transactions.SetIndexNumber(kLinkIndex);
  transactions.SetRange(LinkToKey(linkToTable, linkToRecordId, linkToLineId));
  for (transactions.First(); !transactions.Eof(); transactions.Next()) {
    serialNumberCollection.AddSerialNumberItem(
        transactions.vqFieldByName(u"ItemCode")->GetAsString(),
        transactions.vqFieldByName(u"SerialNumber")->GetAsString(),
        transactions.vqFieldByName(u"Description")->GetAsString(),
        transactions.vqFieldByName(u"WarrantyEnd")->GetAsInteger());
  }
}

// Reads every row of the link into a temporary collection, so the cost grows with the number of
// serials; no rows give 0.
int32_t TvqDefaultDatabase::CountInSerialTrans(int32_t linkToTable, int32_t linkToRecordId,
                                               int32_t linkToLineId) {
  TSerialNumberCollection serials;
  LoadInSerialTrans(linkToTable, linkToRecordId, linkToLineId, serials);
  return serials.Count();
}

void TvqDefaultDatabase::DeleteInSerialTrans(int32_t linkToTable, int32_t linkToRecordId,
                                             int32_t linkToLineId) {
  TableDeleteTransactions(&NewTable<TTableInSerialTransAction>, kLinkIndex,
                          LinkToKey(linkToTable, linkToRecordId, linkToLineId));
}

// Either condition is enough: a control number other than 0 closes the input even for a line
// without serial numbers, and otherwise one serial number on the line does.
bool TvqDefaultDatabase::CloseQuantityInputOnSerialnumbers(TTableBaseSerial& table) {
  return GetGeCtrlNumber(kStrictSerialChecking) != 0 || table.SerialNumbers().Count() != 0;
}

}  // namespace brennic
