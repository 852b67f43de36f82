/*
 * Guards the serial-number register and works out which invoice stands behind each serial
 * transaction. The register opens its own transactions table, which it scans both to tell whether
 * a serial is invoiced and to pass on a new warranty end, so each use sets its range afresh. A
 * transaction finds its invoice from the table id and record id it is linked by, either straight
 * to a posted sales head or through an inventory transaction. Helper tables are made when first
 * needed and kept until the owner goes. Item fields come from a look-up helper, which is left out
 * while there is no database.
 */
#include "tables/in/serial_number_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table_class_registry.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/item_lookup_helpers.h"
#include "tables/in/stock_tables.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the inventory-transaction origins of invoices (sales invoice, project invoice).
constexpr int32_t kOriginSalesInvoice = 3;
constexpr int32_t kOriginProjectInvoice = 11;

constexpr int32_t kLinkDescriptionSize = 31;
// The register's index on (ItemCode, SerialNumber).
constexpr int32_t kItemSerialIndex = 1;

// What kind of line a link is to; empty for a table the links do not name.
String LinkToTableDescription(int32_t linkToTable, bool fromInvoice) {
  // The fromInvoice flag changes the text for inventory transactions only; the other cases ignore
  // it.
  switch (linkToTable) {
    case IDTABLESOLINE:
      return FormatCatalogMessage(u"Opnum sölureikningi", {}, 3041092);
    case IDTABLESOPOSTEDLINE:
      return FormatCatalogMessage(u"Sölureikningi", {}, 3041093);
    case IDTABLEINJOURNALLINE:
      return FormatCatalogMessage(u"Opinni birgðadagbók", {}, 3041095);
    case IDTABLEINTRANSACTIONS:
      return fromInvoice ? FormatCatalogMessage(u"Sölureikning/birgðahr.", {}, 3043076)
                         : FormatCatalogMessage(u"Birgðahreyfingu", {}, 3041094);
    case IDTABLEINPOSTEDJOURNALLINE:
      return FormatCatalogMessage(u"Birgðadagbók", {}, 3041096);
    case IDTABLEPOJLINE:
      return FormatCatalogMessage(u"Opinn vörumóttöku", {}, 3041097);
    case IDTABLEPOPOSTEDJLINE:
      return FormatCatalogMessage(u"Vörumóttöku", {}, 3041098);
    default:
      return String();
  }
}

int32_t IntegerOf(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsInteger();
}

// Both key parts are needed because a serial number is unique only within its item. The range
// stays on the table afterwards, so callers must move to the first or last row before reading, and
// a later use for another serial must set the range again.
void RangeOnSerial(TvqTable& table, const String& itemCode, const String& serialNumber) {
  table.SetIndexNumber(1);
  table.SetRange({Variant::Str(itemCode), Variant::Str(serialNumber)});
}

// An item's serial is looked up among that item's serials only.
void SetSerialViews(TvqField* itemCode, TvqField* serialNumber) {
  itemCode->Viewid = IDTABLEINITEMS;
  serialNumber->Viewid = IDTABLEINSERIALNUMBERS;
  serialNumber->LinkToField = itemCode;
  serialNumber->LinkToFieldRangeIndex = kItemSerialIndex;
}

}  // namespace

TTableInSerialNumber::TTableInSerialNumber()
    : fItemLookup(std::make_unique<TItemsLookupClass>(*this)) {
  SetTableName(u"INSERIAL.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINSERIALNUMBERS);
}

TTableInSerialNumber::~TTableInSerialNumber() {
  // While the database is being destroyed it frees the links table itself, and a delete here would
  // free it twice.
  if (fLinks != nullptr && !(Database() && Database()->Destroying())) delete fLinks;
}

void TTableInSerialNumber::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetSerialViews(fObj->ItemCode(), fObj->SerialNumber());
  for (TvqField* hidden : {fObj->Status(), fObj->RegisterOrigin(), fObj->RegisterHeadId(),
                           fObj->RegisterSequenceNumber(), fObj->SaleOrigin(), fObj->SaleHeadId(),
                           fObj->SaleLineIdentifier()}) {
    HideField(hidden);
  }
  // Without a database the item look-up is skipped, while the stored fields are still created and
  // bound.
  if (Database() != nullptr) fItemLookup->DoCreateFields();
}

