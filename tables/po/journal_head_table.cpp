/*
 * Sets up the goods-receipt head table: its file identity, calculated fields, look-up tables and
 * class registrations. DoCreateCalcFields adds the calculated fields by name, and DoCreateFields
 * finds them again under the same names and keeps the pointers that the later steps fill.
 * InternalOpen opens the look-ups, after which scrolling places the vendor and purchase-person
 * look-ups on the head's row. Calculated figures come partly from here and partly from
 * CalcTotalCost, while notes and quality boxes are read from storage outside the head record. The
 * posted variant reuses all of it and differs by name, id and the posted flag.
 */
#include "tables/po/journal_head_table.h"

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/business_rules.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base/head_line_fillers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ap/vendor_lookup_table.h"
#include "tables/ge/general_tables.h"
#include "tables/pj/owned_tables.h"
#include "tables/po/cost_invoice_tables.h"
#include "tables/po/journal_line_link.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/lookup_rows.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

// PERSISTENT: look-up keys the head reads.
constexpr int32_t kPurchasePersonsByNumber = 1;
constexpr int32_t kMiscQualityNote = 7;
// A zero-based position in kQualityNames, unlike the one-based note numbers: 5 is the sixth box,
// which stays hidden even when quality control is on.
constexpr int32_t kHiddenQualityBox = 5;  // QualityCheckBox6
// Look-up views of the head's fields.
constexpr int32_t kViewCountries = 12033, kViewPurchasePersons = 10270, kViewWarehouses = 9221,
                  kHeadViewDim1 = 10242, kHeadViewDim2 = 10243, kHeadViewDim3 = 10244;

// The order is shared by three arrays: these names, fQualityFields and the stored fields from
// QualityNoteFields are matched by position. The text must stay last, because
// RefreshSOMiscQualityFields reads the last entry as a string and the others as booleans.
constexpr const char16_t* kQualityNames[] = {
    u"QualityCheckBox1", u"QualityCheckBox2", u"QualityCheckBox3",   u"QualityCheckBox4",
    u"QualityCheckBox5", u"QualityCheckBox6", u"QualityCheckBoxMisc", u"QualityCheckBoxMiscText"};

using po::Label;

// False for a table whose database is not a company database, so callers need no check of their
// own. Only the value 1 counts as on.
bool QualityControlOn(const TvqTable& table) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  return company != nullptr && company->GetGeCtrlNumber(po::kCtrlQualityControl) == 1;
}

}  // namespace

TTablePOrderJournalHead::TTablePOrderJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEPOJHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPOJHEAD);
}

TTablePOrderJournalHead::~TTablePOrderJournalHead() {
  TvqDatabase* database = Database();
  pj::FreeOwned(fVendors, database);
  pj::FreeOwned(fPurchasePersons, database);
  pj::FreeOwned(fCostInvoices, database);
  pj::FreeOwned(fQualityTable, database);
}

TvqDefaultDatabase& TTablePOrderJournalHead::Company() const { return DefaultDatabase(*this); }

// The class is found by name in the registry, so RegisterPurchaseJournalTableClasses must have run
// first. The posted flag is read at the call, after the derived constructor has set it.
const TableClassInfo* TTablePOrderJournalHead::DetailTableClass() const {
  return FindTableClassByName(IsPosted() ? u"_TTablePPostedOrderJournalLine"
                                         : u"_TTablePOrderJournalLine");
}

// Null when no line table is attached or when the attached one does not implement the link.
// Calculate and ChangeDirection test for this before they call RewriteLinesInPhase, which does
// not.
TPoJournalLineLink* TTablePOrderJournalHead::LineLink() const {
  return dynamic_cast<TPoJournalLineLink*>(DetailTable());
}

void TTablePOrderJournalHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  auto add = [this](const char16_t* name, const String& label, TFieldType type, int32_t size) {
    AddLookupField(name, label, type, size, nullptr, false, 0, 0);
  };
  add(u"Notes", Label(u"Athugasemdir", 3018309), ftString, 2001);
  add(u"TotalCost", Label(u"Samtals kostnaður", 3020272), ftFloat, 8);
  add(u"LineTax", Label(u"VSK línur", 3018805), ftFloat, 8);
  add(u"RoundOff", Label(u"Afrúningur", 3018807), ftFloat, 8);
  add(u"TotalBankCost", Label(u"Samtals bankakostnaður", 3020273), ftFloat, 8);
  add(u"TotalInterestsCost", Label(u"Samtals vaxtakostnaður", 3020274), ftFloat, 8);
  add(u"APInvoicesAmount", Label(u"Aðrir reikn. kostnaður", 3040934), ftFloat, 8);
  // Note numbers start at 1 and array positions at 0: note 7 takes kQualityNames[6],
  // QualityCheckBoxMisc. The eighth name is text and is added separately below.
  for (int note = 1; note <= kMiscQualityNote; ++note) {
    add(kQualityNames[note - 1], PurchaseQualityNoteText(note, TableID()), ftBoolean, 1);
  }
  add(u"QualityCheckBoxMiscText", String(), ftString, 41);
}

void TTablePOrderJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // The binding must come first, since fObj is dereferenced on the next line and used for the
  // field settings below.
  BindRecordObject(*this, fObj);
  POrderJournalHeadObject& row = *fObj;
  auto calc = [this](const char16_t* name) { return vqFieldByName(name, true); };
  fNotes = calc(u"Notes");
  fTotalCost = calc(u"TotalCost");
  fLineTax = calc(u"LineTax");
  fRoundOff = calc(u"RoundOff");
  fTotalBankCost = calc(u"TotalBankCost");
  fTotalInterestsCost = calc(u"TotalInterestsCost");
  fAPInvoicesAmount = calc(u"APInvoicesAmount");
  // The notes are kept in a memo outside the head's record, so the field itself has to mark the
  // record as modified when it changes. The quality fields below need the same.
  fNotes->RecordModifiedOnChange = true;
  fAPInvoicesAmount->DataChangeEvent = true;
  const bool quality = QualityControlOn(*this);
  for (size_t i = 0; i < fQualityFields.size(); ++i) {
    fQualityFields[i] = calc(kQualityNames[i]);
    fQualityFields[i]->RecordModifiedOnChange = true;
    // The fields are created and bound even when quality control is off; they are only hidden, so
    // the array holds no gaps for code that walks it.
    if (i == kHiddenQualityBox || !quality) HideField(fQualityFields[i]);
  }
  row.Vendor()->StringRJust = true;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {{row.Vendor(), IDTABLEAPVENDORS},
               {row.CountryCode(), kViewCountries},
               {row.CurrencyCode(), IDTABLECURRENCYHEADS},
               {row.PurchasePerson(), kViewPurchasePersons},
               {row.Warehouse(), kViewWarehouses},
               {row.Dim1(), kHeadViewDim1},
               {row.Dim2(), kHeadViewDim2},
               {row.Dim3(), kHeadViewDim3}};
  for (const auto& view : views) view.field->Viewid = view.view;
  // Decimals come from the company's settings. With any other kind of database the fields keep the
  // decimals they were created with.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  // These are the head's own inputs to CalcTotalCost: InvoiceAmountInput is part of the base for
  // the percentages, the other five are added directly, and CustomsCost counts in both.
  for (TvqField* field : {row.InvoiceAmountInput(), row.TotalMiscAmount(), row.CustomsCost(),
                          row.PriceDrive(), row.PriceShipHandling(), row.PriceCargo()}) {
    company->SetAmountDecimals(field, true);
  }
  // fLineTax and fRoundOff are differences between fields of this group, so they take the same
  // setting as their operands.
  for (TvqField* field : {row.InvoiceCurAmountInput(), row.LineAmount(), row.LineAmountWithTax(),
                          row.LineCostPrice(), row.LineAmountInCost(), fLineTax, fRoundOff,
                          fTotalBankCost, fTotalInterestsCost}) {
    company->SetAmountDecimals(field, false);
  }
  company->SetExchangeDecimals(row.Exchange());
  company->SetExchangeDecimals(row.CostPriceRate());
  company->SetPercentDecimals(row.PercentBank());
  company->SetPercentDecimals(row.PercentInterests());
  company->SetCostPriceDecimals(fTotalCost, false);
}

