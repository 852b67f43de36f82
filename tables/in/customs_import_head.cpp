/*
 * Keeps the import declaration heads: fills a new one from the company and the settings, follows
 * changes in its fields, and stores what belongs to it in other tables. The importer's e-mail, the
 * vendor and the quantity sum are calculated fields; the e-mail is kept as a memo, while the other
 * two are looked up or summed again. The misc entries live in fMisc while a head is current, are
 * loaded on scrolling and written on posting. InternalOpen sets the field pointers and helper
 * tables, and code that may run earlier tests them for null. Posting and deleting each cover the
 * head and its dependents in one transaction.
 */
#include "tables/in/customs_import_head.h"

#include "companydb/default_database.h"
#include "companydb/generated/customs_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/text.h"
#include "records/base/base_raw_line_table.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/po/journal_head_table.h"
#include "tables/in/customs_head_rules.h"
#include "tables/in/customs_misc_tables.h"
#include "tables/system/customs_code_tables.h"

namespace brennic {
namespace {

constexpr int32_t kCustomsNumberSeries = 20;  // "PO-CUSTCODENUMBER"
// Together with the table id, the record id and the page this is the key of the e-mail memo.
// Reading, posting and deleting must use the same values, or a stored address is lost from view or
// left behind.
constexpr int32_t kEmailMemo = 100;
constexpr int32_t kMemoPage = 0;
constexpr int32_t kMemoAction = 0;
constexpr int32_t kReceiptsByCustomsNumber = 6;

using inventory::Label;

}  // namespace

TTableCustomHead::TTableCustomHead() {
  SetTableName(IdTableConsToFileName(IDTABLEPOCUSTOMHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPOCUSTOMHEAD);
}

TTableCustomHead::~TTableCustomHead() {
  TvqDatabase* database = Database();
  // When the database is being destroyed the helper tables are not deleted from here.
  if (database != nullptr && database->Destroying()) return;
  delete fMiscTable;
  delete fCustMisc;
  delete fPostedReceipts;
  delete fOpenReceipts;
}

const TableClassInfo* TTableCustomHead::DetailTableClass() const {
  // Found by its registered name, so the head needs no header of the line class.
  return FindTableClassByName(u"_TTableCustomLine");
}

// These four getters read through pointers that InternalOpen sets, so they may be called only once
// the table has been opened.
String TTableCustomHead::EmailText() const { return fEmailText->GetAsString(); }
String TTableCustomHead::Vendor() const { return fVendor->GetAsString(); }
String TTableCustomHead::VendorName() const { return fVendorName->GetAsString(); }
double TTableCustomHead::SumQuantity() const { return fSumQuantity->GetAsFloat(); }

// --- fields ---

void TTableCustomHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Must come before SetLookupTables, which takes its fields from fObj.
  BindRecordObject(*this, fObj);
  SetLookupTables();
  fObj->OtherSlips()->SetDisplayLabel(Label(u"Númer innsetningar", 3053003));
  fObj->OtherSlips()->MaxInputLength = 10;
}

// Ties each coded field to the register it is looked up in. Several fields may share one register,
// as the currency codes do.
void TTableCustomHead::SetLookupTables() {
  CustomHeadObject& row = *fObj;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.ReportNumber(), IDTABLEAFGREIDSLUMATAR},   {row.VYKey(), IDTABLEVYLYKLAR},
      {row.CountryCode(), IDTABLECOUNTRY},            {row.TransporterNationality(), IDTABLECOUNTRY},
      {row.CurrencyCode(), IDTABLECURRENCYHEADS},     {row.TransportCode1(), IDTABLECURRENCYHEADS},
      {row.TransportCode2(), IDTABLECURRENCYHEADS},   {row.OtherCode1(), IDTABLECURRENCYHEADS},
      {row.OtherCode2(), IDTABLECURRENCYHEADS},       {row.InsuranceCode(), IDTABLECURRENCYHEADS},
      {row.CustRate(), IDTABLECURRENCYLINES},         {row.PaymentTerm(), IDTABLEGREIDSLUMATAR},
      {row.TermOfDelivery(), IDTABLEARDELIVERYTERMS}, {row.ImporterAgentZipCode(), IDTABLEPOSTCODES},
      {row.Warehouse(), IDTABLECUSTOMSTORAGE},        {row.CustomsStorage(), IDTABLECUSTOMSTORAGE},
      {row.CustomsClearanceType(), IDTABLECUSTOMSCLEARANCE},
      {row.SMTEmployeeNumber(), IDTABLEGEEMPLOYEES},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  row.CustRate()->SubViewid = 2;
}

