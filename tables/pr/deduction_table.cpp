/*
 * Fills in and checks one deduction row. A change of employee copies his name and one of his two
 * bank accounts into the row, and a change of pay code copies its description. Validation collects
 * the failures of the checks made here and raises them together at the end. Employees, pay codes
 * and banks are looked up through the company database that DefaultDatabase gives for this table,
 * and the stored row through a separate table object.
 */
#include "tables/pr/deduction_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The view set on the Employee field; PaymentCode and BankCode take a table id as theirs.
constexpr int32_t kViewEmployeesForDeductions = 10250;
constexpr int32_t kDeductionsById = 0;

// Where a deduction's money goes: the employee's first account, or his second one.
struct TDeductionAccountFields {
  // Field names in the employee table, not in the deduction. Both constants below fill them by
  // position, and since the types are all alike, two swapped names would still compile.
  const char16_t* bankCode;
  const char16_t* accGroup;
  const char16_t* account;
  const char16_t* ownerId;
  const char16_t* iban;
};
constexpr TDeductionAccountFields kFirstDeductionAccount = {
    u"BankCode", u"BankAccGroup", u"BankAccount", u"BankAccOwnerSSnumer", u"Bank1IBANNumber"};
constexpr TDeductionAccountFields kFishingPrepayAccount = {
    u"Bank2Code", u"Bank2AccGroup", u"Bank2Account", u"Bank2AccOwnerSSnumer", u"Bank2IBANNumber"};

}  // namespace

TTablePrDeduction::TTablePrDeduction() : TBoundTable(u"COMPANY", IDTABLEPRDEDUCTION) {}

void TTablePrDeduction::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
  Obj()->Employee()->Viewid = kViewEmployeesForDeductions;
  Obj()->PaymentCode()->Viewid = IDTABLEPRGENERALPAYMENTCODES;
  Obj()->BankCode()->Viewid = IDTABLEBANKS;
  HideField(Obj()->NotUsed_BatchNumber());
}

void TTablePrDeduction::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field == Obj()->Employee()) {
    // Runs on a change of the employee only, so account fields edited afterwards stay until the
    // employee changes again.
    TakeEmployeeAccount();
  } else if (&field == Obj()->PaymentCode()) {
    Obj()->PaymentCodeDescription()->SetAsString(
        DefaultDatabase(*this).PrGeneralPaymentCodeDescription(field.GetAsString()));
  }
}

void TTablePrDeduction::TakeEmployeeAccount() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = Obj()->Employee()->GetAsString();
  // An unknown number leaves the row as it was; Validate reports it later. The reads below do no
  // search of their own: they rely on this call having put the shared employee table on his row.
  if (!company.GeEmployeeExists(number, false)) return;
  PRDeductionObject& row = *Obj();
  row.EmployeeName()->SetAsString(company.EmployeeName(number));
  TvqTable& employee = tables::GeEmployeeTable(company);
  auto value = [&employee](const char16_t* name) {
    return employee.vqFieldByName(name)->GetAsString();
  };
  // One flag on the employee picks the whole set of names, so bank, ledger, account, owner and
  // IBAN come from the same account.
  const TDeductionAccountFields& from =
      employee.vqFieldByName(u"UseBank2ForFishingPrepay")->GetAsBoolean() ? kFishingPrepayAccount
                                                                          : kFirstDeductionAccount;
  row.BankCode()->SetAsString(value(from.bankCode));
  row.BankAccGroup()->SetAsString(value(from.accGroup));
  row.BankAccount()->SetAsString(value(from.account));
  row.SSNumber()->SetAsString(value(from.ownerId));
  row.BankIBANNumber()->SetAsString(value(from.iban));
  const String ownId = value(u"SSNumber");
  // An account without an owner id is taken to be the employee's own. Reference gets his own id in
  // either case, even when someone else owns the account.
  if (row.SSNumber()->GetAsString().empty()) row.SSNumber()->SetAsString(ownId);
  row.Reference()->SetAsString(ownId);
}

bool TTablePrDeduction::DateIsNew() {
  if (State() == dsInsert) return true;
  auto stored = DefaultDatabase(*this).Factory<TTablePrDeduction>();
  stored->SetIndexNumber(kDeductionsById);
  // A row no longer stored under its RecordId counts as having a new date.
  if (!stored->Findkey({Variant::Integer(Obj()->RecordId()->GetAsInteger())})) return true;
  return stored->Obj()->Date()->GetAsInteger() != Obj()->Date()->GetAsInteger();
}

void TTablePrDeduction::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PRDeductionObject& row = *Obj();
  TValidationMessages messages(*this);
  const String employee = row.Employee()->GetAsString();
  if (employee.empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út launþega", 3029859, row.Employee());
  } else if (!company.GeEmployeeExists(employee, false)) {
    messages.Fail(u"Launþeginn %s er ekki til", {FormatArg(employee)}, 3029860, row.Employee());
  }
  const String payCode = row.PaymentCode()->GetAsString();
  if (payCode.empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út launalið", 3029861, row.PaymentCode());
  } else if (!company.PrGeneralPaymentCodeExists(payCode, false)) {
    messages.Fail(u"Launaliðurinn %s er ekki til", {FormatArg(payCode)}, 3029862,
                  row.PaymentCode());
  }
  const uint32_t date = static_cast<uint32_t>(row.Date()->GetAsInteger());
  if (date == 0) {
    // Today itself passes, as only an earlier date fails. DateIsNew runs just for past dates,
    // which spares the look-up otherwise. Example: a row stored for 3 May can have its amount
    // changed on 10 May, but moving it to 4 May that day is refused.
    messages.Fail(u"Nauðsynlegt að fylla út dagsetningu", 3029944, row.Date());
  } else if (date < UtcTodayRec() && DateIsNew()) {
    messages.Fail(u"Dagsetningin %s er í fortíðinni", {FormatArg(FromAnsi(DateRecToStr(date)))},
                  3029945, row.Date());
  }
  if (row.Amount()->GetAsFloat() <= 0) {
    messages.Fail(u"Upphæð er ekki lögleg", 3029946, row.Amount());
  }
  const String bank = row.BankCode()->GetAsString();
  if (bank.empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út bankanúmer", 3029863, row.BankCode());
  } else if (!company.BankExists(bank, false)) {
    messages.Fail(u"Bankinn %s er ekki til", {FormatArg(bank)}, 3029864, row.BankCode());
  }
  const struct {
    TvqField* field;
    const char16_t* text;
    int32_t id;
  } required[] = {{row.BankAccGroup(), u"Nauðsynlegt að fylla út höfuðbók", 3029865},
                  {row.BankAccount(), u"Nauðsynlegt að fylla út bankareikning", 3029866},
                  {row.SSNumber(), u"Nauðsynlegt að fylla út kennitölu", 3029867}};
  // These need only be filled in; their content is not checked here.
  for (const auto& check : required) {
    if (check.field->GetAsString().empty()) messages.Fail(check.text, check.id, check.field);
  }
  // Nothing is raised by the checks above, so the user sees the failures of several fields at
  // once.
  messages.RaiseIfAny();
}

}  // namespace brennic
