// The checks of an employee row: the register's own codes for every caller, the item codes and
// weekday hours for the projects module, and the payroll settings for the payroll module.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/payroll/pay_table_dates.h"
#include "db/field/field.h"
#include "foundation/id_numbers.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/employee_table.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/iban_check.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the codes of the register and the company settings the checks read.
constexpr int32_t kOtherGender = 7;
constexpr int32_t kHighestStatus = 2;            // 0 active, 1 inactive, 2 quit
constexpr int32_t kActive = 0;
constexpr int32_t kHighestPaymentFrequency = 4;  // monthly .. irregular
constexpr int32_t kHighestLeaveCode = 8;
constexpr int32_t kStockItem = 0;                // ItemClass
constexpr double kMostDailyHours = 24;
constexpr int32_t kCtrlDim1 = 2;                 // "GE-DIM1"
constexpr int32_t kCtrlDim2 = 3;
constexpr int32_t kCtrlDim3 = 4;
constexpr int32_t kCtrlPrCalculation = 36;       // "PR-CALCULATION"
constexpr int32_t kPrCalculationRestricted = 2;

// Coded fields are compared as the unsigned byte they are stored in.
int32_t CodeOf(const TvqField& field) { return field.GetAsInteger() & 0xFF; }

bool IsSet(const TvqField& field) { return !field.GetAsString().empty(); }

// The same seven fields that the lookup table gives the item view. Each may be empty; a filled one
// is checked by ValidateProjectsModule.
constexpr const char16_t* kItemCodeFields[] = {
    u"ItemCodeForDayTime",   u"ItemCodeForOverTime",  u"ItemCodeForDriveKm",
    u"ItemCodeForDriveTrip", u"ItemCodeForSpecialKm", u"ItemCodeForOffRoadKm",
    u"ItemCodeForDayPay",
};

// Saturday and Sunday are left out, as the system has always done.
constexpr const char16_t* kWeekdayHourFields[] = {u"WorkTimeMonday", u"WorkTimeThuesday",
                                                  u"WorkTimeWednesday", u"WorkTimeThursday",
                                                  u"WorkTimeFriday"};

// Keeps a message's text and its catalogue id together, so that a shared check can be handed the
// wording that fits its caller.
struct CatalogText {
  const char16_t* text;
  int32_t id;
};

// One text for each kind of IbanFailure, which lets CheckIban serve three different accounts. The
// constants below are filled by position, so the order of these members must match the order of
// their texts.
struct IbanTexts {
  CatalogText country, checkDigits, length, checksum;
};

constexpr IbanTexts kBank1Iban{{u"Land %s í IBAN-númeri finnst ekki", 3054623},
                               {u"Vartala er óleyfileg %s í IBAN-númeri", 3054624},
                               {u"IBAN-númer %s er ekki af réttri lengd", 3054625},
                               {u"IBAN-númer %s stenst ekki vartöluprófun", 3054626}};
constexpr IbanTexts kBank2Iban{{u"Land %s í IBAN-númeri 2 finnst ekki", 3054627},
                               {u"Vartala er óleyfileg %s í IBAN-númeri", 3054628},
                               {u"IBAN-númer 2 %s er ekki af réttri lengd", 3054629},
                               {u"IBAN-númer 2 %s stenst ekki vartöluprófun", 3054630}};
constexpr IbanTexts kLeaveIban{
    {u"Land %s í IBAN-númeri orlofsreiknings finnst ekki", 3054631},
    {u"Vartala er óleyfileg %s í IBAN-númeri", 3054632},
    {u"IBAN-númer orlofsreiknings %s er ekki af réttri lengd", 3054633},
    {u"IBAN-númer orlofsreiknings %s stenst ekki vartöluprófun", 3054634}};