// Tags each field with the name of its box on the form. It is called from InternalOpen and not
// from DoCreateFields because the list contains fEmailText, whose pointer is set only there.
void TTableCustomHead::SetFormBoxes() {
  CustomHeadObject& row = *fObj;
  const struct {
    const char16_t* box;
    std::initializer_list<TvqField*> fields;
  } boxes[] = {
      {u"Reitur 1", {row.CustomsClearanceType()}},
      {u"Reitur 2",
       {row.ImporterName(), row.ImporterSSNumber(), row.ImporterAgentName(),
        row.ImporterAgentAddress1(), row.ImporterAgentAddress2(), row.ImporterAgentZipCode()}},
      {u"Reitur 6", {row.NumberOfPackLists()}},
      {u"Reitur 7", {row.ImportReference()}},
      {u"Reitur 8",
       {row.ImporterAgentPhone(), row.ImporterAgentVSKNumber(), row.ImporterAgentNumber(),
        fEmailText}},
      {u"Reitur 13", {row.WeightBrutto()}},
      {u"Reitur 14", {row.ImporterAgentSSNumber()}},
      {u"Reitur 17a", {row.CountryCode()}},
      {u"Reitur 19", {row.CustomsTransportType()}},
      {u"Reitur 20-1", {row.TermOfDelivery()}},
      {u"Reitur 20-2", {row.PlaceOfDelivery()}},
      {u"Reitur 21-1", {row.DeliveryNumber(), row.CargoNumber()}},
      {u"Reitur 21-2", {row.TransporterNationality()}},
      {u"Reitur 22-1", {row.CurrencyCode()}},
      {u"Reitur 22-2", {row.TotalInvoiceAmount()}},
      {u"Reitur 24", {row.TransactionType()}},
      {u"Reitur 28",
       {row.TransportPrice1(), row.TransportCode1(), row.TransportPrice2(), row.TransportCode2(),
        row.OtherCost1(), row.OtherCode1(), row.OtherCost2(), row.OtherCode2(),
        row.InsurancePercent(), row.InsurancePrice(), row.InsuranceCode(), row.OtherSlips()}},
      {u"Reitur 30", {row.CustomsStorage()}},
      {u"Reitur 46", {row.FobPrice()}},
      {u"Reitur 49", {row.Warehouse()}},
      {u"Reitur 54", {row.SMTEmployeeNumber()}},
  };
  for (const auto& box : boxes) {
    for (TvqField* field : box.fields) field->StringTag = box.box;
  }
}

void TTableCustomHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  // The address is not part of the stored head; DoOnCalcFields reads it from its memo and
  // InternalPost writes it back.
  AddLookupField(u"EmailText", Label(u"Netfang innflytjanda", 3051961), ftString, 2001, nullptr,
                 false, 0, 0);
  AddLookupField(u"Vendor_", Label(u"Lánardrottinn", 3048419), ftString, 13, nullptr, false, 0, 0);
  AddLookupField(u"VendorName_", Label(u"Nafn lánardrottins", 3048420), ftString, 32, nullptr,
                 false, 0, 0);
  AddLookupField(u"SumQuantity", ftFloat, 8);
}