void TTablePOrderJournalHead::InternalOpen() {
  BaseHeadTable::InternalOpen();
  TvqDatabase* database = Database();
  OpenTableForDatabase(database, fVendors, true);
  OpenTableForDatabase(database, fPurchasePersons, true);
  fPurchasePersons->SetBoolProp(tbpDoNotCalcFields, true);
  // Created here because the class depends on the posted flag, which the member's declared type
  // does not show. The null test lets a second open reuse the table.
  if (fCostInvoices == nullptr) {
    fCostInvoices = IsPosted() ? new TTablePOrderPostedJournalLineApInvoice()
                               : new TTablePOrderJournalLineApInvoice();
    // The callback clears the member, so that the null tests here and in RefreshAPInvoicesAmount
    // see an absent table instead of a dangling pointer.
    LinkTableVariable(fCostInvoices, [this] { fCostInvoices = nullptr; });
  }
  fCostInvoices->SetBoolProp(tbpDoNotCalcFields, true);
  OpenTableForDatabase(database, fCostInvoices, false);
  // With the control off the quality table is not opened here, and RefreshSOMiscQualityFields
  // returns early on a null or inactive table.
  if (QualityControlOn(*this)) {
    OpenTableForDatabase(database, fQualityTable, false);
    fQualityTable->SetBoolProp(tbpDoNotCalcFields, true);
  }
}

void TTablePOrderJournalHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  POrderJournalHeadObject& row = *fObj;
  const double base = row.InvoiceAmountInput()->GetAsFloat() + row.CustomsCost()->GetAsFloat();
  // CalcTotalCost walks the head's cost invoices and also sets fAPInvoicesAmount on the way, so an
  // inactive total skips that reading and leaves both fields alone.
  if (fTotalCost->Active()) fTotalCost->SetAsFloat(CalcTotalCost());
  fLineTax->SetAsFloat(row.LineAmountWithTax()->GetAsFloat() - row.LineAmount()->GetAsFloat());
  // Positive when the invoice is higher than its lines: 1000.00 against 999.97 gives 0.03.
  // Validate bounds this same difference.
  fRoundOff->SetAsFloat(row.InvoiceCurAmountInput()->GetAsFloat() -
                        row.LineAmountWithTax()->GetAsFloat());
  // The base is the invoice amount plus customs, as in CalcTotalCost: 1000 + 200 at 2 percent
  // gives 24. A change to the base must be made in both places.
  fTotalBankCost->SetAsFloat(row.PercentBank()->GetAsFloat() / 100 * base);
  fTotalInterestsCost->SetAsFloat(row.PercentInterests()->GetAsFloat() / 100 * base);
}

void TTablePOrderJournalHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  if (fNotes != nullptr && fNotes->Active()) {
    fNotes->SetAsString(Company().GetGeMemo(TableID(), fObj->RecordId()->GetAsInteger(),
                                            po::kNotesMemo, po::kNotesMemoPage));
    // Loading the memo is not an edit, so the mark left by the assignment is taken off again.
    fNotes->SetModified(false);
  }
  RefreshSOMiscQualityFields();
}

void TTablePOrderJournalHead::RefreshSOMiscQualityFields() {
  // Testing the first pointer is enough, because DoCreateFields fills the whole array in one loop.
  if (fQualityTable == nullptr || !fQualityTable->Active() || fQualityFields[0] == nullptr) return;
  fQualityTable->SetIndexNumber(po::kQualityRowsByOwner);
  // The key joins table id and record id, so an open and a posted head with equal record ids keep
  // separate rows. Without a row the boxes become false and the text empty, which clears what the
  // previous head showed.
  const bool found = fQualityTable->Findkey({Variant::Integer(TableID()),
                                             Variant::Integer(fObj->RecordId()->GetAsInteger()),
                                             Variant::Integer(po::kQualitySequence)});
  const std::array<TvqField*, 8> stored = TTableSOMisc::QualityNoteFields(*fQualityTable->Obj());
  for (size_t i = 0; i < fQualityFields.size(); ++i) {
    TvqField& field = *fQualityFields[i];
    if (i + 1 == fQualityFields.size()) {
      field.SetAsString(found ? stored[i]->GetAsString() : String());
    } else {
      field.SetAsBoolean(found && stored[i]->GetAsBoolean());
    }
    field.SetModified(false);
  }
}

void TTablePOrderJournalHead::DoAfterScroll() {
  BaseHeadTable::DoAfterScroll();
  if (BoolProp(tbpDisableDoAfterScroll) || fObj == nullptr) return;
  // Called for its effect of placing the look-up; the result is dropped. The activity test is
  // needed because VendorObj raises on a closed table.
  if (fVendors != nullptr && fVendors->Active()) VendorObj();
  if (fPurchasePersons != nullptr && fPurchasePersons->Active()) PurchasePersonObj();
}

