#include "tables/ge/employee_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the codes of the register.
constexpr int32_t kPaidIntoBank = 2;     // PaymentMode
constexpr int32_t kCompanyGender = 2;    // Gender of a legal entity
constexpr int32_t kOtherGender = 7;
constexpr int32_t kHighestStatus = 2;    // 0 active, 1 inactive, 2 quit
// An identification number whose first two digits are above this is a legal entity's.
constexpr char16_t kHighestPersonDay[] = u"31";

// Coded fields are compared as the unsigned byte they are stored in.
int32_t CodeOf(const TvqField& field) { return field.GetAsInteger() & 0xFF; }

}  // namespace

TTableGeEmpl::TTableGeEmpl() {
  SetTableName(u"GEEMPL.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEEMPLOYEES);
}

void TTableGeEmpl::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableGeEmpl::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  fObj->PaymentMode()->SetAsInteger(kPaidIntoBank);
}

void TTableGeEmpl::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  const String value = field.GetAsString();
  // A value set here changes the field again: only a different one is set.
  auto keep = [&field, &value](const String& kept) {
    if (kept != value) field.SetAsString(kept);
  };
  if (&field == fObj->ZipCode() && !value.empty()) {
    keep(UpperCase(Trim(value)));
  } else if ((&field == fObj->CountryCode() || &field == fObj->Nationality()) && !value.empty()) {
    keep(UpperCase(RemoveChar(value, u' ')));
  } else if (&field == fObj->Number()) {
    const String number = Trim(value);
    if (IsValidIdNumber(ToAnsi(number))) fObj->SSNumber()->SetAsString(number);
  } else if (&field == fObj->DefaultUnion() || &field == fObj->DefaultPension()) {
    keep(TrimLeftChar(value, u' '));
  } else if (&field == fObj->SSNumber() && value.substr(0, 2) > kHighestPersonDay) {
    fObj->Gender()->SetAsInteger(kCompanyGender);
  }
}

TvqField* TTableGeEmpl::WorkHoursField(int32_t day, int32_t messageId) const {
  switch (day) {
    case 1: return fObj->WorkTimeSunday();
    case 2: return fObj->WorkTimeMonday();
    case 3: return fObj->WorkTimeThuesday();
    case 4: return fObj->WorkTimeWednesday();
    case 5: return fObj->WorkTimeThursday();
    case 6: return fObj->WorkTimeFriday();
    case 7: return fObj->WorkTimeSaturday();
    default:
      throw Exception(FormatCatalogMessage(u"Ekki er hægt að sækja vinnu tíma fyrir dag nr. %s",
                                           {FormatArg(IntToStr(day))}, messageId));
  }
}

double TTableGeEmpl::GetWorkHours(int32_t day) const {
  return WorkHoursField(day, 3020263)->GetAsFloat();
}

void TTableGeEmpl::SetWorkHours(int32_t day, double value) {
  WorkHoursField(day, 3020264)->SetAsFloat(value);
}

void TTableGeEmpl::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const String number = fObj->Number()->GetAsString();
  if (number.empty()) messages.Fail(u"Slá verður inn númer.", 3024691, fObj->Number());
  if (State() == dsInsert && !number.empty()) {
    auto others = company.Factory<TTableGeEmpl>();
    others->SetIndexNumber(1);
    if (others->Findkey({Variant::Str(number)})) {
      messages.Fail(u"Starfsmaður með auðkenni %s er þegar til og er með stöðuna %s",
                    {FormatArg(RemoveChar(others->Obj()->Number()->GetAsString(), u' ')),
                     FormatArg(others->Obj()->Status()->GetText(true))},
                    3028088, fObj->Number());
    }
  }
  const String supervisor = fObj->Supervisor()->GetAsString();
  if (!supervisor.empty() && !company.GeEmployeeExists(supervisor, false)) {
    messages.Fail(u"Umsjónarmaður er ekki til í starfsmannaskrá.", 3011185, fObj->Supervisor());
  }
  const String county = fObj->CountyCode()->GetAsString();
  if (!county.empty() && !company.CountyExists(county, false)) {
    messages.Fail(u"Sveitarfélag er ekki til í sveitarfélagaskrá.", 3011186, fObj->CountyCode());
  }
  // A company's gender (2) is the one a legal entity's number gives it; the system's own rule
  // left it out and so refused every such employee.
  const int32_t gender = CodeOf(*fObj->Gender());
  if (gender != 0 && gender != 1 && gender != kCompanyGender && gender != kOtherGender) {
    messages.Fail(u"Kódi kyns er rangur.", 3011187, fObj->Gender());
  }
  const String occupation = fObj->Istarf95()->GetAsString();
  if (!occupation.empty() && !company.Istarf95Exists(occupation, false)) {
    messages.Fail(u"Starfakódi ekki til í starfakódaskrá.", 3011188, fObj->Istarf95());
  }
  if (CodeOf(*fObj->Status()) > kHighestStatus) {
    messages.Fail(u"Kódi stöðu er rangur.", 3011189, fObj->Status());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