void TTableCustomHead::InternalOpen() {
  BaseHeadTable::InternalOpen();
  // Until these four lines have run the pointers are null, and calculation, lookup or scrolling
  // during the base open has to pass them by.
  fEmailText = vqFieldByName(u"EmailText", true);
  fVendor = vqFieldByName(u"Vendor_", true);
  fVendorName = vqFieldByName(u"VendorName_", true);
  fSumQuantity = vqFieldByName(u"SumQuantity", true);
  // Lets a change to the address alone mark the record as modified, so that there is a post to
  // save the memo.
  fEmailText->RecordModifiedOnChange = true;
  SetFormBoxes();
  OpenTableForDatabase(Database(), fMiscTable, false);
  OpenTableForDatabase(Database(), fCustMisc, true);
  OpenTableForDatabase(Database(), fPostedReceipts, true);
  OpenTableForDatabase(Database(), fOpenReceipts, true);
  // DoLookupFields searches both receipt tables by customs number with Findkey, which works on the
  // current index; another index here would make it compare the wrong field.
  fPostedReceipts->SetIndexNumber(kReceiptsByCustomsNumber);
  fOpenReceipts->SetIndexNumber(kReceiptsByCustomsNumber);
}

// --- new record and field changes ---

void TTableCustomHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The number is fetched as soon as the new record is set up, before anything is posted.
  fObj->ReportFixedNumber()->SetAsInteger(company.GetNextGeNumbers(kCustomsNumberSeries));
  FillFromCompany();
  FillFromSettings();
  // The table's own database: the upgrade keeps more than one open.
  fEmailText->SetAsString(company.GetGeCtrlString(26347));  // "CR-IMPORTEREMAIL"
  // Marks the default as a change, since InternalPost writes the memo only for a modified field;
  // otherwise an address the user left untouched would not be stored with the head.
  fEmailText->SetModified(true);
  // Tells DoAfterInsert to set the mark once more.
  fEmailFromSettings = true;
}

void TTableCustomHead::DoAfterInsert() {
  BaseHeadTable::DoAfterInsert();
  // The mark is repeated after the base has ended the insert, so it holds whatever the steps in
  // between did to it. The flag is then cleared, so that it serves one new record only.
  if (fEmailFromSettings && fEmailText != nullptr) fEmailText->SetModified(true);
  fEmailFromSettings = false;
}

// Name and identity number go to both the importer and the agent: a new head starts with the
// company acting as its own agent.
void TTableCustomHead::FillFromCompany() {
  GeCompanyObject& company = DefaultDatabase(*this).CurrentGeCompanyObject();
  CustomHeadObject& row = *fObj;
  const String name = company.Name()->GetAsString();
  const String ssNumber = company.SSNumber()->GetAsString();
  row.ImporterName()->SetAsString(name);
  row.ImporterAgentName()->SetAsString(name);
  row.ImporterSSNumber()->SetAsString(ssNumber);
  row.ImporterAgentSSNumber()->SetAsString(ssNumber);
  row.ImporterAgentAddress1()->SetAsString(company.Address1()->GetAsString());
  row.ImporterAgentAddress2()->SetAsString(company.Address2()->GetAsString());
  row.ImporterAgentZipCode()->SetAsString(company.ZipCode()->GetAsString());
  row.ImporterAgentPhone()->SetAsString(company.Phone()->GetAsString());
  row.ImporterAgentVSKNumber()->SetAsString(company.VSKNumber()->GetAsString());
}