// Places the look-up on the head's current vendor at each call and returns the look-up's own row
// object, not a copy. A pointer kept across a change of head or vendor will therefore show another
// row after the next call.
APVendorObject* TTablePOrderJournalHead::VendorObj() {
  if (fVendors == nullptr || !fVendors->Active()) {
    throw Exception(u"Error _TTablePOrderJournalHead.GetCustomerObj");
  }
  APVendorObject& vendor = *fVendors->Obj();
  po::PositionLookupOn(*fVendors, *vendor.Number(), fObj->Vendor()->GetAsString(),
                       po::kVendorsByNumber);
  return &vendor;
}

GePurchasePersonObject* TTablePOrderJournalHead::PurchasePersonObj() {
  if (fPurchasePersons == nullptr || !fPurchasePersons->Active()) {
    throw Exception(u"Error _TTablePOrderJournalHead.GetPurchasePersonObj");
  }
  GePurchasePersonObject& person = *fPurchasePersons->Obj();
  // By the number's own index: the second index of the file holds the employee.
  po::PositionLookupOn(*fPurchasePersons, *person.Number(), fObj->PurchasePerson()->GetAsString(),
                       kPurchasePersonsByNumber);
  return &person;
}

void TTablePOrderJournalHead::ClearHeadForInsertLines() {
  ClearFixedFieldsBeforeInsert(false, false);
  POrderJournalHeadObject& row = *fObj;
  if (LineCounter() != nullptr) AssignValueNoChangeEvent(LineCounter(), Variant::Integer(0));
  if (FixedFiller() != nullptr && HasHeadLineNumber(*FixedFiller())) {
    SetHeadLineNextSeqNumber(*FixedFiller(), 1);
  }
  // UpdateLineCounters adds each inserted line to these totals. Left at a copied 500, they would
  // reach 1000 once the same lines were inserted again. The assignment without a change event
  // keeps the field rules from running.
  for (TvqField* field : {row.LineAmount(), row.LineAmountWithTax(), row.LineCostPrice(),
                          row.LineAmountInCost(), row.TotalAmountItems()}) {
    AssignValueNoChangeEvent(field, Variant::Double(0));
  }
  AssignValueNoChangeEvent(row.PurchaseOrderNumber(), Variant::Integer(0));
}

// The base constructor has already set the open receipts' name and id, which are replaced here;
// the data path and company use are kept. The definition name points to the open file's layout,
// and the posted flag is what IsPosted reads.
TTablePPostedOrderJournalHead::TTablePPostedOrderJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEPOPOSTEDJHEAD, u".DAT"));
  SetTableDefFileName(u"POJHEAD");
  SetTableID(IDTABLEPOPOSTEDJHEAD);
  SetBoolProp(tbpIsPostedTable, true);
}

// The names are keys: DetailTableClass looks up the two line classes by exactly these strings, so
// a name must be changed in both places.
void RegisterPurchaseJournalTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTablePOrderJournalHead", IDTABLEPOJHEAD, &NewTable<TTablePOrderJournalHead>},
      {u"_TTablePPostedOrderJournalHead", IDTABLEPOPOSTEDJHEAD,
       &NewTable<TTablePPostedOrderJournalHead>},
      {u"_TTablePOrderJournalLine", IDTABLEPOJLINE, &NewTable<TTablePOrderJournalLine>},
      {u"_TTablePPostedOrderJournalLine", IDTABLEPOPOSTEDJLINE,
       &NewTable<TTablePPostedOrderJournalLine>},
      // The look-ups share the files' ids with the line classes, which the ids hand out.
      {u"_TTablePOrderJournalLineLookup", 0, &NewTable<TTablePOrderJournalLineLookup>},
      {u"_TTablePPostedOrderJournalLineLookup", 0, &NewTable<TTablePPostedOrderJournalLineLookup>},
      {u"_TTablePOrderJournalLineApInvoice", IDTABLEPOJLINEAPINVOICE,
       &NewTable<TTablePOrderJournalLineApInvoice>},
      {u"_TTablePOrderPostedJournalLineApInvoice", IDTABLEPOJPOSTEDLINEAPINVOICE,
       &NewTable<TTablePOrderPostedJournalLineApInvoice>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