// IbanFailures returns a list and each entry becomes its own message, so one number can be
// reported for several reasons. The country message quotes the first two characters and the check
// digit message the next two: for a number starting "IS14" these are "IS" and "14". The other two
// quote the whole number.
void CheckIban(TvqField& field, const IbanTexts& texts, TValidationMessages& messages) {
  const String iban = field.GetAsString();
  for (IbanFailure failure : IbanFailures(iban)) {
    switch (failure) {
      case IbanFailure::kCountry:
        messages.Fail(texts.country.text, {FormatArg(iban.substr(0, 2))}, texts.country.id,
                      &field);
        break;
      case IbanFailure::kCheckDigits:
        messages.Fail(texts.checkDigits.text, {FormatArg(iban.substr(2, 2))},
                      texts.checkDigits.id, &field);
        break;
      case IbanFailure::kLength:
        messages.Fail(texts.length.text, {FormatArg(iban)}, texts.length.id, &field);
        break;
      case IbanFailure::kChecksum:
        messages.Fail(texts.checksum.text, {FormatArg(iban)}, texts.checksum.id, &field);
        break;
    }
  }
}

// A dimension that is switched on and set must exist and be open for booking; found positions
// its table on the row.
void CheckDimension(TvqField& field, bool found, TvqTable& dimensions, const CatalogText& missing,
                    const CatalogText& closed, TValidationMessages& messages) {
  // The table's position means something only when the lookup succeeded, so Closed is not read for
  // a missing dimension; it would be that of some other row.
  if (!found) {
    messages.Fail(missing.text, missing.id, &field);
  } else if (dimensions.vqFieldByName(u"Closed")->GetAsBoolean()) {
    messages.Fail(closed.text, closed.id, &field);
  }
}

}  // namespace

// Failures are collected in messages and raised together by RaiseIfAny, which must therefore stay
// last. A failed check does not stop the ones after it, so no check may assume that an earlier one
// passed.
void TTableGeEmpl::Validate(StringList* warningMessage) {
  TTableGeEmplLookup::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GeEmployeeObject& row = *Obj();
  TValidationMessages messages(*this);
  const String number = row.Number()->GetAsString();
  if (number.empty()) messages.Fail(u"Slá verður inn númer.", 3024691, row.Number());
  // Done for inserts only, as an existing employee would find its own row. The search uses a
  // separate lookup table because Findkey on this one would move it away from the row being
  // inserted.
  if (State() == dsInsert && !number.empty()) {
    auto others = company.Factory<TTableGeEmplLookup>();
    others->SetIndexNumber(1);
    if (others->Findkey({Variant::Str(number)})) {
      // The message quotes the number and status of the row that was found, with the spaces that
      // justify the number removed.
      messages.Fail(u"Starfsmaður með auðkenni %s er þegar til og er með stöðuna %s",
                    {FormatArg(RemoveChar(others->Obj()->Number()->GetAsString(), u' ')),
                     FormatArg(others->Obj()->Status()->GetText(true))},
                    3028088, row.Number());
    }
  }
  const String supervisor = row.Supervisor()->GetAsString();
  // The pattern for optional codes, used for county and occupation as well: empty passes, anything
  // else must exist.
  if (!supervisor.empty() && !company.GeEmployeeExists(supervisor, false)) {
    messages.Fail(u"Umsjónarmaður er ekki til í starfsmannaskrá.", 3011185, row.Supervisor());
  }
  const String county = row.CountyCode()->GetAsString();
  if (!county.empty() && !company.CountyExists(county, false)) {
    messages.Fail(u"Sveitarfélag er ekki til í sveitarfélagaskrá.", 3011186, row.CountyCode());
  }
  // A company's gender (2) is the one a legal entity's number gives it; the system's own rule
  // left it out and so refused every such employee.
  const int32_t gender = CodeOf(*row.Gender());
  if (gender != 0 && gender != 1 && gender != ge::kCompanyGender && gender != kOtherGender) {
    messages.Fail(u"Kódi kyns er rangur.", 3011187, row.Gender());
  }
  const String occupation = row.Istarf95()->GetAsString();
  if (!occupation.empty() && !company.Istarf95Exists(occupation, false)) {
    messages.Fail(u"Starfakódi ekki til í starfakódaskrá.", 3011188, row.Istarf95());
  }
  // CodeOf cannot return a negative number, so an upper limit is enough: a stored -1 is read as
  // 255 and refused, just as 3 is.
  if (CodeOf(*row.Status()) > kHighestStatus) {
    messages.Fail(u"Kódi stöðu er rangur.", 3011189, row.Status());
  }
  // fModule holds a single id, so at most one of these two blocks runs. With its default of 0, the
  // row gets just the checks above.
  if (fModule == kModuleProjects) ValidateProjectsModule(company, messages);
  if (fModule == kModulePayroll) ValidatePayrollModule(company, messages);
  messages.RaiseIfAny();
}