// Text and number settings are separate series, so one number can mean two things: 17155 as text
// is the country code, as a number it decides PrintUnits. Check which getter is used before
// reusing a number.
void TTableCustomHead::FillFromSettings() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  CustomHeadObject& row = *fObj;
  row.ReportNumber()->SetAsString(company.GetGeCtrlString(17153));   // "CUSTOMREPORT-REPORTNUMBER"
  row.CashController()->SetAsString(company.GetGeCtrlString(17152)); // "...-CASHCONTROLLER"
  row.VYKey()->SetAsString(company.GetGeCtrlString(17154));          // "CUSTOMREPORT-VYKEY"
  row.CountryCode()->SetAsString(company.GetGeCtrlString(17155));    // "CUSTOMREPORT-COUNTRYCODE"
  row.CustomsStorage()->SetAsString(company.GetGeCtrlString(26344)); // "CR-CUSTOMSSTORAGE"
  row.Warehouse()->SetAsString(company.GetGeCtrlString(26343));      // "CR-WAREHOUSE"
  row.TransactionType()->SetAsInteger(company.GetGeCtrlNumber(26345));  // "CR-TRANSACTIONTYPE"
  // Has to follow the country code set above, from which it takes the currency and then the rate
  // on the report date. An unknown country leaves both fields alone.
  SetCurrencyFromCountry(*this, *row.CountryCode(), *row.CurrencyCode(), *row.CustRate(),
                         *row.ReportDate());
  row.TermOfDelivery()->SetAsString(company.GetGeCtrlString(17156));  // "...-TERMOFDELIVERY"
  row.PaymentTerm()->SetAsString(company.GetGeCtrlString(17157));     // "...-PAYMENTTERM"
  // The setting holds hundredths of a percent as a whole number: 125 becomes 1.25. Dividing by
  // 100.0 keeps the decimals that an integer division would drop.
  row.InsurancePercent()->SetAsFloat(company.GetGeCtrlNumber(17156) / 100.0);
  // For the yes/no settings 0 means no and any other number yes.
  row.LineWeight()->SetAsBoolean(company.GetGeCtrlNumber(17152) != 0);
  row.LineDescription()->SetAsInteger(company.GetGeCtrlNumber(17153));
  row.UniteCustNumbers()->SetAsBoolean(company.GetGeCtrlNumber(17154) != 0);
  row.PrintUnits()->SetAsBoolean(company.GetGeCtrlNumber(17155) != 0);
  row.LineChangeToFOB()->SetAsBoolean(company.GetGeCtrlNumber(17157) != 0);
  row.SMTEmployeeNumber()->SetAsString(company.GetGeCtrlString(26341));
  row.CustomsClearanceType()->SetAsString(company.GetGeCtrlString(26339));
}

void TTableCustomHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  CustomHeadObject& row = *fObj;
  // The rate depends on both the currency and the date, so a change in either fetches it again and
  // replaces a rate typed by hand.
  if (&field == row.CurrencyCode() || &field == row.ReportDate()) {
    row.CustRate()->SetAsFloat(DefaultDatabase(*this).CurrencyRateCust(
        row.CurrencyCode()->GetAsString(), row.ReportDate()->GetAsDate()));
  } else if (&field == row.DeliveryNumber()) {
    // A number that fails the check gives a message here but stays in the field; Validate is what
    // stops it.
    SetCargoFromShipment(*row.DeliveryNumber(), *row.CargoNumber());
  }
}

// --- calculated fields and the misc list ---

void TTableCustomHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  // A filled field is left alone, so an address being typed is not overwritten by the stored one.
  if (fEmailText == nullptr || !fEmailText->Active() || !fEmailText->GetAsString().empty()) return;
  fEmailText->SetAsString(DefaultDatabase(*this).GetGeMemo(
      TableID(), fObj->RecordId()->GetAsInteger(), kEmailMemo, kMemoPage));
  // Loading is not an edit. Without this line InternalPost would take the loaded text for a change
  // and write the memo again.
  fEmailText->SetModified(false);
}

void TTableCustomHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  if (fVendor == nullptr || fPostedReceipts == nullptr) return;
  // The customs number is searched for as text.
  const Variant number = Variant::Str(fObj->ReportFixedNumber()->GetAsString());
  for (TvqTable* receipts : {static_cast<TvqTable*>(fPostedReceipts),
                             static_cast<TvqTable*>(fOpenReceipts)}) {
    // Posted receipts are tried before open ones and the first hit ends the search, so a number
    // found in both shows the vendor of the posted receipt. With no hit the two fields are not
    // touched here.
    if (!receipts->Findkey({number})) continue;
    fVendor->SetAsString(receipts->vqFieldByName(u"Vendor")->GetAsString());
    fVendorName->SetAsString(receipts->vqFieldByName(u"VendorName")->GetAsString());
    return;
  }
}

void TTableCustomHead::DoAfterScroll() {
  BaseHeadTable::DoAfterScroll();
  // Scrolling can happen before InternalOpen has opened the misc table; there is nothing to load
  // into the list then.
  if (fMiscTable == nullptr) return;
  LoadMiscObj();
  LoadSumQuantity();
}

