/*
 * Makes the employee lookup writable and adds what editing needs: defaults, tidied codes, data
 * from the national registry and a memo stored apart from the employee row. The memo passes
 * through the calculated field MemoText, which is filled when a row's lookup fields are loaded and
 * written back by InternalPost if it was modified. DoFieldChange reacts to edits and sets fields
 * itself, so it can be entered again while it is still running.
 */
#include "tables/ge/employee_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// An identification number whose first two digits are above this is a legal entity's.
constexpr char16_t kHighestPersonDay[] = u"31";
// PERSISTENT: where the employee's memo is kept, and its size as the table defines it.
constexpr int32_t kMemoMiscId = 100;
// This id and kMemoMiscId locate the memo within the record. DoLookupFields and InternalPost must
// pass the same pair, or a saved memo is not read back.
constexpr int32_t kMemoPageId = 100;
constexpr int32_t kMemoAction = 1;
constexpr int32_t kMemoTextSize = 2001;

constexpr const char16_t* kSalaryFields[] = {
    u"SalaryCode",        u"Contract",          u"WageGroup",
    u"WageStep",          u"EducationISCED",    u"EducationForJobISCED",
    u"BankCode",          u"BankAccount",       u"BankAccGroup",
    u"BankAccOwnerSSnumer", u"BankAccOwnerName", u"LeavePercent",
    u"LeaveCode",         u"LeaveBankCode",     u"LeaveBankAccount",
    u"LeaveBankAccGroup", u"UseBank2ForFishingPrepay", u"Bank2Code",
    u"Bank2AccGroup",     u"Bank2Account",      u"Bank2AccOwnerSSnumer",
    u"Bank2AccOwnerName",
};

// This is a text comparison, which orders two digits as numbers do: a number starting with 41 is a
// legal entity's, one starting with 31 is still a person's. An empty number sorts below both and
// counts as a person's.
bool IsLegalEntity(const String& idNumber) { return idNumber.substr(0, 2) > kHighestPersonDay; }

}  // namespace

// Runs after the lookup's constructor and so overrides its read-only mode and its switch against
// calculated fields, which MemoText needs.
TTableGeEmpl::TTableGeEmpl() {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGeEmpl::DoCreateCalcFields() {
  TTableGeEmplLookup::DoCreateCalcFields();
  AddLookupField(u"MemoText", FormatCatalogMessage(u"Minnispunktur", {}, 3039737), ftString,
                 kMemoTextSize, nullptr, false, 0, 0);
}

void TTableGeEmpl::DoCreateFields() {
  TTableGeEmplLookup::DoCreateFields();
  fMemoText = vqFieldByName(u"MemoText", true);
  fMemoText->RecordModifiedOnChange = true;
  fMemoText->SetActive(true);
}

void TTableGeEmpl::DoOnNewRecord() {
  TTableGeEmplLookup::DoOnNewRecord();
  // Set after the base call, so that nothing the base puts into a new row can replace it.
  Obj()->PaymentMode()->SetAsInteger(ge::kPaidIntoBank);
}

void TTableGeEmpl::DoLookupFields() {
  TTableGeEmplLookup::DoLookupFields();
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (fMemoText == nullptr || !fMemoText->Active() || company == nullptr) return;
  fMemoText->SetAsString(
      company->GetGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoMiscId, kMemoPageId));
  // Loading is not an edit. With the flag cleared, InternalPost writes the memo only if it is
  // changed after this point.
  fMemoText->SetModified(false);
}

void TTableGeEmpl::InternalPost() {
  // The flag is read before the post for the same reason as the text: DoLookupFields clears it
  // when it refills the field.
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  TTableGeEmplLookup::InternalPost();
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  // Reached only if the row was posted without an exception, so a failed post leaves the stored
  // memo alone. The test is on the flag and not on the text, so a memo the user has emptied is
  // passed on as empty text.
  if (memoChanged && company != nullptr) {
    company->InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoMiscId, kMemoPageId,
                                memo, kMemoAction, Database());
  }
}

