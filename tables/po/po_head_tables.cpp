/*
 * Sets up the purchase-order head table and keeps its helper tables in step with the current head.
 * The constructor picks the file, DoCreateFields binds fObj and caches the memo and quality fields
 * by position, and InternalOpen opens the vendor, purchase-person and quality tables. After that a
 * scroll moves the first two to the rows the head names, and DoLookupFields loads memos and
 * quality notes and clears their modified marks, on which the post relies. VendorObj and
 * PurchasePersonObj throw while their table is not open. The helper tables belong to the head and
 * are released in its destructor.
 */
#include "tables/po/po_head_tables.h"

#include <functional>
#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/business_rules.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ap/vendor_lookup_table.h"
#include "tables/ge/general_tables.h"
#include "tables/po/purchasing_keys.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

// PERSISTENT: keys and memo kinds of the head.
constexpr int32_t kPurchasePersonsByNumber = 1;
// Both indexes are searched with the person's number: PositionLookups uses 1, PurchasePersonObj
// uses 2.
constexpr int32_t kPurchasePersonsForObject = 2;

struct MemoText {
  const char16_t* name;
  const char16_t* caption;
  int32_t messageId;
};
// The order matters: kTextMiscIds gives the memo kind at the same position, and fTexts keeps the
// field there.
constexpr MemoText kTexts[TTablePOHead::kTextCount] = {
    {u"Text1", u"Skýringartexti 1", 3020754},
    {u"Text2", u"Skýringartexti 2", 3020755},
    {u"PaymentText", u"Greiðsluupplýsingar", 3036695},
    {u"DeliverText", u"Afhendingarupplýsingar", 3036696},
    {u"InfoText1", u"Upplýsingar 1", 3036697},
    {u"InfoText2", u"Upplýsingar 2", 3036698},
};
// Seven yes/no notes with a text last. ShowQualityRow and StoreMemosAndQuality pair them by
// position with QualityNoteFields, so both lists must keep one order.
constexpr const char16_t* kQualityNames[TTablePOHead::kQualityCount] = {
    u"QualityCheckBox1", u"QualityCheckBox2", u"QualityCheckBox3",   u"QualityCheckBox4",
    u"QualityCheckBox5", u"QualityCheckBox6", u"QualityCheckBoxMisc", u"QualityCheckBoxMiscText"};

template <class Table>
void FreeOwned(Table*& table, TvqDatabase* database) {
  // A table is not deleted while its database is being destroyed; only the pointer is dropped.
  // With no database at all it is deleted.
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

void SetUpHeadFields(PurchaseOrderHeadObject& head, TvqDefaultDatabase& db) {
  const auto view = [](std::initializer_list<TvqField*> fields, int32_t viewId, int32_t sub = 0) {
    for (TvqField* field : fields) {
      field->Viewid = viewId;
      field->SubViewid = sub;
    }
  };
  head.Vendor()->StringRJust = true;
  head.Vendor()->ForceViewWhenExitField = true;
  view({head.Vendor()}, 8704);
  view({head.VContact()}, 8710);
  head.VContact()->LinkToField = head.Vendor();
  head.VContact()->LinkToFieldRangeIndex = 1;
  view({head.Documents()}, 1039);
  view({head.VZipCode(), head.DelivererZipCode(), head.ShipToZipCode()}, 12032);
  view({head.VCountryCode(), head.DelivererCountryCode(), head.ShipToCountryCode()}, 12033);
  view({head.LanguageCode()}, 12034);
  view({head.PurchaseOrderPerson()}, 10270);
  view({head.Deliverer()}, 8451);
  view({head.Warehouse()}, 9221);
  view({head.DeliveryMode()}, 8453);
  view({head.TermOfDelivery()}, 8452);
  view({head.PaymentTerm()}, 8454);
  view({head.PaymentMode()}, 8455);
  view({head.CurrencyCode()}, 12046);
  view({head.ShipToNumber()}, 8448);
  view({head.ShipToContact()}, 8462);
  head.ShipToContact()->LinkToField = head.ShipToNumber();
  head.ShipToContact()->LinkToFieldRangeIndex = 1;
  view({head.Dim1()}, 10242);
  view({head.Dim2()}, 10243);
  view({head.Dim3()}, 10244);
  view({head.Reference()}, 10257);
  view({head.SalesOrderNumber()}, 8960, 1);
  // A sum of order numbers or rates has no meaning, so the one is counted and the other averaged.
  head.PurchaseOrderNumber()->FieldOptions = foSumKindCount;
  head.Exchange()->FieldOptions = foSumKindAVG;
  db.SetExchangeDecimals(head.Exchange());
  for (TvqField* total : {head.TotalCostAmount(), head.TotalForeignAmount(), head.TotalUnitAmount()}) {
    db.SetAmountDecimals(total, false);
  }
}

}  // namespace

