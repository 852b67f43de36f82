#include "tables/do/do_supporter_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "foundation/token_texts.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: views, control numbers and strings, and sizes.
constexpr int32_t kViewCountries = 12033;
constexpr int32_t kViewTitles = 12096;
constexpr int32_t kViewGroups = 11030;
constexpr int32_t kViewURL = 1030;
constexpr int32_t kViewEmail = 1031;
constexpr int32_t kAutoSupporterNumbering = 104;
constexpr int32_t kCurrentSupporterNumber = 55;
constexpr size_t kIdNumberLength = 12;
constexpr int32_t kNameSize = 51;
constexpr int32_t kGenderUnknown = 3;
constexpr char16_t kAgeFormat[] = u"#0. ;#0.-";

int YearsSince(const TvqField& date) { return AgeInYears(DateRecToDate(date.GetAsDate())); }

}  // namespace

TTableDoSupporter::TTableDoSupporter()
    : TBoundTable(u"DOSUPPRT.DAT", u"COMPANY", IDTABLEDOSUPPORTERS) {
  SetBoolProp(tbpDoNotCalcFields, false);
}

void TTableDoSupporter::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Name", FormatCatalogMessage(u"Name", {}, 3024970), ftString, kNameSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"Age", FormatCatalogMessage(u"Age", {}, 3029811), ftInteger, 4, nullptr, false,
                 0, 0);
  AddLookupField(u"MembershipAge", FormatCatalogMessage(u"Membership Age", {}, 3029812),
                 ftInteger, 4, nullptr, false, 0, 0);
}

void TTableDoSupporter::DoCreateFields() {
  TBoundTable::DoCreateFields();
  DoSupporterObject* obj = Obj();
  obj->IdNumber()->StringRJust = true;
  obj->IdNumber()->Viewid = IDTABLEDOSUPPORTERS;
  obj->CountryCode()->Viewid = kViewCountries;
  obj->Title()->Viewid = kViewTitles;
  obj->Group()->Viewid = kViewGroups;
  obj->URL()->Viewid = kViewURL;
  obj->Email()->Viewid = kViewEmail;
  fName = vqFieldByName(u"Name", true);
  fAge = vqFieldByName(u"Age", true);
  fMembershipAge = vqFieldByName(u"MembershipAge", true);
  fAge->DisplayFormat = kAgeFormat;
  fMembershipAge->DisplayFormat = kAgeFormat;
}

String TTableDoSupporter::ComposedName() const {
  const DoSupporterObject* obj = Obj();
  String line;
  ComposeAddressLine(String(), obj->FirstName()->GetAsString(), obj->MiddleName()->GetAsString(),
                     line, 1, obj->SurName()->GetAsString());
  return line;
}

void TTableDoSupporter::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fName->Active()) fName->SetAsString(ComposedName());
  if (fAge->Active()) fAge->SetAsInteger(YearsSince(*Obj()->BirthDate()));
  if (fMembershipAge->Active()) fMembershipAge->SetAsInteger(YearsSince(*Obj()->JoiningDate()));
}

void TTableDoSupporter::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  DoSupporterObject* obj = Obj();
  if (company.GetGeCtrlNumber(kAutoSupporterNumbering) != 0) {
    // Drawn and written back under the counter row's lock, so that two processes adding
    // supporters at once get different numbers.
    obj->IdNumber()->SetAsString(
        company.GetNextGeCtrlString(kCurrentSupporterNumber, kIdNumberLength));
  }
  obj->IsActive()->SetAsBoolean(true);
  obj->Gender()->SetAsInteger(kGenderUnknown);
  if (company.SystemCountry() == _scEngland) obj->CountryCode()->SetAsString(u"GB");
}

void TTableDoSupporter::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  DoSupporterObject* obj = Obj();
  const String idNumber = TrimChar(obj->IdNumber()->GetAsString(), u' ');
  if (idNumber.size() > kIdNumberLength) {
    messages.Fail(u"Id number cannot be longer that 12 characters.", 3016561, obj->IdNumber());
    messages.RaiseIfAny();
    return;
  }
  if (idNumber.empty()) {
    messages.Fail(u"Please enter Id number.", 3013393, obj->IdNumber());
    messages.RaiseIfAny();
    return;
  }
  const String zipCode = obj->ZipCode()->GetAsString();
  if (!zipCode.empty()) {
    const TvqSupportedCountries country = company.SystemCountry();
    const bool leadingOnly = country == _scEngland || country == _scSweden;
    obj->ZipCode()->SetAsString(
        UpperCase(leadingOnly ? TrimLeftChar(zipCode, u' ') : TrimChar(zipCode, u' ')));
  }
  if (!fSkipCheck) {
    ValidateRegisters(company, messages);
    if (warningMessage != nullptr) AddAddressWarnings(*warningMessage);
  }
  messages.RaiseIfAny();
}

void TTableDoSupporter::ValidateRegisters(TvqDefaultDatabase& company,
                                          TValidationMessages& messages) {
  DoSupporterObject* obj = Obj();
  if (State() == dsInsert && company.DoSupporterExists(obj->IdNumber()->GetAsString(), false)) {
    messages.Fail(u"Supporter with same Id number already exists.", 3015736, obj->IdNumber());
  }
  const String title = obj->Title()->GetAsString();
  if (!title.empty() && !company.TitleExists(title, false)) {
    messages.Fail(u"Title registered does not exist in Title table", 3013394, obj->Title());
  }
  if (obj->SurName()->GetAsString().empty()) {
    messages.Fail(u"Surname is missing", 3015737, obj->SurName());
  }
  const String country = obj->CountryCode()->GetAsString();
  if (!country.empty() && !company.CountryExists(country, false)) {
    messages.Fail(u"Country registered does not exist in Country table", 3013395,
                  obj->CountryCode());
  }
}

void TTableDoSupporter::AddAddressWarnings(StringList& warnings) {
  DoSupporterObject* obj = Obj();
  if (obj->FirstName()->GetAsString().empty()) {
    warnings.Add(FormatCatalogMessage(u"Please note that firstname is blank.", {}, 3016858));
  }
  const bool noAddress = obj->Address1()->GetAsString().empty() &&
                         obj->Address2()->GetAsString().empty() &&
                         obj->Address3()->GetAsString().empty() &&
                         obj->Address4()->GetAsString().empty();
  const bool noZipCode = obj->ZipCode()->GetAsString().empty();
  if (noAddress) {
    warnings.Add(FormatCatalogMessage(u"Please note that address fields are not filled in", {},
                                      3015739));
    if (noZipCode) {
      warnings.Add(FormatCatalogMessage(u" and post code as well.", {}, 3015740));
    }
  } else if (noZipCode) {
    warnings.Add(
        FormatCatalogMessage(u"Please note that post code field is not filled in.", {}, 3015741));
  }
}

}  // namespace brennic
