/*
 * Turns the read-only customer look-up into the table customers are edited through. Creating the
 * fields adds the calculated ones and keeps their pointers; opening then applies the kind filter,
 * the display name and the company and country switches that hide fields. New rows get their
 * starting values, and a changed number or identification number fills in related fields. Helper
 * tables are mostly made on first request, kept in the object for storing and deleting, and freed
 * with it under a rule that depends on the state of the database.
 */
#include "tables/ar/customer_table.h"

#include <initializer_list>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/bdocs_data_service.h"
#include "foundation/address_checks.h"
#include "foundation/business_rules.h"
#include "foundation/date_parsing.h"
#include "foundation/id_numbers.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/customer_balance_table.h"
#include "tables/ge/person_controller.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/member_fee_table.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

// PERSISTENT: company control numbers and strings the customer rules read.
constexpr int32_t kCtrlAutoNumbering = 101;   // "AR-AUTOCUSTOMERNUMBERING"
constexpr int32_t kCtrlPublishClaims = 24865;  // "PUBLISHCLAIMS"
constexpr int32_t kCtrlQualityControl = 25765;  // "INQUALITYCONTROL"
constexpr int32_t kCtrlEdiEanNumber = 16784;   // control string "EDI-EANNUMBER"

// PERSISTENT: the values a new row starts with.
constexpr char16_t kFirstLedgerCode[] = u"0001";
constexpr char16_t kPaymentModeBank[] = u"IB";
constexpr int32_t kLegalEntityGender = 2;
// An identification number whose first two digits are above this is a legal entity's.
constexpr char16_t kHighestPersonDay[] = u"31";
constexpr int32_t kPersonIdLength = 10;

const std::initializer_list<const char16_t*> kCurrencyFields = {
    u"UseCurrency", u"CurrencyFixed", u"CurrencyCode", u"DoNotCalcExchangeRateDifferenc",
    u"SelStatementsInCurrency"};
const std::initializer_list<const char16_t*> kEdiFields = {u"X400Address", u"EANNumber",
                                                          u"SendEDIInvoice"};
const std::initializer_list<const char16_t*> kIcelandHidden = {u"VATNumber", u"City"};
const std::initializer_list<const char16_t*> kAbroadHidden = {
    u"ISATNumber", u"CreditCardIdNumber", u"Giro", u"Vixil", u"Sedilgjald",
    u"DisableWebNationUpdate"};
const std::initializer_list<const char16_t*> kAlwaysHidden = {u"IndoorsBusiness", u"LandNumber",
                                                             u"SOInvSlipOutput"};
const std::initializer_list<const char16_t*> kExtraFeeFields = {u"ExtraFeeLicence",
                                                               u"ExtraFeeValidTo"};
const std::initializer_list<const char16_t*> kUblFields = {
    u"AccountingCost",    u"AccountingCostType",   u"UBLInvoices", u"UBLInvoiceCustId",
    u"UBLReceiveInvoice", u"UBLReceiveCreditNote", u"UBLSSNumber"};

// The order matters: the first seven names are paired with the note texts 1 to 7, and the same
// positions are used for fQuality and when the notes are stored.
constexpr const char16_t* kQualityNames[] = {
    u"QualityCheckBox1", u"QualityCheckBox2", u"QualityCheckBox3",   u"QualityCheckBox4",
    u"QualityCheckBox5", u"QualityCheckBox6", u"QualityCheckBoxMisc", u"QualityCheckBoxMiscText"};

// Gives null when the table has no database or one that is no company database. The set-up code
// tests for that and falls back to a default, so fields can be created and the table prepared
// without a company.
TvqDefaultDatabase* CompanyOf(const TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// Takes the pointer by reference and sets it to null in either case, so a freed table cannot be
// used or deleted again; without ownership the pointer is only forgotten.
template <class Table>
void FreeOwned(Table*& table, bool owns) {
  if (owns) delete table;
  table = nullptr;
}

}  // namespace

// Runs after the look-up's constructor and reverses two of its choices: this table can be written
// and computes its calculated fields.
TTableARCustomer::TTableARCustomer() {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  SetBoolProp(tbpUseDefaultRec, true);
}

// False only while the database is being destroyed; the helper tables are then not deleted from
// here. A table with no database still owns its helpers.
bool TTableARCustomer::OwnsTables() const { return !(Database() && Database()->Destroying()); }

TTableARCustomer::~TTableARCustomer() {
  const bool owns = OwnsTables();
  FreeOwned(fBalances, owns);
  FreeOwned(fMemberFees, owns);
  FreeOwned(fPersons, owns);
  FreeOwned(fPersonLinks, owns);
  FreeOwned(fQualityNotes, owns);
  // The service is no table of the database: it goes always, its own table by the same rule.
  delete fDataService;
  delete fPersonController;
}

