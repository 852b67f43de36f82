/*
 * Sets up the small payables tables and checks their rows against the company database.
 * DoCreateFields runs the base first, then gives the code fields the views they look up. The
 * Validate methods share one path: the base check, then tests that gather failures in a
 * TValidationMessages, then RaiseIfAny at the end, so one attempt can report several problems at
 * once. Existence calls leave the database's shared lookup table on the row they found, so a
 * column read from that table must follow its own lookup directly. An empty optional code is
 * passed over, while a filled one has to exist.
 */
#include "tables/ap/code_tables.h"

#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "platform/numbers.h"
#include "tables/ap/ap_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewVendors = 8704, kViewPostCodes = 12032, kViewCountries = 12033;
constexpr int32_t kViewJobTitles = 10284;
// The one AccountType value that the ledger code check accepts; an account with another value is
// refused with the notPosting text.
constexpr int32_t kPostingAccount = 0;  // AccountType
constexpr size_t kYearLength = 4;

// Drops spaces anywhere in the text, not just at the ends, so "2 0 24" becomes "2024"; other white
// space is kept.
String WithoutSpaces(const String& text) {
  String kept;
  for (const char16_t c : text) {
    if (c != u' ') kept += c;
  }
  return kept;
}

// An account field of a ledger code: its texts when it names no account and when it names one
// that takes no postings.
struct AccountCheck {
  // Pointer to the accessor rather than to a field, since the fields belong to a row object that
  // exists per table instance; it is called as (row.*check.field)().
  TvqField* (APLedgerCodesObject::*field)() const;
  const char16_t* missing;
  int32_t missingId;
  const char16_t* notPosting;
  int32_t notPostingId;
};

// Drives both DoCreateFields, which gives these fields the accounts view, and Validate, which
// checks them in this order. An account added here gets both. The texts and ids are positional,
// with the missing pair before the notPosting pair, so swapping them would report the wrong
// problem.
const AccountCheck kAccountChecks[] = {
    {&APLedgerCodesObject::LedgerAccount,
     u"Innsleginn bókhaldslykill fyrir safnreikning er ekki til.", 3041265,
     u"Valinn bókhaldslykill fyrir safnreikning verður að vera af tegundinni bókunarlykill.", 3041266},
    {&APLedgerCodesObject::InterestAccount,
     u"Innsleginn bókhaldslykill fyrir vaxtagjöld er ekki til.", 3041267,
     u"Valinn bókhaldslykill fyrir vaxtagjöld verður að vera af tegundinni bókunarlykill.", 3041268},
    {&APLedgerCodesObject::BankAccount,
     u"Innsleginn bókhaldslykill fyrir bankareikning er ekki til.", 3041269,
     u"Valinn bókhaldslykill fyrir bankareikning verður að vera af tegundinni bókunarlykill.", 3041270},
    {&APLedgerCodesObject::ExchServiceAccount,
     u"Innsleginn bókhaldslykill fyrir þóknun er ekki til.", 3041271,
     u"Valinn bókhaldslykill fyrir þóknun verður að vera af tegundinni bókunarlykill.", 3041272},
    {&APLedgerCodesObject::DiscountAccount,
     u"Innsleginn bókhaldslykill fyrir staðgreiðsluafslátt er ekki til.", 3041273,
     u"Valinn bókhaldslykill fyrir staðgreiðsluafslátt verður að vera af tegundinni bókunarlykill.",
     3041274},
    {&APLedgerCodesObject::AfrAccount, u"Innsleginn bókhaldslykill fyrir afrúning er ekki til.",
     3041275,
     u"Valinn bókhaldslykill fyrir afrúning verður að vera af tegundinni bókunarlykill.", 3041276},
    {&APLedgerCodesObject::CheckAccount, u"Innsleginn bókhaldslykill fyrir ávísanir er ekki til.",
     3041277,
     u"Valinn bókhaldslykill fyrir ávísanir verður að vera af tegundinni bókunarlykill.", 3041278},
    {&APLedgerCodesObject::DebetCardAccount,
     u"Innsleginn bókhaldslykill fyrir debetkort er ekki til.", 3041279,
     u"Valinn bókhaldslykill fyrir debetkort verður að vera af tegundinni bókunarlykill.", 3041280},
    {&APLedgerCodesObject::CreditCardAccount,
     u"Innsleginn bókhaldslykill fyrir kreditkort er ekki til.", 3041281,
     u"Valinn bókhaldslykill fyrir kreditkort verður að vera af tegundinni bókunarlykill.", 3041282},
};

