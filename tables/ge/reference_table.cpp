/*
 * Fills a reference row from the national register when its number changes, and checks the row's
 * values in Validate. A changed number goes to the register look-up first, and then the
 * identification number is taken out of the number itself. A register hit also turns RSK201 on,
 * which makes Validate stricter about SSNumber and the post code. Without a TvqDefaultDatabase
 * behind the table the look-ups are skipped, and the checks on the row's own text remain.
 */
#include "tables/ge/reference_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "foundation/id_numbers.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewPostCodes = 12032;
constexpr int32_t kViewCountries = 12033;
constexpr int32_t kViewIndustryCodes = 12112;
constexpr int kIdNumberLength = 10;

bool IsValidId(const String& number) { return IsValidIdNumber(ToAnsi(number)); }

}  // namespace

void TTableGeReference::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ZipCode()->Viewid = kViewPostCodes;
  Obj()->CountryCode()->Viewid = kViewCountries;
  Obj()->AtvgrCode()->Viewid = kViewIndustryCodes;
}

void TTableGeReference::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field != Obj()->Number()) return;
  const String number = field.GetAsString();
  FillFromNationalRegister(number);
  if (number.empty()) return;
  // Trimmed before the cut, or leading blanks would use up some of the ten characters; a
  // 12-character number keeps its first 10. If these do not form a valid number, SSNumber keeps
  // its value.
  const String idNumber = Trim(number).substr(0, kIdNumberLength);
  if (IsValidId(idNumber)) Obj()->SSNumber()->SetAsString(idNumber);
}

void TTableGeReference::FillFromNationalRegister(const String& number) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The look-up never matches a number of spaces only.
  if (company == nullptr || !company->NationNumberExists(number, false)) return;
  // The look-up above has left the shared table on the person found, and value() reads from that
  // row.
  TvqTable& nation = tables::NationTable(*company);
  auto value = [&](const char16_t* name) { return nation.vqFieldByName(name)->GetAsString(); };
  GeReferenceObject& row = *Obj();
  row.Description()->SetAsString(value(u"Name"));
  row.RSK201()->SetAsBoolean(true);
  row.Name()->SetAsString(value(u"Name"));
  row.Address1()->SetAsString(value(u"Address"));
  row.ZipCode()->SetAsString(value(u"Zipcode"));
  // Country and industry code keep their values when the register has none, unlike the address and
  // post code above, which are overwritten even with empty text.
  if (!value(u"Citizenship").empty()) row.CountryCode()->SetAsString(value(u"Citizenship"));
  if (!value(u"ISATNumber").empty()) row.AtvgrCode()->SetAsString(value(u"ISATNumber"));
}

void TTableGeReference::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  GeReferenceObject& row = *Obj();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const String number = row.Number()->GetAsString();
  const String ssNumber = row.SSNumber()->GetAsString();
  const bool paySlip = row.RSK201()->GetAsBoolean();
  // The identification checks of steps 1 to 4; a failure skips the rest of them.
  if (State() == dsInsert && company != nullptr && company->ReferenceExists(number, false)) {
    // Tested on insert only: an edited row would find itself in the register.
    messages.Fail(u"Tilvísun er nú þegar til í tilvísunarskrá.", 3011255, row.Number());
  } else if (State() == dsInsert && number.empty()) {
    messages.Fail(u"Slá þarf inn tilvísun.", 3040587, row.Number());
  } else if (paySlip && !IsValidId(ssNumber)) {
    messages.Fail(
        u"Kennitalan: %s er ekki lögleg. Hún þarf að vera lögleg ef tilvísun er af gerðinni launamiði.",
        {ssNumber}, 3040423, row.SSNumber());
  } else if (!ssNumber.empty() && !IsValidId(ssNumber)) {
    // Other kinds of reference may leave SSNumber empty, but a number that is given must be valid.
    messages.Fail(u"Kennitalan: %s er ekki lögleg.", {ssNumber}, 3040424, row.SSNumber());
  }
  const String country = row.CountryCode()->GetAsString();
  if (company != nullptr && !country.empty() && !company->CountryExists(country, false)) {
    messages.Fail(u"Landið %s er ekki til.", {country}, 3040163, row.CountryCode());
  }
  const String zipCode = row.ZipCode()->GetAsString();
  // An empty post code passes here, and other kinds of reference are not checked.
  if (company != nullptr && paySlip && !zipCode.empty() &&
      !company->PostCodeExists(zipCode, false)) {
    messages.Fail(
        u"Póstnúmerið %s er ekki til. Það þarf að vera löglegt ef tilvísun er af gerðinni launamiði.",
        {zipCode}, 3040164, row.ZipCode());
  }
  // Failures are gathered up to here, so a bad SSNumber and an unknown country are reported
  // together.
  messages.RaiseIfAny();
}

}  // namespace brennic