void TTableGeEmpl::ValidateProjectsModule(TvqDefaultDatabase& company,
                                          TValidationMessages& messages) {
  for (const char16_t* name : kItemCodeFields) {
    TvqField& field = *vqFieldByName(name);
    const String code = field.GetAsString();
    if (code.empty()) continue;
    // Shared by the three messages below, which all take the item code first and the field's label
    // second.
    const FormatArgs args{FormatArg(field.GetText(true)), FormatArg(field.DisplayLabel())};
    if (!company.ItemExists(code, false)) {
      messages.Fail(u"Vörunúmer \"%s\" fyrir \"%s\" er ekki til.", args, 3024622, &field);
      // Goes on to the next field, because the items table is not on a matching row and the flags
      // read below would describe another item.
      continue;
    }
    // ItemExists has left this table on the item it found. The flags must be read before another
    // item is looked up.
    TvqTable& items = tables::InItemsTable(company);
    // An inactive item is reported as inactive even if it is a stock item too, so a field gets one
    // message at most.
    if (items.vqFieldByName(u"Inactive")->GetAsBoolean()) {
      messages.Fail(u"Vörunúmer \"%s\" fyrir \"%s\" er óvirkt.", args, 3024623, &field);
    } else if (CodeOf(*items.vqFieldByName(u"ItemClass")) == kStockItem) {
      messages.Fail(u"Vörunúmer \"%s\" fyrir \"%s\" er lagervara, en slíkt er ekki leyfilegt.",
                    args, 3024624, &field);
    }
  }
  for (const char16_t* name : kWeekdayHourFields) {
    TvqField& field = *vqFieldByName(name);
    // The limit itself is allowed: 24 passes and 24.5 is refused. Each day is judged alone; no
    // weekly total is formed.
    if (field.GetAsFloat() > kMostDailyHours) {
      messages.Fail(u"Vinnuskylda \"%s\" yfir 24 klst.", {FormatArg(field.DisplayLabel())},
                    3024625, &field);
    }
  }
}