// Keeps the vendor field set up alike in the contacts, both statements and the publishers.
void ShowVendor(TvqField& vendor) {
  vendor.StringRJust = true;
  vendor.Viewid = kViewVendors;
}

// The shared vendor rule of the statements and the publishers: a blank vendor fails both.
void CheckVendorGiven(TvqDefaultDatabase& company, TvqField& vendor, TValidationMessages& messages,
                      int32_t blankId, int32_t missingId) {
  // The two tests are deliberately independent, not an else chain: a vendor of spaces adds the
  // blankId message and then the missingId message. The contacts table has its own rule, where a
  // blank vendor gives one message.
  const String number = vendor.GetAsString();
  if (OnlySpaces(number)) messages.Fail(u"Slá verður inn númer lánardrottins.", blankId, &vendor);
  if (!company.VendorExists(number, false)) {
    messages.Fail(u"Lánardrottinn nr: %s er ekki til", {number}, missingId, &vendor);
  }
}

}  // namespace

TTableAPContact::TTableAPContact() : TBoundTable(u"APCONTCT.DAT", u"COMPANY", IDTABLEAPCONTACTS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableAPContact::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // Obj() is used only after the base call above, which has to come first because the fields set
  // here are created with the table.
  APContactObject& row = *Obj();
  ShowVendor(*row.Vendor());
  row.ZipCode()->Viewid = kViewPostCodes;
  row.CountryCode()->Viewid = kViewCountries;
  row.JobTitleCode()->Viewid = kViewJobTitles;
}

// Vendor and number identify a contact, so both are required; post code, country and job title may
// be empty but must exist when filled in. The tests do not stop at the first failure.
void TTableAPContact::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APContactObject& row = *Obj();
  TValidationMessages messages(*this, {row.Number(), row.Vendor()});
  const String vendor = row.Vendor()->GetAsString();
  const String number = row.Number()->GetAsString();
  // The else keeps a blank vendor to one message, as looking it up as well would also call it
  // unknown.
  if (OnlySpaces(vendor)) {
    messages.Fail(u"Slá verður inn númer lánardrottinn.", 3042445, row.Vendor());
  } else if (!company.VendorExists(vendor, false)) {
    messages.Fail(u"Lánardrottinn \"%s\" er ekki til.", {vendor}, 3042446, row.Vendor());
  }
  if (OnlySpaces(number)) messages.Fail(u"Slá verður inn númer.", 3040370, row.Number());
  // Checked only on insert, because an edited contact is already stored and would find itself:
  // saving contact 1 of vendor 500 again would be refused as a duplicate. An empty vendor is
  // skipped, having failed above.
  if (State() == dsInsert && !vendor.empty() &&
      company.VendorContactExists(vendor, number, false)) {
    messages.Fail(u"Þegar er tengiliður með þetta númer.", 3040371, row.Number());
  }
  const String zipCode = row.ZipCode()->GetAsString();
  if (!zipCode.empty() && !company.PostCodeExists(zipCode, false)) {
    messages.Fail(u"Póstnúmerið %s er ekki til.", {zipCode}, 3037065, row.ZipCode());
  }
  const String country = row.CountryCode()->GetAsString();
  if (!country.empty() && !company.CountryExists(country, false)) {
    messages.Fail(u"Landið %s er ekki til.", {country}, 3037066, row.CountryCode());
  }
  const String jobTitle = row.JobTitleCode()->GetAsString();
  if (!jobTitle.empty() && !company.GeJobTitleExists(jobTitle, false)) {
    messages.Fail(u"Starfstitill %s er ekki til.", {jobTitle}, 3042447, row.JobTitleCode());
  }
  messages.RaiseIfAny();
}

TTableAPLedgerCodes::TTableAPLedgerCodes()
    : TBoundTable(u"APLCODES.DAT", u"COMPANY", IDTABLEAPLEDGERCODES) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableAPLedgerCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  APLedgerCodesObject& row = *Obj();
  row.LedgerDim1()->Viewid = ap::kViewDim1;
  // The same list that Validate walks, so a field that is checked as an account also offers the
  // accounts view.
  for (const AccountCheck& check : kAccountChecks) (row.*check.field)()->Viewid = ap::kViewAccounts;
  // Not part of kAccountChecks, so its view is set separately.
  row.CommitmentAccount()->Viewid = ap::kViewAccounts;
  // The cast gives null both when the table has no database and when the database is of another
  // kind. Either case hides the department field, just as a company that does not show dimension 1
  // does.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr || !company->Dim1Visible()) HideField(row.LedgerDim1());
}