void TTableInSerialNumber::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"InVoiced", FormatCatalogMessage(u"Reikningsfært", {}, 3040083), ftBoolean, 1,
                 nullptr, false, 0, 0);
  if (Database() != nullptr) fItemLookup->DoCreateCalcFields(String());
}

void TTableInSerialNumber::InternalOpen() {
  TvqTable::InternalOpen();
  // The table is made once and kept when the register closes, so a later open only reopens it. The
  // release hands ownership to this object, whose destructor deletes it.
  if (fLinks == nullptr) {
    fLinks = DefaultDatabase(*this).Factory<TTableInSerialTransAction>().release();
  }
  if (!fLinks->Active()) fLinks->Open();
}

void TTableInSerialNumber::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (Database() != nullptr) fItemLookup->DoOnLookupfields(fObj->ItemCode()->GetAsString(), false);
  TvqField* invoiced = vqFieldByName(u"InVoiced", true);
  // The history is scanned only when the field is in use, since the scan reads through the
  // serial's links for each row shown. The links table is null until the register has been opened.
  if (invoiced == nullptr || !invoiced->Active() || fLinks == nullptr) return;
  invoiced->SetAsBoolean(IsInVoiced(*fLinks, fObj->ItemCode()->GetAsString(),
                                    fObj->SerialNumber()->GetAsString()));
}

void TTableInSerialNumber::DoBeforePost() {
  // These two checks raise at once, so only the first empty field is reported, and they do not
  // depend on Validate having run.
  if (fObj->SerialNumber()->GetAsString().empty()) {
    RaiseDatabaseError(FormatCatalogMessage(u"Serialnúmer má ekki vera tómt!", {}, 3018374), {},
                       kErrFieldValueInvalid, fObj->SerialNumber());
  }
  if (fObj->ItemCode()->GetAsString().empty()) {
    RaiseDatabaseError(FormatCatalogMessage(u"Vörunúmer má ekki vera tómt!", {}, 3018375), {},
                       kErrFieldValueInvalid, fObj->ItemCode());
  }
  TvqTable::DoBeforePost();
}

void TTableInSerialNumber::Validate(StringList* /*warningMessage*/) {
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String itemCode = fObj->ItemCode()->GetAsString();
  const String serial = fObj->SerialNumber()->GetAsString();
  // An unknown item does not end the check, so a missing serial number is reported along with it.
  if (!company.ItemCodeExists(itemCode, false)) {
    messages.Fail(u"Vörunúmerið \"%s\" er ekki til", {FormatArg(itemCode)}, 3029921,
                  fObj->ItemCode());
  }
  if (serial.empty()) {
    messages.Fail(u"Fylla þarf út seríalnúmer.", 3039827, fObj->SerialNumber());
  } else if (company.INSerialnumberExists(itemCode, serial, false)) {
    // The existence check leaves the company's shared register table on the row it found, and the
    // record id is read from there. Another look-up on that table in between would give the wrong
    // id.
    const int32_t found =
        tables::InSerialNumberTable(company).vqFieldByName(u"RecordId")->GetAsInteger();
    // On insert a match is always a duplicate. On edit it is one only if it is another row: when
    // editing record 12, a match on 12 passes and a match on 15 fails.
    if (State() == dsInsert || found != fObj->RecordId()->GetAsInteger()) {
      messages.Fail(u"Þetta seríalnúmer %s er þegar til.", {FormatArg(serial)}, 3039828,
                    fObj->ItemCode());
    }
  }
  messages.RaiseIfAny();
}

bool TTableInSerialNumber::CanDelete(String& errorText) {
  errorText.clear();
  // Kept as the register has it: a placeholder goes at once, even with links.
  if (CompareTextIcelandic(fObj->SerialNumber()->GetAsString(), u"X") == 0) return true;
  bool allowed = true;
  // A nonzero invoice number marks the serial as sold. This test does not return early, so a
  // serial that also has links gets both reasons, on separate lines.
  if (fObj->InvoiceNumber()->GetAsInteger() != 0) {
    errorText = FormatCatalogMessage(u"Er tengt reikningi.", {}, 3039825);
    allowed = false;
  }
  if (DefaultDatabase(*this).TableHasTransactions(
          &NewTable<TTableInSerialTransAction>, 1,
          {Variant::Str(fObj->ItemCode()->GetAsString()),
           Variant::Str(fObj->SerialNumber()->GetAsString())})) {
    if (!errorText.empty()) errorText += u"\r\n";
    errorText += FormatCatalogMessage(u"Er tengt hreyfingum.", {}, 3039826);
    allowed = false;
  }
  return allowed;
}