void TTableGeEmpl::ValidatePayrollModule(TvqDefaultDatabase& company,
                                         TValidationMessages& messages) {
  GeEmployeeObject& row = *Obj();
  const String idNumber = row.SSNumber()->GetAsString();
  // A number that is filled in must pass the check in any country, while an empty one is refused
  // only where the locale is Iceland.
  if (!idNumber.empty() && !IsValidIdNumber(ToAnsi(idNumber))) {
    messages.Fail(u"Kennitala stenst ekki vartölupróf", 3025422, row.SSNumber());
  } else if (idNumber.empty() && TheLocaleManager.CountryIsIceland(String())) {
    messages.Fail(u"Kennitölu má ekki vanta.", 3011210, row.SSNumber());
  }
  // A setting of 0 means the dimension is switched off, and then even a filled field is left
  // unchecked. Of the three dimensions this is the one that must be filled when switched on.
  if (company.GetGeCtrlNumber(kCtrlDim1) != 0) {
    const String dim1 = row.Dim1()->GetAsString();
    if (dim1.empty()) messages.Fail(u"Deild verður að slá inn.", 3011211, row.Dim1());
    // Dim1Exists and the table are passed together, but Closed is read inside CheckDimension, by
    // which time the lookup has positioned the table.
    CheckDimension(*row.Dim1(), company.Dim1Exists(dim1, false), tables::GEDim1Table(company),
                   {u"Innslegin deild er ekki til.", 3011212},
                   {u"Innslegin deild er lokuð fyrir bókun.", 3011213}, messages);
  }
  // Unlike the first dimension, this one and the third may stay empty while switched on; IsSet
  // keeps an empty value from being looked up and reported as missing.
  if (company.GetGeCtrlNumber(kCtrlDim2) != 0 && IsSet(*row.Dim2())) {
    CheckDimension(*row.Dim2(), company.Dim2Exists(row.Dim2()->GetAsString(), false),
                   tables::GEDim2Table(company), {u"Innslegið verkefni er ekki til.", 3049379},
                   {u"Innslegin verkefni er lokað fyrir bókun.", 3049380}, messages);
  }
  if (company.GetGeCtrlNumber(kCtrlDim3) != 0 && IsSet(*row.Dim3())) {
    CheckDimension(*row.Dim3(), company.Dim3Exists(row.Dim3()->GetAsString(), false),
                   tables::GEDim3Table(company), {u"Innslegið viðfangsefni er ekki til.", 3049381},
                   {u"Innslegin viðfangsefni er lokað fyrir bókun.", 3049382}, messages);
  }
  TvqField& ruleId = *row.CalcRuleId();
  if (IsSet(ruleId)) {
    TvqTable& rules = tables::GeRuleHeadTable(company);
    // The index is chosen before Findkey, since the key value is matched against the current
    // index.
    rules.SetIndexNumber(1);
    if (!rules.Findkey({Variant::Str(ruleId.GetAsString())})) {
      // FormatNotExistsMessage has already built the whole text from the label and the value, so
      // it goes to FailFormatted, which takes no catalogue id.
      messages.FailFormatted(FormatNotExistsMessage(ruleId.DisplayLabel(), ruleId.GetAsString()),
                             &ruleId);
    }
  }
  TvqField& salaryCode = *row.SalaryCode();
  if (IsSet(salaryCode)) {
    // A successful lookup also positions the pay table heads, so the flags below are those of the
    // table the employee names.
    if (company.PrPayTableHeadExists(salaryCode.GetAsString(), kNoDateLimit, false)) {
      TvqTable& heads = tables::PrPayTableHeadTable(company);
      if (heads.vqFieldByName(u"IsTitle")->GetAsBoolean()) {
        messages.Fail(u"Innslegin launatafla er af gerðinni fyrirsögn.", 3048024, &salaryCode);
      } else if (heads.vqFieldByName(u"InUse")->GetAsBoolean()) {
        messages.FailFormatted(u"Athugið að valin launatafla er lokuð", &salaryCode);
      }
    } else {
      messages.Fail(u"Innslegin launatafla er ekki til.", 3011214, &salaryCode);
    }
  }
  if (CodeOf(*row.PaymentFrequency()) > kHighestPaymentFrequency) {
    messages.Fail(u"Kódi fyrir útborgunartíðni er rangur.", 3011215, row.PaymentFrequency());
  }
  // The bank mode doubles as the highest valid payment mode. Adding a mode above it means changing
  // this limit, and not the constant, which other code compares with for equality.
  if (CodeOf(*row.PaymentMode()) > ge::kPaidIntoBank) {
    messages.Fail(u"Kódi fyrir útborgunarmáta er rangur.", 3011216, row.PaymentMode());
  }
  ValidatePayrollPayment(company, messages);
  const double leavePercent = row.LeavePercent()->GetAsFloat();
  // Both ends are allowed: 0 and 100 pass, while -1 and 100.5 are refused.
  if (leavePercent < 0 || leavePercent > 100) {
    messages.Fail(u"Orlofsprósenta verður að vera 0 eða hærri.", 3011226, row.LeavePercent());
  }
  // The codes are limited to 0 and 1 only when the company setting is 2. Under any other setting
  // this check accepts whatever the field holds.
  if (company.GetGeCtrlNumber(kCtrlPrCalculation) == kPrCalculationRestricted &&
      CodeOf(*row.PrCalculation()) > 1) {
    messages.Fail(u"Kódi fyrir launatilhögun er rangur.", 3011227, row.PrCalculation());
  }
  const String wageList = row.KaupskraId()->GetAsString();
  // Tied to the same option that shows the field in the lookup table. With the option off the
  // field is hidden, and a value left in it must not block saving, as the user could not see what
  // to correct.
  if (company.PrMultiFishingKaupskrarVisible() && !wageList.empty() &&
      !company.GeGroupsExists(ge::kWageListGroups, wageList)) {
    messages.Fail(u"Kaupskrár auðkennið %s er ekki til", {FormatArg(wageList)}, 3054635,
                  row.KaupskraId());
  }
  const String route = row.LsjLeidSjomanns()->GetAsString();
  // Works as the wage list check does, with its own option and group type. The type must be the
  // one DoCreateFields gives the field, or values picked from its list would be refused here.
  if (company.PrMultiFishermenPercentagesVisible() && !route.empty() &&
      !company.GeGroupsExists(ge::kFishermenPercentageGroups, route)) {
    messages.Fail(u"Lsj. leið \"%s\" er ekki til", {FormatArg(route)}, 3054636,
                  row.LsjLeidSjomanns());
  }
}

