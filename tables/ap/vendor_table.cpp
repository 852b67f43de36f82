/*
 * Gives the vendor table its calculated fields, a new row's start values, its reactions to edited
 * fields and the refusal to delete a vendor in use. DoCreateFields finds by name what
 * DoCreateCalcFields added, so the two must agree on the names and run in that order; InternalOpen
 * then hides the fields the company has no use for. Company control values steer much of this,
 * read through a cast that gives null when the database is not a company's: optional fields are
 * then hidden and no company payment defaults are filled in.
 */
#include "tables/ap/vendor_table.h"

#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "foundation/business_rules.h"
#include "foundation/id_numbers.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

// PERSISTENT: company control numbers and strings the vendor rules read.
constexpr int32_t kCtrlAutoNumbering = 102;      // "AP-AUTOVENDORNUMBERING"
constexpr int32_t kCtrlQualityControl = 25765;   // "INQUALITYCONTROL"
constexpr int32_t kCtrlDefaultPaymentTerm = 25932;  // "AP-VENDORDEFAULTPAYMENTTERM"
constexpr int32_t kCtrlDefaultPaymentMode = 25933;  // "AP-VENDORDEFAULTPAYMENTMODE"
constexpr char16_t kFirstLedgerCode[] = u"0001";
constexpr int32_t kLegalEntityGender = 2;  // _cbGenderCompany
// An identification number whose first two digits are above this is a legal entity's.
constexpr char16_t kHighestPersonDay[] = u"31";
constexpr int32_t kIdNumberLength = 10;
// PERSISTENT: the ledger rows of a vendor, by index 2 (Vendor, JournalDate).
constexpr int32_t kTransByVendor = 2;

// The position is the index into fQuality, and the first seven names are also notes 1 to 7 at
// index note - 1. Reordering them would pair a note's label with another field.
constexpr const char16_t* kQualityNames[] = {
    u"QualityCheckBox1", u"QualityCheckBox2", u"QualityCheckBox3",   u"QualityCheckBox4",
    u"QualityCheckBox5", u"QualityCheckBox6", u"QualityCheckBoxMisc", u"QualityCheckBoxMiscText"};

TvqDefaultDatabase* CompanyOf(const TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// Answers false without a company database, so DoCreateFields can ask without a null check of its
// own.
bool QualityControlOn(const TvqTable& table) {
  TvqDefaultDatabase* company = CompanyOf(table);
  return company != nullptr && company->GetGeCtrlNumber(kCtrlQualityControl) == 1;
}

}  // namespace

TTableAPVendor::TTableAPVendor() {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  SetBoolProp(tbpUseDefaultRec, true);
}

// A table that has no database still owns its helper tables; only a database being destroyed takes
// that over.
bool TTableAPVendor::OwnsTables() const { return !(Database() && Database()->Destroying()); }

TTableAPVendor::~TTableAPVendor() {
  if (!OwnsTables()) return;
  delete fApVendorBalanceTable;
  delete fTableSOMisc;
}

void TTableAPVendor::DoCreateCalcFields() {
  TTableAPVendorLookup::DoCreateCalcFields();
  auto add = [this](const char16_t* name, const String& label, TFieldType type, int32_t size) {
    AddLookupField(name, label, type, size, nullptr, false, 0, 0);
  };
  add(u"Memo", u"Memo", ftString, 2001);
  add(u"TheCity", FormatCatalogMessage(u"Staður", {}, 3022736), ftString, 41);
  add(u"VendorBalanceAmount", FormatCatalogMessage(u"Staða", {}, 3031686), ftFloat, 8);
  // Only the seven check boxes are made here: note 1 takes kQualityNames[0] and note 7 takes
  // kQualityNames[6], QualityCheckBoxMisc. The eighth name is a text field, so it is added after
  // the loop.
  for (int note = 1; note <= 7; ++note) {
    add(kQualityNames[note - 1], PurchaseQualityNoteText(note, TableID()), ftBoolean,
        note == 6 ? 2 : 1);
  }
  add(u"QualityCheckBoxMiscText", String(), ftString, 41);
}

void TTableAPVendor::DoCreateFields() {
  TTableAPVendorLookup::DoCreateFields();
  auto calc = [this](const char16_t* name) { return vqFieldByName(name, true); };
  fMemo = calc(u"Memo");
  fTheCity = calc(u"TheCity");
  fVendorBalanceAmount = calc(u"VendorBalanceAmount");
  if (TvqDefaultDatabase* company = CompanyOf(*this)) {
    company->SetAmountDecimals(fVendorBalanceAmount, true);
  }
  // The memo and the quality notes are written along with the row, so a change to one of them has
  // to count as a change of the record; the city and the balance get no such flag.
  fMemo->RecordModifiedOnChange = true;
  const bool quality = QualityControlOn(*this);
  for (int i = 0; i < kQualityFieldCount; ++i) {
    fQuality[i] = calc(kQualityNames[i]);
    fQuality[i]->RecordModifiedOnChange = true;
    // Index 5, QualityCheckBox6, is hidden even while quality control is on. Hidden fields are
    // bound all the same, so QualityField has a field for each index once this loop is done.
    if (!quality || i == 5) HideField(fQuality[i]);
  }
}