void TTableInSerialNumber::InternalPost() {
  // A nested call made while a post is running returns without doing anything, so the links are
  // not updated twice and no second transaction is started.
  if (fInPost) return;
  FlagScope inPost(fInPost, true);
  InOneTransaction(*Database(), [this] {
    // The copy comes before the base post because it tests for dsEdit and reads the old value,
    // which belong to the row while it is still being edited. If either step raises, the
    // transaction covers both.
    CopyWarrantyEndToLinks();
    TvqTable::InternalPost();
  });
}

void TTableInSerialNumber::CopyWarrantyEndToLinks() {
  if (State() != dsEdit || fLinks == nullptr) return;
  const int32_t warrantyEnd = fObj->WarrantyEnd()->GetAsInteger();
  // In this temporary state the field reads as it was before the edit. The saved state must be
  // restored before other work on the row, or later reads would see old values as well.
  const TDataSetState saved = SetTempState(dsOldValue);
  const int32_t before = fObj->WarrantyEnd()->GetAsInteger();
  RestoreState(saved);
  // Clearing the warranty end, or leaving it as it was, does not touch the links.
  if (warrantyEnd == 0 || warrantyEnd == before) return;
  RangeOnSerial(*fLinks, fObj->ItemCode()->GetAsString(), fObj->SerialNumber()->GetAsString());
  for (fLinks->First(); !fLinks->Eof(); fLinks->Next()) {
    TvqField* linkEnd = fLinks->vqFieldByName(u"WarrantyEnd");
    // A link with its own warranty end keeps it. With a new end of 700, links holding 0, 500 and 0
    // end up with 700, 500 and 700. WarrantyEnd is not one of the range keys, so posting a link
    // does not take it out of the range being walked.
    if (linkEnd->GetAsInteger() != 0) continue;
    fLinks->Edit();
    linkEnd->SetAsInteger(warrantyEnd);
    fLinks->Post();
  }
}

bool TTableInSerialNumber::IsInVoiced(TvqTable& table, const String& itemCode,
                                      const String& serialNumber) {
  RangeOnSerial(table, itemCode, serialNumber);
  int32_t status = 0;
  // Walks from newest to oldest, remembering the status of the last inventory transaction met,
  // which is the one closest after the next sales line. For sale, out, credit, in, the walk meets
  // "in" and then the credit's posted line, and returns false. After only sale and out it returns
  // true. A posted line with no transaction after it leaves status at 0 and is passed over in
  // favour of older ones.
  for (table.Last(); !table.Bof(); table.Prior()) {
    const int32_t linkTo = IntegerOf(table, u"LinkToTable");
    if (linkTo == IDTABLEINTRANSACTIONS) {
      status = IntegerOf(table, u"IntransStatus");
    } else if (status != 0 && linkTo == IDTABLESOPOSTEDLINE) {
      return status == static_cast<int32_t>(TComboBox_INJLineTransferStatus::_cbINJLineOut);
    }
  }
  return false;
}

bool TTableInSerialNumber::OnOpenInvoice(TvqTable& table, int32_t headId, int32_t seq,
                                         const String& itemCode, const String& serialNumber) {
  RangeOnSerial(table, itemCode, serialNumber);
  for (table.First(); !table.Eof(); table.Next()) {
    if (IntegerOf(table, u"LinkToTable") != IDTABLESOLINE) continue;
    if (IntegerOf(table, u"LinkToRecordId") != headId) return true;
    if (IntegerOf(table, u"LinkToLineId") != seq) return true;
  }
  return false;
}

TTableInSerialTransActionLookup::TTableInSerialTransActionLookup() {
  SetTableName(u"INSERLTR.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINSERIALTRANSACTION);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableInSerialTransActionLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetSerialViews(fObj->ItemCode(), fObj->SerialNumber());
}

TTableInSerialTransAction::TTableInSerialTransAction()
    : fItemLookup(std::make_unique<TItemsLookupClass>(*this)) {
  // The base constructor has already made the table read-only and switched calculated fields off.
  // Both are reversed here, because links are edited through this class and its invoice fields are
  // calculated.
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

TTableInSerialTransAction::~TTableInSerialTransAction() {
  // As with the register's links, a database being destroyed frees this table itself.
  if (fPostedHeads && !(Database() && Database()->Destroying())) delete fPostedHeads;
}

void TTableInSerialTransAction::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"_InvoiceNumber", FormatCatalogMessage(u"Reikningsnúmer", {}, 3040165),
                 ftInteger, 4, nullptr, false, 0, 0);
  AddLookupField(u"_InvoiceNumberType", FormatCatalogMessage(u"Tegund reiknings", {}, 3040166),
                 ftInteger, 4, nullptr, false, 35, 0);
  AddLookupField(u"LinkToTableDesc", FormatCatalogMessage(u"Tengt færslu", {}, 3041091),
                 ftString, kLinkDescriptionSize, nullptr, false, 0, 0);
  if (Database() != nullptr) fItemLookup->DoCreateCalcFields(String());
}