// Where the pay and the holiday pay go: the banks named exist, and an active employee paid into
// a bank has a whole account or a valid IBAN for each.
void TTableGeEmpl::ValidatePayrollPayment(TvqDefaultDatabase& company,
                                          TValidationMessages& messages) {
  GeEmployeeObject& row = *Obj();
  // A bank that is named must exist whatever the employee's status or payment mode. Whether one
  // has to be named is decided below.
  if (IsSet(*row.BankCode()) && !company.BankExists(row.BankCode()->GetAsString(), false)) {
    messages.Fail(u"Innsleginn banki er ekki til.", 3011217, row.BankCode());
  }
  const bool active = CodeOf(*row.Status()) == kActive;
  // Employees who are inactive or have quit may keep incomplete account details, and so may those
  // not paid into a bank.
  if (active && CodeOf(*row.PaymentMode()) == ge::kPaidIntoBank) {
    // An IBAN stands in for the three parts of the account, which are required only without one.
    // Each part has its own test, so a user who left out two of them is told of both at once.
    if (!IsSet(*row.Bank1IBANNumber())) {
      if (!IsSet(*row.BankCode())) {
        messages.Fail(u"Launþegi fær laun lögð inn á banka, en vantar að tilgreina banka.",
                      3011218, row.BankCode());
      }
      if (!IsSet(*row.BankAccGroup())) {
        messages.Fail(u"Launþegi fær laun lögð inn á banka, en vantar að tilgreina höfuðbók.",
                      3011219, row.BankAccGroup());
      }
      if (!IsSet(*row.BankAccount())) {
        messages.Fail(
            u"Launþegi fær laun lögð inn á banka, en vantar að tilgreina bankareikning.",
            3011220, row.BankAccount());
      }
    } else {
      CheckIban(*row.Bank1IBANNumber(), kBank1Iban, messages);
    }
    // The second account is optional: without an IBAN nothing is demanded of it, and one that is
    // given must be valid.
    if (IsSet(*row.Bank2IBANNumber())) CheckIban(*row.Bank2IBANNumber(), kBank2Iban, messages);
  }
  const int32_t leaveCode = CodeOf(*row.LeaveCode());
  if (leaveCode > kHighestLeaveCode) {
    messages.Fail(u"Kódi fyrir virkni orlofs er rangur.", 3011221, row.LeaveCode());
  }
  // As with the pay bank, the name is checked even when the leave code sends no money there.
  if (IsSet(*row.LeaveBankCode()) &&
      !company.BankExists(row.LeaveBankCode()->GetAsString(), false)) {
    messages.Fail(u"Innsleginn orlofsbanki er ekki til.", 3011222, row.LeaveBankCode());
  }
  // Codes 1 and 4 pay the holiday pay into a bank.
  if (active && (leaveCode == 1 || leaveCode == 4)) {
    if (!IsSet(*row.LeaveIBANNumber())) {
      if (!IsSet(*row.LeaveBankCode())) {
        messages.Fail(u"Launþegi fær orlof lagt inn á banka, en vantar að tilgreina banka.",
                      3011223, row.LeaveBankCode());
      }
      if (!IsSet(*row.LeaveBankAccGroup())) {
        messages.Fail(u"Launþegi fær orlof lagt inn á banka, en vantar að tilgreina höfuðbók.",
                      3011224, row.LeaveBankAccGroup());
      }
      if (!IsSet(*row.LeaveBankAccount())) {
        messages.Fail(
            u"Launþegi fær orlof lagt inn á banka, en vantar að tilgreina bankareikning.",
            3011225, row.LeaveBankAccount());
      }
    } else {
      // With an IBAN present, the separate account parts are not asked for; the number alone must
      // pass, and its messages name the holiday account where the texts differ.
      CheckIban(*row.LeaveIBANNumber(), kLeaveIban, messages);
    }
  }
}

}  // namespace brennic
