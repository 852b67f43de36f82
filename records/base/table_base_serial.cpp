// The serial-number level of the line chain: the line's link in the serial transactions, loading
// the collection, and the writes of the transaction and register rows in the line's transaction.
//   Post:   transaction { inherited post; InternalUpdateSerial(false) }
//   Delete: transaction { InternalUpdateSerial(true); inherited delete }
#include "records/base/table_base_serial.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/serial_number_tables.h"

namespace brennic {
namespace {

constexpr int32_t kMsgSerialNumbers = 3040162;
constexpr int32_t kSerialNumbersStringSize = 201;
// Several items of one line may carry this same number; CreateXSerials gives it to each item it
// adds.
const String kXSerial = u"X";

}  // namespace

TTableBaseSerial::TTableBaseSerial(TvqDatabase* database)
    : BaseRawLineTable(database), fSerialNumbers(std::make_unique<TSerialNumberCollection>()) {}

TTableBaseSerial::~TTableBaseSerial() {
  // While the database itself is being destroyed, the two tables are not touched here.
  if (Database() && Database()->Destroying()) return;
  delete fSerialTransTable;
  delete fTableInSerialNumber;
}

// --- fields ---

void TTableBaseSerial::DoCreateCalcFields() {
  BaseRawLineTable::DoCreateCalcFields();
  AddLookupField(u"_SerialNumbersString",
                 FormatCatalogMessage(u"Seríalnúmer", {}, kMsgSerialNumbers), ftString,
                 kSerialNumbersStringSize, nullptr, false, 0, 0);
}

void TTableBaseSerial::DoCreateFields() {
  BaseRawLineTable::DoCreateFields();
  f_SerialNumbersString = vqFieldByName(u"_SerialNumbersString", true);
  // The type of the database decides here, so a SetSerialActive made before the fields are created
  // is overwritten.
  fSerialActive = dynamic_cast<TvqDefaultDatabase*>(Database()) != nullptr;
  if (!fSerialActive) HideField(f_SerialNumbersString);
}

void TTableBaseSerial::DoLookupFields() {
  BaseRawLineTable::DoLookupFields();
  if (!fSerialActive || !ItemUsesSerialNumbers()) return;
  // The load replaces the collection first, so the text shows the stored rows: A1 and B2 give
  // "A1;B2".
  LoadSerialNumbers();
  String text;
  for (int32_t i = 0; i < fSerialNumbers->Count(); ++i) {
    if (i > 0) text += u";";
    text += fSerialNumbers->GetSerialNumberItem(i).SerialNumber;
  }
  f_SerialNumbersString->SetAsString(text);
}

void TTableBaseSerial::DoFieldChange(TvqField& field) {
  BaseRawLineTable::DoFieldChange(field);
  // Only a new line drops its numbers. In an edit they stay, and items still carrying the old code
  // make WriteSerialItem raise at the post.
  if (fSerialActive && State() == dsInsert && &field == fItemCodeField) fSerialNumbers->Clear();
}

// --- the collection follows the row ---

void TTableBaseSerial::InternalCancel() {
  BaseRawLineTable::InternalCancel();
  // Loaded after the base call, so that the link comes from the row as the cancel leaves it.
  LoadSerialNumbers();
}

void TTableBaseSerial::InternalEdit() {
  BaseRawLineTable::InternalEdit();
  LoadSerialNumbers();
}

void TTableBaseSerial::InternalInsert() {
  BaseRawLineTable::InternalInsert();
  // Without this the new line would start with the numbers of the row that was current before.
  fSerialNumbers->Clear();
}

void TTableBaseSerial::CreateXSerials(int32_t count) {
  if (!fSerialActive || !fItemCodeField) return;
  // The sign of the quantity does not matter: with one item present, a count of -3 adds two. With
  // more items than wanted the loop below does not run.
  const int32_t wanted = count < 0 ? -count : count;
  if (wanted == fSerialNumbers->Count() || !ItemUsesSerialNumbers()) return;
  // Called before the loop, so a line without an id raises while the collection is still
  // unchanged.
  AssignSerialLinks();
  const String itemCode = fItemCodeField->GetAsString();
  while (fSerialNumbers->Count() < wanted) {
    fSerialNumbers->AddSerialNumberItem(itemCode, kXSerial, String(), 0);
  }
}

void TTableBaseSerial::AddSerialNumbersCollection(const TSerialNumberCollection* value) {
  fSerialNumbers->AddSerialNumberCollection(value);
}

void TTableBaseSerial::SetSerialNumbers(const TSerialNumberCollection* value) {
  fSerialNumbers->AssignSerialNumberCollection(value);
}

void TTableBaseSerial::ClearSerialNumbers() { fSerialNumbers->Clear(); }

// --- the link and the register ---

void TTableBaseSerial::AssignSerialLinks() {
  if (!fSerialActive) return;
  fSerialLinkToTable = TableID();
  if (RecordId()) {
    fSerialLinkToRecordId = RecordId()->GetAsInteger();
  } else {
    if (!HeadId()) throw Exception(u"Need id for AssignSerialLinks");
    fSerialLinkToRecordId = HeadId()->GetAsInteger();
    if (SequenceNumber()) fSerialLinkToLineId = SequenceNumber()->GetAsInteger();
  }
  if (!fSerialTransTable || !fSerialTransTable->Active()) {
    OpenCompanyTableById(Database(), fSerialTransTable, IDTABLEINSERIALTRANSACTION,
                         fSerialTransObj);
    OpenCompanyTableById(Database(), fTableInSerialNumber, IDTABLEINSERIALNUMBERS,
                         fInSerialNumberObj);
  }
  // A link of three zeros names no line, so it is refused before a caller can range or write on
  // it.
  if (fSerialLinkToTable == 0 && fSerialLinkToRecordId == 0 && fSerialLinkToLineId == 0) {
    throw Exception(u"Vantar að setja í BaseSerialtable!!");
  }
}

// The result is the register's one row object, not a copy. The next search in the register, also
// one made by a load or a post of this line, can move it to another row, so its values must be
// read before that.
InSerialNumberObject* TTableBaseSerial::SerialNumberObj(int32_t index) {
  if (!fSerialActive || index < 0 || index >= fSerialNumbers->Count()) return nullptr;
  AssignSerialLinks();
  const String itemCode = fItemCodeField ? fItemCodeField->GetAsString() : String();
  fTableInSerialNumber->SetIndexNumber(1);
  const bool found = fTableInSerialNumber->Findkey(
      {Variant::Str(itemCode),
       Variant::Str(fSerialNumbers->GetSerialNumberItem(index).SerialNumber)});
  return found ? fInSerialNumberObj : nullptr;
}

bool TTableBaseSerial::SerialNumberInvoiced(int32_t index) {
  // An index out of range and a number missing from the register both answer false.
  const InSerialNumberObject* row = SerialNumberObj(index);
  if (!row) return false;
  return TTableInSerialNumber::IsInVoiced(*fSerialTransTable, row->ItemCode()->GetAsString(),
                                          row->SerialNumber()->GetAsString());
}

bool TTableBaseSerial::SerialNumberOnOpenInvoice(int32_t index) {
  // This call must come first: through AssignSerialLinks it also refreshes the record id and line
  // id that are passed on below.
  const InSerialNumberObject* row = SerialNumberObj(index);
  if (!row) return false;
  return TTableInSerialNumber::OnOpenInvoice(*fSerialTransTable, fSerialLinkToRecordId,
                                             fSerialLinkToLineId, row->ItemCode()->GetAsString(),
                                             row->SerialNumber()->GetAsString());
}

// --- loading and writing ---

bool TTableBaseSerial::SerialWritable() const {
  // Guards loading as well as writing. ItemUsesSerialNumbers is asked last, so an heir's override
  // does not run while the database is being destroyed.
  return fSerialActive && !(Database() && Database()->Destroying()) && ItemUsesSerialNumbers();
}

void TTableBaseSerial::LoadSerialNumbers() {
  if (!SerialWritable()) return;
  fSerialNumbers->Clear();
  // Needed before the range, since the three link values must belong to the current row and not to
  // the one visited before.
  AssignSerialLinks();
  TvqTable& links = *fSerialTransTable;
  links.SetIndexNumber(5);
  links.SetRange({Variant::Integer(fSerialLinkToTable), Variant::Integer(fSerialLinkToRecordId),
                  Variant::Integer(fSerialLinkToLineId)});
  for (links.First(); !links.Eof(); links.Next()) {
    fSerialNumbers->AddSerialNumberItem(fSerialTransObj->ItemCode()->GetAsString(),
                                        fSerialTransObj->SerialNumber()->GetAsString(),
                                        fSerialTransObj->Description()->GetAsString(),
                                        fSerialTransObj->WarrantyEnd()->GetAsInteger());
  }
}

bool TTableBaseSerial::HasSaleFields() const {
  // Invoice number 0 counts as not invoiced; such a line neither sets nor clears a sale mark.
  return fInvoiceNumberField && fDateField && fInvoiceNumberField->GetAsInteger() != 0;
}

// Outgoing lines mark the register row as sold on their invoice (a later invoice wins); incoming
// lines clear the mark.
void TTableBaseSerial::ApplySaleMark(InSerialNumberObject& row) const {
  if (!HasSaleFields()) return;
  const int32_t invoice = fInvoiceNumberField->GetAsInteger();
  switch (fIntransStatus) {
    case TComboBox_INJLineTransferStatus::_cbINJLineOut:
      // With 620 in the register, a line of invoice 500 changes nothing, while one of invoice 700
      // puts in its own number and date. An equal number is written again, which brings a changed
      // date along.
      if (invoice < row.InvoiceNumber()->GetAsInteger()) return;
      row.InvoiceNumber()->SetAsInteger(invoice);
      row.DateOfSale()->SetAsInteger(fDateField->GetAsInteger());
      return;
    // Clears the mark whichever invoice it names, unlike ClearSaleMarksOfLine, which compares the
    // numbers first.
    case TComboBox_INJLineTransferStatus::_cbINJLineIn:
      row.InvoiceNumber()->SetAsInteger(0);
      row.DateOfSale()->SetAsInteger(0);
      return;
    default:
      return;
  }
}

// Expects the caller to have ranged the links on this line, because every row in the range is
// deleted.
void TTableBaseSerial::ClearSaleMarksOfLine() {
  TvqTable& links = *fSerialTransTable;
  TvqTable& registry = *fTableInSerialNumber;
  registry.SetIndexNumber(1);
  links.First();
  while (!links.Eof()) {
    // The search has to succeed before the row's invoice is read. A mark left by another invoice
    // stays: a line of invoice 500 does not clear 620.
    if (HasSaleFields() &&
        registry.Findkey({Variant::Str(fSerialTransObj->ItemCode()->GetAsString()),
                          Variant::Str(fSerialTransObj->SerialNumber()->GetAsString())}) &&
        fInSerialNumberObj->InvoiceNumber()->GetAsInteger() ==
            fInvoiceNumberField->GetAsInteger()) {
      registry.Edit();
      fInSerialNumberObj->InvoiceNumber()->SetAsInteger(0);
      fInSerialNumberObj->DateOfSale()->SetAsInteger(0);
      registry.Post();
    }
    // There is no Next in this loop: the delete itself brings up the following row, and a further
    // step would skip one.
    links.Delete();
  }
}

void TTableBaseSerial::WriteSerialItem(const TSerialNumberItem& item) {
  const String itemCode = fItemCodeField->GetAsString();
  // An item without a code is accepted and stored under the line's code. A different code raises,
  // and the caller's transaction then takes back what was already written.
  if (!item.ItemCode.empty() && CompareTextIcelandic(item.ItemCode, itemCode) != 0) {
    throw Exception(u"Hey something wrong in _TTableBaseSerial.InternalUpdateSerial!");
  }
  TvqTable& registry = *fTableInSerialNumber;
  registry.SetIndexNumber(1);
  // The register holds one row per item and number, the links one per collection item. Three "X"
  // items of an item new to the register thus cause one register insert and three link inserts.
  if (registry.Findkey({Variant::Str(itemCode), Variant::Str(item.SerialNumber)})) {
    // A known number gets at most a new sale mark; its description and warranty end in the
    // register stay, and the item's own values go to the link row only.
    if (HasSaleFields() && fIntransStatus != TComboBox_INJLineTransferStatus::_cbINJLineNone) {
      registry.Edit();
      ApplySaleMark(*fInSerialNumberObj);
      registry.Post();
    }
  } else {
    registry.Insert();
    fInSerialNumberObj->ItemCode()->SetAsString(itemCode);
    fInSerialNumberObj->SerialNumber()->SetAsString(item.SerialNumber);
    fInSerialNumberObj->Description()->SetAsString(item.Description);
    fInSerialNumberObj->WarrantyEnd()->SetAsInteger(item.WarrantyEnd);
    ApplySaleMark(*fInSerialNumberObj);
    registry.Post();
  }
  TvqTable& links = *fSerialTransTable;
  links.Insert();
  fSerialTransObj->ItemCode()->SetAsString(itemCode);
  fSerialTransObj->SerialNumber()->SetAsString(item.SerialNumber);
  fSerialTransObj->Description()->SetAsString(item.Description);
  fSerialTransObj->WarrantyEnd()->SetAsInteger(item.WarrantyEnd);
  fSerialTransObj->LinkToTable()->SetAsInteger(fSerialLinkToTable);
  fSerialTransObj->LinkToRecordId()->SetAsInteger(fSerialLinkToRecordId);
  fSerialTransObj->LinkToLineId()->SetAsInteger(fSerialLinkToLineId);
  // The link row keeps the transfer status even when no sale mark was written.
  fSerialTransObj->IntransStatus()->SetAsInteger(static_cast<int32_t>(fIntransStatus));
  if (fDateField) fSerialTransObj->Date()->SetAsInteger(fDateField->GetAsInteger());
  links.Post();
}

// Rewrites everything instead of comparing. If A and B are stored and the collection holds B and
// C, the rows of A and B go, along with their marks of this invoice, and B and C are written anew.
// A is thereby released from the invoice.
void TTableBaseSerial::InternalUpdateSerial(bool deleting) {
  if (!SerialWritable()) return;
  AssignSerialLinks();
  TvqTable& links = *fSerialTransTable;
  links.SetIndexNumber(5);
  // Must be set before ClearSaleMarksOfLine, whose deletes would otherwise reach the rows of other
  // lines.
  links.SetRange({Variant::Integer(fSerialLinkToTable), Variant::Integer(fSerialLinkToRecordId),
                  Variant::Integer(fSerialLinkToLineId)});
  ClearSaleMarksOfLine();
  // Without an item code field the old rows are gone by now and no new ones are written.
  if (deleting || !fItemCodeField) return;
  for (int32_t i = 0; i < fSerialNumbers->Count(); ++i) {
    WriteSerialItem(fSerialNumbers->GetSerialNumberItem(i));
  }
}

void TTableBaseSerial::UpdateSerials() {
  if (!fSerialActive) return;
  // If the update raises, Commit is not reached and the guard rolls back when the scope is left.
  TransactionScope transaction(*Database());
  InternalUpdateSerial(false);
  transaction.Commit();
}

void TTableBaseSerial::InternalPost() {
  // During a refresh by the head the serial rows stay as they are, and no transaction is opened at
  // this level.
  if (!fSerialActive || fHeadIsRefreshingDetails) {
    BaseRawLineTable::InternalPost();
    return;
  }
  TransactionScope transaction(*Database());
  // The line is posted first, so the link is taken from the row as the base post leaves it.
  BaseRawLineTable::InternalPost();
  InternalUpdateSerial(false);
  transaction.Commit();
}

void TTableBaseSerial::InternalDelete() {
  if (!fSerialActive) {
    BaseRawLineTable::InternalDelete();
    return;
  }
  TransactionScope transaction(*Database());
  // Has to run before the base delete, because the link and the invoice number are read from the
  // row that is about to go. The refresh flag is not asked here: a deleted line takes its serial
  // rows along in any case.
  InternalUpdateSerial(true);
  BaseRawLineTable::InternalDelete();
  transaction.Commit();
}

}  // namespace brennic