void TTableAPVendor::InternalOpen() {
  TTableAPVendorLookup::InternalOpen();
  TvqDefaultDatabase* company = CompanyOf(*this);
  auto hide = [this](std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) HideField(vqFieldByName(name));
  };
  if (company == nullptr || !company->CurrencyVisible()) {
    hide({u"UseCurrency", u"CurrencyFixed", u"CurrencyCode", u"DoNotCalcExchangeRateDifferenc"});
  }
  if (company == nullptr || !company->InWarehouseVisible()) hide({u"Warehouse"});
  if (company == nullptr || company->GetGeCtrlString(ap::kCtrlEdiEanNumber).empty()) {
    hide({u"X400Address", u"EANNumber"});
  }
  // The null test keeps a second open from replacing a table that is still held. release() hands
  // the pointer to this object, and the destructor deletes it.
  if (company != nullptr && QualityControlOn(*this) && fTableSOMisc == nullptr) {
    fTableSOMisc = company->Factory<TTableSOMisc>().release();
  }
}

void TTableAPVendor::DoOnNewRecord() {
  TTableAPVendorLookup::DoOnNewRecord();
  APVendorObject& row = *Obj();
  TvqDefaultDatabase* company = CompanyOf(*this);
  const bool automatic = company != nullptr && company->GetGeCtrlNumber(kCtrlAutoNumbering) == 1;
  // Without automatic numbering the number starts empty, and Validate reports the row until one is
  // entered.
  row.Number()->SetAsString(automatic ? company->GetNextAPVendorNumber() : String());
  row.LedgerCode()->SetAsString(kFirstLedgerCode);
  row.RSK201()->SetAsBoolean(true);
  row.CurrencyFixed()->SetAsBoolean(false);
  row.CountryCode()->SetAsString(TheLocaleManager.SystemCountryStringId());
  if (company != nullptr) {
    row.PaymentTerm()->SetAsString(company->GetGeCtrlString(kCtrlDefaultPaymentTerm));
    row.PaymentMode()->SetAsString(company->GetGeCtrlString(kCtrlDefaultPaymentMode));
  }
}

void TTableAPVendor::DoFieldChange(TvqField& field) {
  TTableAPVendorLookup::DoFieldChange(field);
  // Without a record object there are no typed fields to compare with, so only the base's handling
  // applies.
  if (Obj() == nullptr) return;
  APVendorObject& row = *Obj();
  bool idNumberChanged = &field == row.SSNumber();
  if (&field == row.Number() && !field.GetAsString().empty()) {
    // A number that goes on after the id number still counts: of twelve characters only the first
    // ten are tested, and when they form a valid id number they are copied to SSNumber.
    const String number = Trim(field.GetAsString()).substr(0, kIdNumberLength);
    if (IsValidIdNumber(ToAnsi(number))) {
      row.SSNumber()->SetAsString(number);
      idNumberChanged = true;
    }
  } else if (&field == row.ZipCode()) {
    const TvqSupportedCountries country = TheLocaleManager.SystemCountry();
    String zip = field.GetAsString();
    // These two countries keep the space inside a code, so only the ends are trimmed: " sw1a 1aa "
    // ends as "SW1A 1AA". Elsewhere each space goes, and "1 01" becomes "101".
    if (country == _scEngland || country == _scSweden) {
      zip = Trim(zip);
    } else {
      String kept;
      for (const char16_t c : zip) {
        if (c != u' ') kept += c;
      }
      zip = kept;
    }
    // Only a change writes, so that the write does not come back here without end.
    if (UpperCase(zip) != field.GetAsString()) field.SetAsString(UpperCase(zip));
  } else if (&field == row.CountryCode()) {
    const String upper = UpperCase(field.GetAsString());
    if (upper != field.GetAsString()) field.SetAsString(upper);
  } else if (&field == row.Approve()) {
    const int32_t approvers = field.GetAsInteger();
    // Empties the approvers beyond the chosen count: 1 clears the second and third, 0 clears all
    // three, 3 keeps them.
    if (approvers < 3) row.Approverer3()->SetAsString(String());
    if (approvers < 2) row.Approverer2()->SetAsString(String());
    if (approvers < 1) row.Approverer()->SetAsString(String());
  }
  // By code units: "31" is the highest day of a person's birth date.
  if (idNumberChanged && row.SSNumber()->GetAsString().substr(0, 2) > kHighestPersonDay) {
    // A prefix of "45" sorts above "31" and sets the gender; "12" or an empty id number leaves
    // Gender as it was.
    row.Gender()->SetAsInteger(kLegalEntityGender);
  }
}

// Finds the ledger table by its registered class name and asks the company for rows under this
// vendor's number. errorText is written only on refusal. When the class is not registered there is
// no ledger to ask, and the delete is allowed.
bool TTableAPVendor::CanDelete(String& errorText) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const TableClassInfo* trans = FindTableClassByName(u"_TTableAPTrans");
  if (trans != nullptr &&
      company.TableHasTransactions(trans->create, kTransByVendor,
                                   {Variant::Str(Obj()->Number()->GetAsString())})) {
    errorText = FormatCatalogMessage(u"Lánardrottinn á sér hreyfingar og því má ekki fella hann!",
                                     {}, 3006329);
    return false;
  }
  return true;
}

}  // namespace brennic