void TTableCustomHead::LoadSumQuantity() {
  if (fSumQuantity == nullptr) return;
  // Reads through all lines of the head on each scroll, using the company's shared line table and
  // not the attached detail, so the cursor of that shared table moves.
  fSumQuantity->SetAsFloat(SumLineQuantities(tables::CustomLineTable(DefaultDatabase(*this)),
                                             fObj->RecordId()->GetAsInteger()));
}

// Brings in the entries of the head now current; PostMiscObj is the way back, under the same
// record id.
void TTableCustomHead::LoadMiscObj() { fMisc.Load(*fMiscTable, fObj->RecordId()->GetAsInteger()); }

void TTableCustomHead::PostMiscObj() { fMisc.Post(*fMiscTable, fObj->RecordId()->GetAsInteger()); }

void TTableCustomHead::InternalInsert() {
  BaseHeadTable::InternalInsert();
  // Drops the entries of the head that was current before, which would otherwise be posted under
  // the new one.
  fMisc.Clear();
}

// --- totals, checks, post and delete ---

void TTableCustomHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  CustomHeadObject& row = *fObj;
  // CurrencyFOBPrice feeds two totals, LineFOBAmount and FobPrice: a new line of 500 raises both
  // by 500. A line field that is added here must also be one whose old value can be read, as edits
  // take that off first.
  AddLineTotals(line, deleting, *row.FixedLineSeqNumber(),
                {{row.LineNettoWeight(), u"NetWeight"},
                 {row.LineFOBAmount(), u"CurrencyFOBPrice"},
                 {row.LineCIFAmount(), u"CIFPrice"},
                 {row.LineCustomAmount(), u"CustomAmount"},
                 {row.FobPrice(), u"CurrencyFOBPrice"}});
}

void TTableCustomHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  // Raises on a malformed number, and a blank one passes.
  ValidateShipmentNumber(*this, *fObj->DeliveryNumber(),
                         Label(u"Sendingarnúmer er ekki rétt formað.", 3041649));
}

bool TTableCustomHead::CanDelete(String& message) {
  // The two SMT states block deletion and set the message; for other states the message is left as
  // it came.
  const int32_t status = fObj->CustomReportStatus()->GetAsInteger();
  if (status != kCustomsStatusSmtSent && status != kCustomsStatusSmtDone) return true;
  message = Label(u"Ekki er hægt að fella tollskýrslu með stöðu SMT send eða SMT lokið.", 3041648);
  return false;
}

void TTableCustomHead::InternalPost() {
  // Flag and text are taken before the base post, which may reset or reload the calculated field.
  // Read afterwards, a changed address could look unchanged.
  const bool emailChanged = fEmailText != nullptr && fEmailText->Modified();
  const String email = fEmailText != nullptr ? fEmailText->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    BaseHeadTable::InternalPost();
    // Follows the base post so that the entries are stored under the record id of the posted head.
    // An error here or in the memo rolls the head back too.
    PostMiscObj();
    // An address that was cleared also counts as changed and is passed on as an empty text.
    if (emailChanged) {
      DefaultDatabase(*this).InsertUpdateGeMemo(TableID(), fObj->RecordId()->GetAsInteger(),
                                                kEmailMemo, kMemoPage, email, kMemoAction,
                                                Database());
    }
  });
}

void TTableCustomHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Kept in a local because the steps below need the id of this head to the end.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    fMisc.DeleteStored(*fMiscTable, recordId);
    // With no active detail table the lines are deleted here directly, by head id on index 0.
    if (!DetailActive()) {
      company.TableDeleteTransactions(DetailTableClass()->create, 0, {Variant::Integer(recordId)},
                                      this);
    }
    company.DeleteGeMemo(TableID(), recordId, Database(), kEmailMemo, kMemoPage);
    // The head goes last, after the rows that refer to it, and a failure in any step brings all of
    // them back.
    BaseHeadTable::InternalDelete();
  });
}

}  // namespace brennic