// NationNumberExists leaves the registry table on the person found, and the values are read from
// there. When it returns false the employee row has not been touched.
bool TTableGeEmpl::TakeFromNationalRegistry(const String& number) {
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr || !company->NationNumberExists(number, false)) return false;
  TvqTable& nation = tables::NationTable(*company);
  auto text = [&nation](const char16_t* name) { return nation.vqFieldByName(name)->GetAsString(); };
  // The values are copied out before the row is changed, because the spouse lookup below moves the
  // same registry table to another person.
  const String name = text(u"Name"), address = text(u"Address"), zipCode = text(u"Zipcode");
  const String idNumber = text(u"PersIdNumber"), spouse = text(u"SpousePersIdNumber");
  const int32_t gender = nation.vqFieldByName(u"Gender")->GetAsInteger();
  GeEmployeeObject& row = *Obj();
  row.Name()->SetAsString(name);
  row.Gender()->SetAsInteger(gender);
  row.Address1()->SetAsString(address);
  row.ZipCode()->SetAsString(zipCode);
  row.SSNumber()->SetAsString(idNumber);
  // After this lookup the registry table stands on the spouse, so Name is now the spouse's. A
  // blank or unknown spouse number leaves SpouseName as it was, and the method still returns true.
  if (!Trim(spouse).empty() && company->NationNumberExists(spouse, false)) {
    row.SpouseName()->SetAsString(nation.vqFieldByName(u"Name")->GetAsString());
  }
  return true;
}

void TTableGeEmpl::DoFieldChange(TvqField& field) {
  TTableGeEmplLookup::DoFieldChange(field);
  GeEmployeeObject& row = *Obj();
  const String value = field.GetAsString();
  // A value set here changes the field again: only a different one is set.
  auto keep = [&field, &value](const String& kept) {
    if (kept != value) field.SetAsString(kept);
  };
  // Names the field that the legal entity test at the end looks at. It differs from the field that
  // was edited when the registry has supplied the identification number.
  const TvqField* changed = &field;
  if (&field == row.ZipCode() && !value.empty()) {
    // Trims the ends and keeps inner spaces: " ab 1 " becomes "AB 1". The country codes below lose
    // inner spaces too.
    keep(UpperCase(Trim(value)));
  } else if ((&field == row.CountryCode() || &field == row.Nationality()) && !value.empty()) {
    keep(UpperCase(RemoveChar(value, u' ')));
  } else if (&field == row.Number()) {
    const String number = Trim(value);
    // A number that is itself a valid identification number is copied in any state. The registry
    // is asked only during an insert, so renumbering an existing employee does not overwrite the
    // name and address.
    if (IsValidIdNumber(ToAnsi(number))) row.SSNumber()->SetAsString(number);
    if (State() == dsInsert && TakeFromNationalRegistry(TrimLeftChar(value, u' '))) {
      changed = row.SSNumber();
    }
  } else if (&field == row.DefaultUnion() || &field == row.DefaultPension()) {
    keep(TrimLeftChar(value, u' '));
  }
  // Comes after the registry branch so that a legal entity's number decides over the gender taken
  // from the registry. A person's number leaves Gender as it is.
  if (changed == row.SSNumber() && IsLegalEntity(row.SSNumber()->GetAsString())) {
    row.Gender()->SetAsInteger(ge::kCompanyGender);
  }
}

// Maps the day to its field for both the reader and the writer of the hours. The message id
// differs between the two, so the error tells which of them was given the bad day.
TvqField* TTableGeEmpl::WorkHoursField(int32_t day, int32_t messageId) const {
  GeEmployeeObject& row = *Obj();
  switch (day) {
    case 1: return row.WorkTimeSunday();
    case 2: return row.WorkTimeMonday();
    case 3: return row.WorkTimeThuesday();
    case 4: return row.WorkTimeWednesday();
    case 5: return row.WorkTimeThursday();
    case 6: return row.WorkTimeFriday();
    case 7: return row.WorkTimeSaturday();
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

void TTableGeEmpl::HideSalaryFields() {
  for (const char16_t* name : kSalaryFields) {
    TvqField& field = *vqFieldByName(name);
    // The bit is added to the present state, so the field's other state bits are kept.
    field.SetSystemState(field.SystemState() | SystemStateBit(sfsNOTVisible));
  }
}

}  // namespace brennic