void TTableARCustomer::DoCreateCalcFields() {
  TTableARCustomerLookup::DoCreateCalcFields();
  auto add = [this](const char16_t* name, const String& label, TFieldType type, int32_t size) {
    AddLookupField(name, label, type, size, nullptr, false, 0, 0);
  };
  add(u"Memo", u"Memo", ftString, 2001);
  add(u"ReminderMemo", u"ReminderMemo", ftString, 10005);
  add(u"TheCity", FormatCatalogMessage(u"Staður", {}, 3022736), ftString, 41);
  add(u"LastORDateTo", FormatCatalogMessage(u"Dag. síð. skilagr.", {}, 3024190), ftDateTime, 8);
  add(u"CustomerBalanceAmount", FormatCatalogMessage(u"Staða", {}, 3031686), ftFloat, 8);
  // Note texts count from 1 and the names from 0, so note 1 takes kQualityNames[0] and note 7
  // takes kQualityNames[6]. The eighth name is the free text and is added separately after the
  // loop.
  for (int note = 1; note <= 7; ++note) {
    add(kQualityNames[note - 1], PurchaseQualityNoteText(note, TableID()), ftBoolean,
        note == 6 ? 2 : 1);
  }
  add(u"QualityCheckBoxMiscText", String(), ftString, 41);
  add(u"WorkPlaceGroup", FormatCatalogMessage(u"Flokkur vinnustaðar", {}, 3043598), ftString, 7);
  add(u"ProfileIDSubmitInvoice",
      FormatCatalogMessage(u"Umgjörð rafrænna reikninga", {}, 3041073), ftString, 256);
  add(u"ProfileIDCorrectWithCredit",
      FormatCatalogMessage(u"Umgjörð rafrænna kredit reikninga", {}, 3041074), ftString, 256);
}

void TTableARCustomer::DoCreateFields() {
  TTableARCustomerLookup::DoCreateFields();
  auto calc = [this](const char16_t* name) { return vqFieldByName(name, true); };
  fMemo = calc(u"Memo");
  fReminderMemo = calc(u"ReminderMemo");
  fTheCity = calc(u"TheCity");
  fLastORDateTo = calc(u"LastORDateTo");
  fCustomerBalanceAmount = calc(u"CustomerBalanceAmount");
  fWorkPlaceGroup = calc(u"WorkPlaceGroup");
  fProfileSubmit = calc(u"ProfileIDSubmitInvoice");
  fProfileCredit = calc(u"ProfileIDCorrectWithCredit");
  TvqDefaultDatabase* company = CompanyOf(*this);
  // Without a company, quality control counts as off. The note fields are created in either case
  // and merely hidden, so the pointers in fQuality are filled whatever the setting.
  const bool quality = company != nullptr && company->GetGeCtrlNumber(kCtrlQualityControl) == 1;
  for (int i = 0; i < kQualityFieldCount; ++i) {
    fQuality[i] = calc(kQualityNames[i]);
    // The notes are kept in another table, so a change to a note alone must mark the customer as
    // modified.
    fQuality[i]->RecordModifiedOnChange = true;
    if (!quality) HideField(fQuality[i]);
  }
  // Computed only once a caller asks for it.
  fCustomerBalanceAmount->SetActive(false);
  if (company != nullptr) company->SetAmountDecimals(fCustomerBalanceAmount, true);
  HideField(fWorkPlaceGroup);
  if (company == nullptr || !company->UBLSendInvoiceVisible()) {
    HideField(fProfileSubmit);
    HideField(fProfileCredit);
  }
}

void TTableARCustomer::InternalOpen() {
  TTableARCustomerLookup::InternalOpen();
  // The filter belongs to the table object and outlives a close, so it is added at the first open
  // only; a second open would add it again.
  if (!fSystemFilterAdded) {
    // Customers and customers-and-members; in force only while FilterEmployer is on.
    SystemFilter(Obj()->RecType(), Variant::Integer(kCustomerAndMember), LeEq, false);
    fSystemFilterAdded = true;
  }
  SetDisplayNameByKind();
  HideFieldsBySwitches();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company != nullptr && company->GetGeCtrlNumber(kCtrlQualityControl) == 1) {
    // A table left from an earlier open is freed before a new one is made. With quality control
    // off the pointer is not set here, which is why storing and deleting test it for null.
    FreeOwned(fQualityNotes, OwnsTables());
    fQualityNotes = company->Factory<TTableSOMisc>().release();
  }
}