TTablePOHead::TTablePOHead() {
  SetDatapath(u"COMPANY");
  UseCompany = true;
  UseFileOf(IDTABLEPOHEAD);
  // The memos and quality notes are calculated fields, so calculation stays on here, unlike in the
  // purchase-person and quality tables made in InternalOpen.
  SetBoolProp(tbpDoNotCalcFields, false);
}

TTablePOHead::~TTablePOHead() {
  TvqDatabase* database = Database();
  FreeOwned(fVendors, database);
  FreeOwned(fPurchasePersons, database);
  FreeOwned(fQualityRows, database);
}

void TTablePOHead::UseFileOf(int32_t tableId) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  // Both kinds of head share the POHEAD definition and so the same fields; only the file and the
  // id differ.
  SetTableDefFileName(u"POHEAD");
  SetTableID(tableId);
}

TvqDefaultDatabase& TTablePOHead::Company() const { return DefaultDatabase(*this); }

const TableClassInfo* TTablePOHead::DetailTableClass() const {
  return FindTableClassByName(LineClassName());
}

bool TTablePOHead::QualityControlOn() const {
  // The cast is tested because the table may have no company database; quality control then counts
  // as off.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  return company != nullptr && company->GetGeCtrlNumber(po::kCtrlQualityControl) == 1;
}

void TTablePOHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  auto add = [this](const char16_t* name, const String& label, TFieldType type, int32_t size) {
    AddLookupField(name, label, type, size, nullptr, false, 0, 0);
  };
  for (const MemoText& text : kTexts) {
    add(text.name, FormatCatalogMessage(text.caption, {}, text.messageId), ftString, 2001);
  }
  for (int note = 1; note <= 7; ++note) {
    add(kQualityNames[note - 1], PurchaseQualityNoteText(note, TableID()), ftBoolean,
        note == 6 ? 2 : 1);
  }
  add(kQualityNames[7], String(), ftString, 41);
}

void TTablePOHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    SetUpHeadFields(*fObj, *company);
  }
  for (int i = 0; i < kTextCount; ++i) fTexts[i] = vqFieldByName(kTexts[i].name, true);
  const bool quality = QualityControlOn();
  for (int i = 0; i < kQualityCount; ++i) {
    fQuality[i] = vqFieldByName(kQualityNames[i], true);
    // InternalPost tells edited notes by their modified mark, so a change must set it.
    fQuality[i]->RecordModifiedOnChange = true;
    // All eight notes are hidden without quality control; index 5, QualityCheckBox6, is hidden in
    // any case.
    if (!quality || i == 5) HideField(fQuality[i]);
  }
}

void TTablePOHead::InternalOpen() {
  BaseHeadTable::InternalOpen();
  OpenTableForDatabase(Database(), fVendors, true);
  if (fPurchasePersons == nullptr) {
    fPurchasePersons = new TTableGePurchasePerson();
    fPurchasePersons->SetBoolProp(tbpDoNotCalcFields, true);
  }
  OpenTableForDatabase(Database(), fPurchasePersons, true);
  // Without quality control fQualityRows is not created, and the other methods take null as no
  // quality rows to handle.
  if (QualityControlOn()) {
    if (fQualityRows == nullptr) {
      fQualityRows = new TTableSOMisc();
      fQualityRows->SetBoolProp(tbpDoNotCalcFields, true);
    }
    OpenTableForDatabase(Database(), fQualityRows, false);
  }
}

APVendorObject* TTablePOHead::VendorObj() {
  if (fVendors == nullptr || !fVendors->Active()) {
    throw Exception(u"Error _TTablePOHead.GetCustomerObj");
  }
  const String vendor = fObj->Vendor()->GetAsString();
  // The search runs only when the table stands on another vendor. A failed search is not reported,
  // so a caller who must know tests the number, as VendorAsksQualityChecking does.
  if (CompareTextIcelandic(fVendors->Obj()->Number()->GetAsString(), vendor) != 0) {
    fVendors->SetIndexNumber(po::kVendorsByNumber);
    fVendors->Findkey({Variant::Str(vendor)});
  }
  return fVendors->Obj();
}

GePurchasePersonObject* TTablePOHead::PurchasePersonObj() {
  if (fPurchasePersons == nullptr || !fPurchasePersons->Active()) {
    throw Exception(u"Error _TTablePOHead.GetPurchasePersonObj");
  }
  const String person = fObj->PurchaseOrderPerson()->GetAsString();
  if (CompareTextIcelandic(fPurchasePersons->Obj()->Number()->GetAsString(), person) != 0) {
    fPurchasePersons->SetIndexNumber(kPurchasePersonsForObject);
    fPurchasePersons->Findkey({Variant::Str(person)});
  }
  return fPurchasePersons->Obj();
}