void TTableInSerialTransAction::DoCreateFields() {
  TTableInSerialTransActionLookup::DoCreateFields();
  if (Database() != nullptr) fItemLookup->DoCreateFields();
}

bool TTableInSerialTransAction::FindPostedHead(int32_t recordId) {
  if (fPostedHeads == nullptr) {
    TvqTable* heads = nullptr;
    // The open call returns the table through a reference, so it may have made one before raising;
    // it is freed here, and deleting null does nothing. The member is set only after success, so a
    // failed open is tried again on the next call.
    try {
      OpenTableById(Database(), heads, IDTABLESOPOSTEDHEAD, u"COMPANY", true);
    } catch (...) {
      delete heads;
      throw;
    }
    ForgetTableVariable(heads);  // this table frees it, not the database's variable list
    fPostedHeads = heads;
  }
  if (!fPostedHeads->Active()) fPostedHeads->Open();
  // Index 0 takes the record id as its key, so the search needs it selected.
  if (fPostedHeads->IndexNumber() != 0) fPostedHeads->SetIndexNumber(0);
  return fPostedHeads->Findkey({Variant::Integer(recordId)});
}

void TTableInSerialTransAction::SetInvoiceFromPostedHead() {
  // Reads the current row of the posted heads, so it must directly follow a FindPostedHead that
  // returned true.
  vqFieldByName(u"_InvoiceNumber", true)
      ->SetAsInteger(IntegerOf(*fPostedHeads, u"InvoiceNumber"));
  vqFieldByName(u"_InvoiceNumberType", true)
      ->SetAsInteger(IntegerOf(*fPostedHeads, u"TypeOfSalesOrder"));
}

void TTableInSerialTransAction::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (Database() != nullptr) fItemLookup->DoOnLookupfields(Obj()->ItemCode()->GetAsString(), false);
  TvqField* linkToTable = vqFieldByName(u"LinkToTable");
  // The work below is skipped only when both fields are inactive; one active field is enough to
  // run it.
  if (!linkToTable->Active() && !vqFieldByName(u"_InvoiceNumber", true)->Active()) return;
  const int32_t linkedTable = linkToTable->GetAsInteger();
  const int32_t linkedRecord = IntegerOf(*this, u"LinkToRecordId");
  bool fromInvoice = false;
  if (linkedTable == IDTABLEINTRANSACTIONS) {
    TTableINTransLookup& transactions = Database()->RegisterLookupTable<TTableINTransLookup>();
    // This look-up table is shared across the database, so another user may have left it on a
    // different index.
    if (transactions.IndexNumber() != 0) transactions.SetIndexNumber(0);
    if (transactions.Findkey({Variant::Integer(linkedRecord)})) {
      const int32_t origin = IntegerOf(transactions, u"Origin");
      fromInvoice = origin == kOriginSalesInvoice || origin == kOriginProjectInvoice;
      // HeadId is taken as a posted sales head only for the two invoice origins. A transaction
      // with origin 3 and HeadId 12 shows the invoice number of head 12; one with origin 5 shows
      // none and is described as a plain inventory transaction.
      if (fromInvoice && FindPostedHead(IntegerOf(transactions, u"HeadId"))) {
        SetInvoiceFromPostedHead();
      }
    }
  } else if (linkedTable == IDTABLESOPOSTEDLINE) {
    // For a posted sales line the linked record id is already the head's, so no step through the
    // inventory transactions is needed.
    if (FindPostedHead(linkedRecord)) SetInvoiceFromPostedHead();
  }
  // The description is set whether or not an invoice was found, and becomes empty for a table that
  // has no text.
  if (TvqField* description = vqFieldByName(u"LinkToTableDesc", true)) {
    description->SetAsString(LinkToTableDescription(linkedTable, fromInvoice));
  }
}

}  // namespace brennic