// Other kinds keep the display name they have. Members and customers who are also members share
// one name.
void TTableARCustomer::SetDisplayNameByKind() {
  if (WorkingWithType == kCustomerAndMember || WorkingWithType == kMember) {
    SetDisplayName(FormatCatalogMessage(u"Félagar", {}, 3021925));
  } else if (WorkingWithType == kBeneficiary) {
    SetDisplayName(FormatCatalogMessage(u"Styrkþegi", {}, 3021926));
  }
}

void TTableARCustomer::HideFieldsBySwitches() {
  auto hide = [this](std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) HideField(vqFieldByName(name));
  };
  TvqDefaultDatabase* company = CompanyOf(*this);
  // Tells whether a company has been chosen, not just whether a database is set; the EDI test
  // below needs the difference.
  const bool open = company != nullptr && !company->Company().empty();
  const TvqSupportedCountries country = TheLocaleManager.SystemCountry();
  if (company == nullptr || !company->CurrencyVisible()) hide(kCurrencyFields);
  if (company == nullptr || !company->InWarehouseVisible()) hide({u"Warehouse"});
  // EDI fields are hidden only when an open company has no EAN number. Before a company is open
  // they stay visible. The order of the test also keeps a null company from being used, since open
  // is false then.
  const bool edi = !open || !company->GetGeCtrlString(kCtrlEdiEanNumber).empty();
  if (!edi) hide(kEdiFields);
  // Iceland hides its own short list. Elsewhere the Icelandic fields go, and SSNumber goes too
  // except in Sweden. So Denmark loses kAbroadHidden, SSNumber and NotSendToPayEx, while Sweden
  // loses only kAbroadHidden of these.
  if (country == _scIceland) {
    hide(kIcelandHidden);
  } else {
    hide(kAbroadHidden);
    if (country != _scSweden) hide({u"SSNumber"});
  }
  if (country != _scSweden) hide({u"NotSendToPayEx"});
  hide(kAlwaysHidden);
  if (company == nullptr || !company->InItemExtraFeeVisible()) hide(kExtraFeeFields);
  if (company == nullptr || !company->GetPriceVisible(2)) hide({u"PriceGroup"});
  if (company == nullptr || !company->UBLSendInvoiceVisible()) hide(kUblFields);
}

void TTableARCustomer::DoOnNewRecord() {
  TTableARCustomerLookup::DoOnNewRecord();
  ARCustomerObject& row = *Obj();
  TvqDefaultDatabase* company = CompanyOf(*this);
  row.Number()->SetAsString(String());
  // The kind follows WorkingWithType, so a form must set that before it adds a row, or the row
  // gets the wrong kind.
  row.RecType()->SetAsInteger(WorkingWithType);
  row.LedgerCode()->SetAsString(kFirstLedgerCode);
  row.AccountReport()->SetAsBoolean(true);
  row.CurrencyFixed()->SetAsBoolean(false);
  row.PaymentMode()->SetAsString(kPaymentModeBank);
  for (TvqField* on : {row.SendInvoicesToPrinter(), row.SendInvoicesToEmail(),
                       row.SendClaimsToPrinter()}) {
    on->SetAsBoolean(true);
  }
  if (company != nullptr && company->GetGeCtrlNumber(kCtrlPublishClaims) == 1) {
    row.SendInvoicesToPublishingSystem()->SetAsBoolean(true);
  }
  row.Gender()->SetAsInteger(0);
  // The installation country's two letters ("IS", "DK", "SE", "GB", "US"; empty for others).
  row.CountryCode()->SetAsString(TheLocaleManager.SystemCountryStringId());
  for (TvqField* allowed : {row.AllowEmail(), row.AllowBulkEmail(), row.AllowPhoneCall(),
                            row.AllowMail(), row.AllowVisit()}) {
    allowed->SetAsBoolean(true);
  }
  // Has to come after the default ledger code is set above: with several ledger codes for
  // customers the code is left empty instead of "0001".
  if (company != nullptr && company->GLSveitMultiCustLedgerCodes()) {
    row.LedgerCode()->SetAsString(String());
  }
}