// The found row's spelling is written back only when the field itself was the trigger, so that
// the head takes the stored code.
void TTablePOHead::PositionLookups(LookupTrigger trigger) {
  const auto position = [trigger](TvqTable* table, TvqField* number, TvqField& headField,
                                  int32_t index, LookupTrigger own) {
    if (table == nullptr || !table->Active()) return;
    if (trigger != LookupTrigger::kAll && trigger != own) return;
    const String value = headField.GetAsString();
    if (CompareTextIcelandic(number->GetAsString(), value) == 0) return;
    table->SetIndexNumber(index);
    // If the search matches a typed v10 with a stored V10, kVendor turns the head's value into
    // V10. On a scroll the trigger is kAll and v10 stays, so viewing a record does not alter it.
    if (table->Findkey({Variant::Str(value)}) && trigger == own &&
        number->GetAsString() != value) {
      headField.SetAsString(number->GetAsString());
    }
  };
  // Tested here as well as in position, because Obj() is called to build the arguments before
  // position can check.
  if (fVendors != nullptr && fVendors->Active()) {
    position(fVendors, fVendors->Obj()->Number(), *fObj->Vendor(), po::kVendorsByNumber,
             LookupTrigger::kVendor);
  }
  if (fPurchasePersons != nullptr && fPurchasePersons->Active()) {
    position(fPurchasePersons, fPurchasePersons->Obj()->Number(), *fObj->PurchaseOrderPerson(),
             kPurchasePersonsByNumber, LookupTrigger::kPurchasePerson);
  }
}

void TTablePOHead::DoAfterScroll() {
  BaseHeadTable::DoAfterScroll();
  if (fObj != nullptr && Active()) PositionLookups(LookupTrigger::kAll);
}

void TTablePOHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The memo fields are set together in DoCreateFields, so the first stands for all.
  if (company == nullptr || fTexts[0] == nullptr) return;
  const int32_t recordId = RecordId()->GetAsInteger();
  for (int i = 0; i < kTextCount; ++i) {
    if (!fTexts[i]->Active()) continue;
    fTexts[i]->SetAsString(company->GetGeMemo(TableID(), recordId, kTextMiscIds[i], 0));
    // The mark is cleared after the value is set; otherwise a post could write back memos nobody
    // edited.
    fTexts[i]->SetModified(false);
  }
  RefreshSOMiscQualityFields();
}

void TTablePOHead::RefreshSOMiscQualityFields() {
  if (fQualityRows == nullptr || !fQualityRows->Active()) return;
  fQualityRows->SetIndexNumber(po::kQualityRowsByOwner);
  const bool found = fQualityRows->Findkey({Variant::Integer(TableID()),
                                            Variant::Integer(RecordId()->GetAsInteger()),
                                            Variant::Integer(1)});
  ShowQualityRow(found, true);
}

void TTablePOHead::ShowQualityRow(bool found, bool asStored) {
  const auto from = TTableSOMisc::QualityNoteFields(*fQualityRows->Obj());
  for (int i = 0; i < kQualityCount; ++i) {
    // Without a row the notes are reset and not left alone, so the previous head's answers do not
    // show through.
    if (found) {
      fQuality[i]->SetAsVariant(from[i]->GetAsVariant());
    } else if (i == kQualityCount - 1) {
      fQuality[i]->SetAsString(String());
    } else {
      fQuality[i]->SetAsBoolean(false);
    }
    // Clearing the marks tells InternalPost that these values are already stored;
    // CopyVendorQualityRows leaves them set for a new head.
    if (asStored) fQuality[i]->SetModified(false);
  }
}

void TTablePOHead::AssignObjValues(const PurchaseOrderHeadObject& from, bool doZeroTotals) {
  AssignValues(from, -1);
  if (!doZeroTotals) return;
  for (TvqField* total : {fObj->TotalCostAmount(), fObj->TotalForeignAmount(),
                          fObj->TotalUnitAmount()}) {
    // Lines added to the copy build the totals up again through UpdateLineCounters. If a total of
    // 100 were kept, lines worth 100 would bring it to 200.
    AssignValueNoChangeEvent(total, Variant::Double(0));
  }
}

TTablePOPHead::TTablePOPHead() {
  // The base constructor has already chosen the open order's file; this call replaces its name and
  // id.
  UseFileOf(IDTABLEPOPHEAD);
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