// The ledger code is required, and so is the department while dimension 1 is shown. The accounts
// are optional, but one that is filled in must exist and take postings.
void TTableAPLedgerCodes::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APLedgerCodesObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.VendorLedgerCode()->GetAsString())) {
    messages.Fail(u"Slá verður inn númer bókunarflokks.", 3041263, row.VendorLedgerCode());
  }
  // Matches the hiding in DoCreateFields: without the visibility test, a company that hides this
  // field could not save a row, since the user would have nowhere to fill it in.
  if (company.Dim1Visible() && OnlySpaces(row.LedgerDim1()->GetAsString())) {
    messages.Fail(u"Deild verður að slá inn.", 3041264, row.LedgerDim1());
  }
  for (const AccountCheck& check : kAccountChecks) {
    TvqField* field = (row.*check.field)();
    const String account = field->GetAsString();
    // A blank account is allowed and skips both account tests.
    if (OnlySpaces(account)) continue;
    if (!company.GLAccountExists(account, false)) {
      // Reads AccountType from the row that GLAccountExists has just found, so no other account
      // lookup may come between the two. The else also matters: after a failed lookup the table
      // does not stand on the wanted account, and its type would say nothing about this field.
      messages.Fail(check.missing, check.missingId, field);
    } else if (tables::GLAccountTable(company).vqFieldByName(u"AccountType")->GetAsInteger() !=
               kPostingAccount) {
      messages.Fail(check.notPosting, check.notPostingId, field);
    }
  }
  messages.RaiseIfAny();
}

TTableAPGroup::TTableAPGroup() : TBoundTable(u"APGROUPS.DAT", u"COMPANY", IDTABLEAPGROUPS) {}

void TTableAPGroup::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (OnlySpaces(Obj()->GroupId()->GetAsString())) {
    messages.Fail(u"Slá verður inn flokk", 3041283, Obj()->GroupId());
  }
  messages.RaiseIfAny();
}

// No file name is passed, unlike the contacts, ledger codes and groups; the statements and
// publishers give just the data path and table id.
TTableAPRSK201::TTableAPRSK201() : TBoundTable(u"COMPANY", IDTABLEAPRSK201) {}

void TTableAPRSK201::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ShowVendor(*Obj()->Vendor());
}

// The year must be a four-character whole number, the vendor must exist and field 06 may be zero
// but not negative.
void TTableAPRSK201::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APRSK201Object& row = *Obj();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const String year = row.Year()->GetAsString();
  constexpr char16_t kYearText[] = u"Almanaksár verður að vera fjögurra stafa ártal";
  // Length is measured without spaces, so " 2024" counts as four characters, while "20" fails here
  // even though it is a number.
  if (WithoutSpaces(year).size() != kYearLength) messages.Fail(kYearText, 3040076, row.Year());
  int32_t value = 0;
  // Catches what the length test lets through: "20x4" has four characters but is no number. A text
  // such as "abc" fails both tests and adds the same message twice. The parsed value itself is not
  // used further.
  if (!TryStrToInt(year, value)) messages.Fail(kYearText, 3040076, row.Year());
  CheckVendorGiven(company, *row.Vendor(), messages, 3040077, 3040078);
  if (row.RSKField06()->GetAsFloat() < 0) {
    messages.Fail(u"Reitur 06 má ekki vera neikvæð tala", 3040079, row.RSKField06());
  }
  messages.RaiseIfAny();
}

TTableAPRSK2065::TTableAPRSK2065() : TBoundTable(u"COMPANY", IDTABLEAPRSK2065) {}

void TTableAPRSK2065::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ShowVendor(*Obj()->Vendor());
  Obj()->VZipCode()->Viewid = kViewPostCodes;
}

TTableAPPublisher::TTableAPPublisher() : TBoundTable(u"COMPANY", IDTABLEAPPUBLISHER) {}

void TTableAPPublisher::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ShowVendor(*Obj()->Vendor());
}

void TTableAPPublisher::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  // The ids are passed in because the statements and publishers share the rule and its texts but
  // report under their own numbers: here 3041456 for a blank vendor and 3041457 for an unknown
  // one.
  CheckVendorGiven(DefaultDatabase(*this), *Obj()->Vendor(), messages, 3041456, 3041457);
  messages.RaiseIfAny();
}

}  // namespace brennic