void TTableARCustomer::DoAfterInsert() {
  TTableARCustomerLookup::DoAfterInsert();
  ARCustomerObject& row = *Obj();
  TvqDefaultDatabase* company = CompanyOf(*this);
  row.Number()->SetAsString(String());
  // Each insert takes a number, also one that is never stored.
  if (company != nullptr && company->GetGeCtrlNumber(kCtrlAutoNumbering) != 0) {
    row.Number()->SetAsString(company->GetNextArCustomerNumber());
  }
  // Kind and UBL fields are set here whatever the new row already holds, so a new customer starts
  // with electronic documents off and without the identifiers of another.
  row.RecType()->SetAsInteger(WorkingWithType);
  row.UBLInvoices()->SetAsBoolean(false);
  row.UBLSSNumber()->SetAsString(String());
  row.UBLInvoiceCustId()->SetAsString(String());
  row.UBLReceiveInvoice()->SetAsBoolean(false);
  row.UBLReceiveCreditNote()->SetAsBoolean(false);
}

void TTableARCustomer::DoFieldChange(TvqField& field) {
  TTableARCustomerLookup::DoFieldChange(field);
  // A field can change before the record object is bound; there is nothing to derive from then.
  if (Obj() == nullptr) return;
  ARCustomerObject& row = *Obj();
  bool idNumberChanged = &field == row.SSNumber();
  // Only a new row takes its identification number from its customer number; renumbering a stored
  // customer leaves SSNumber alone.
  if (&field == row.Number() && State() == dsInsert) {
    // Blanks are trimmed first, as the number is right-justified, and only the first ten
    // characters are tested. "1234567890-1" is therefore tested as "1234567890", and SSNumber is
    // filled only if that passes the check.
    const String number = Trim(field.GetAsString()).substr(0, kPersonIdLength);
    if (!number.empty() && IsValidIdNumber(ToAnsi(number))) {
      row.SSNumber()->SetAsString(number);
      idNumberChanged = true;
    }
  }
  if (idNumberChanged) {
    const String idNumber = row.SSNumber()->GetAsString();
    // A result of 0 means no date could be read from the number, and the birth date then stays as
    // it is.
    if (const uint32_t birth = IdNumberToBirthDateRec(ToAnsi(Trim(idNumber)))) {
      row.BirthDay()->SetAsDate(birth);
    }
    // Compares the first two characters as text: "45" is above "31" and sets the gender to 2,
    // while "12" does not. An empty number compares lower, and a number at or below the limit does
    // not reset a gender set earlier.
    if (idNumber.substr(0, 2) > kHighestPersonDay) row.Gender()->SetAsInteger(kLegalEntityGender);
  } else if (&field == row.CreditCardNumber()) {
    row.CreditCardType()->SetAsInteger(GetCreditCardType(field.GetAsString()));
  }
}

// Asks the member rules or the customer rules by the kind the form works with, not by the kind
// stored in the row. The reason for a refusal comes back in errorText.
bool TTableARCustomer::CanDelete(String& errorText) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = Obj()->Number()->GetAsString();
  if (WorkingWithType == kCustomerAndMember || WorkingWithType == kMember) {
    return company.OrMember_CanDelete(number, errorText);
  }
  return company.ARCustomer_CanDelete(number, errorText);
}

// Made at the first call and kept until the customer table is destroyed; callers get a reference
// and must not delete it. The release hands ownership from the factory's pointer to this object.
TTableARCustomerBalance& TTableARCustomer::Balances() {
  if (fBalances == nullptr) fBalances = DefaultDatabase(*this).Factory<TTableARCustomerBalance>().release();
  return *fBalances;
}

TTableORMemberFee& TTableARCustomer::MemberFees() {
  if (fMemberFees == nullptr) {
    fMemberFees = DefaultDatabase(*this).Factory<TTableORMemberFee>().release();
    // The customer only renames and deletes fee rows: their person, link and memo fields are
    // neither shown nor read.
    fMemberFees->SetBoolProp(tbpDoNotCalcFields, true);
  }
  return *fMemberFees;
}

TTableGePerson& TTableARCustomer::Persons() {
  if (fPersons == nullptr) {
    // Built by hand because the person type has to be set before the table is opened. The local
    // pointer keeps ownership until Open succeeds: if it throws, the table is freed, fPersons
    // stays null and the next call tries again.
    auto persons = std::make_unique<TTableGePerson>();
    persons->SetDatabase(Database());
    persons->SetPersonType(ar::kSubscriberPersons);
    persons->Open();
    fPersons = persons.release();
  }
  return *fPersons;
}

TTableGePersonLink& TTableARCustomer::PersonLinks() {
  if (fPersonLinks == nullptr) fPersonLinks = DefaultDatabase(*this).Factory<TTableGePersonLink>().release();
  return *fPersonLinks;
}

// Created on first use without a database, unlike the tables above, and deleted by the destructor
// in every case.
TBDOCvqDataService& TTableARCustomer::DataService() {
  if (fDataService == nullptr) fDataService = new TBDOCvqDataService();
  return *fDataService;
}

}  // namespace brennic
