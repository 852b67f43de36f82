/*
 * Sets up five company tables and holds the rules for filling in, checking and deleting their
 * rows. DoCreateFields lets the base create the fields before BindRecordObject sets fObj, which
 * the other methods read. Field changes go to the base first and then copy a name or description
 * from a register. The Validate methods collect their messages and raise them together, after a
 * look-up for another row with the same key. That look-up moves a table shared through the company
 * database, so its row has to be read before the next look-up.
 */
#include "tables/pr/opening_balance_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: key number.
constexpr int32_t kOpeningLinesByHead = 0;
// The smallest difference and amount the balances' checks count.
constexpr double kOpeningBalanceTolerance = 0.0001;

constexpr char16_t kTakenOntoPaySlip[] =
    u"Búið er að uppfæra skráninguna á launaseðil og má því ekki eyða henni.";

void SetUpOpeningEmployee(TvqField& employee) {
  employee.StringRJust = true;
  employee.Viewid = IDTABLEGEEMPLOYEES;
}

// A new employee on the row brings the employee's name.
void TakeEmployeeName(TvqTable& table, TvqField& changed, TvqField& employee, TvqField& name) {
  // The change is recognised by the field's address, not by its name or value, so both arguments
  // must be the table's own field objects.
  if (&changed == &employee) {
    name.SetAsString(DefaultDatabase(table).EmployeeName(employee.GetAsString()));
  }
}

// Signed difference with a margin: 80.5 against 80 gives 0.5 and exceeds, 80.00005 against 80
// stays under 0.0001 and passes, and an amount below its limit gives a negative difference and
// passes too.
bool Exceeds(const TvqField& amount, const TvqField& limit) {
  return amount.GetAsFloat() - limit.GetAsFloat() >= kOpeningBalanceTolerance;
}

// Takes the absolute value, so that -25 asks for its code just as 25 does; 0.00005 counts as zero.
bool NonZero(const TvqField& amount) {
  return std::fabs(amount.GetAsFloat()) >= kOpeningBalanceTolerance;
}

// The row the company's shared table was left on by an Exists look-up is another one.
bool FoundOtherRow(bool found, TvqTable& shared, const TvqField& recordId) {
  // The shared row's RecordId says something only after a successful look-up, so found is tested
  // first. When row 7 is saved again and the look-up finds row 7, the ids agree and the answer is
  // false; a hit on row 3 makes it true.
  return found &&
         shared.vqFieldByName(u"RecordId")->GetAsInteger() != recordId.GetAsInteger();
}

// Only the value 1 blocks the delete. A false answer leaves errorText as it was.
bool TakenOntoPaySlip(const TvqField& lineFlag, int32_t messageId, String& errorText) {
  if (lineFlag.GetAsInteger() != 1) return false;
  errorText = FormatCatalogMessage(kTakenOntoPaySlip, {}, messageId);
  return true;
}

// A blank code with an amount gives both messages: the register has no blank code either.
void CheckRegisterCode(TValidationMessages& messages, TvqField& code, int32_t blankMessage,
                       const char16_t* blankText, bool exists, int32_t unknownMessage,
                       const char16_t* unknownText) {
  if (OnlySpaces(code.GetAsString())) messages.Fail(blankText, blankMessage, &code);
  if (!exists) messages.Fail(unknownText, unknownMessage, &code);
}

}  // namespace

TTablePrOpeningSaldoHead::TTablePrOpeningSaldoHead() {
  SetUpCompanyTable(*this, IDTABLEPROPENINGSALDOHEAD);
}

// The text is the same as ClassName of TTablePrOpeningSaldoLine; the two have to change together.
const TableClassInfo* TTablePrOpeningSaldoHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTablePrOpeningSaldoLine");
}

// The order is fixed: the base creates the fields, BindRecordObject points fObj at them, and only
// then can fObj be dereferenced, as it is null until that call.
void TTablePrOpeningSaldoHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetUpOpeningEmployee(*fObj->Employee());
}

void TTablePrOpeningSaldoHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  TakeEmployeeName(*this, field, *fObj->Employee(), *fObj->Name());
}

void TTablePrOpeningSaldoHead::InternalDelete() {
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    DefaultDatabase(*this).TableDeleteTransactions(&NewTable<TTablePrOpeningSaldoLine>,
                                                   kOpeningLinesByHead,
                                                   {Variant::Integer(recordId)});
    // The qualified call deletes the head itself; a plain InternalDelete() would call this
    // override again without end.
    BaseHeadTable::InternalDelete();
  });
}

TTablePrOpeningSaldoLine::TTablePrOpeningSaldoLine() {
  SetUpCompanyTable(*this, IDTABLEPROPENINGSALDOLINE);
  SetSeqNumberIndexNumber(0);
}

void TTablePrOpeningSaldoLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->GeneralPaymentCode()->Viewid = IDTABLEPRGENERALPAYMENTCODES;
}

void TTablePrOpeningSaldoLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  if (&field == fObj->GeneralPaymentCode()) {
    fObj->Description()->SetAsString(
        DefaultDatabase(*this).PrGeneralPaymentCodeDescription(field.GetAsString()));
  }
}

TTablePrOpeningSaldoTrgjald::TTablePrOpeningSaldoTrgjald() {
  SetUpCompanyTable(*this, IDTABLEPROPENINGSALDOTRGJALD);
}

void TTablePrOpeningSaldoTrgjald::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Year()->Viewid = IDTABLEPRYEAR;
  for (int32_t month = 1; month <= 12; ++month) {
    // Builds a two-digit suffix from tens and units: month 3 gives TryggingagjaldsStofn03 and
    // month 12 gives TryggingagjaldsStofn12.
    const String name = String(u"TryggingagjaldsStofn") +
                        static_cast<char16_t>(u'0' + month / 10) +
                        static_cast<char16_t>(u'0' + month % 10);
    fMonths[month - 1] = vqFieldByName(name);
    // Stopping here keeps a null out of fMonths, which TryggingagjaldsStofn dereferences without a
    // test of its own.
    if (fMonths[month - 1] == nullptr) throw Exception(TableName() + u" has no field " + name);
  }
}

// Month 1 is in slot 0 and month 12 in slot 11. The slots are null until DoCreateFields has filled
// them, so the fields must exist before a call with a month from 1 to 12.
double TTablePrOpeningSaldoTrgjald::TryggingagjaldsStofn(int32_t month) const {
  if (month < 1 || month > 12) return 0;
  return fMonths[month - 1]->GetAsFloat();
}

void TTablePrOpeningSaldoTrgjald::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  TvqField& yearField = *fObj->Year();
  const String year = yearField.GetAsString();
  if (OnlySpaces(year)) messages.Fail(u"Slá verður inn launaár.", 3011448, &yearField);
  if (!company.PrYearExists(year, false)) {
    messages.Fail(u"Launaár er ekki til.", 3011449, &yearField);
  }
  // The arguments are evaluated before FoundOtherRow starts, so the shared table's RecordId is
  // read in there only after the look-up has moved the table.
  if (FoundOtherRow(company.PrOpeningSaldoTrgjaldExists(year),
                    tables::PrOpeningSaldoTrgjaldTable(company), *fObj->RecordId())) {
    messages.Fail(u"Þegar er til færsla fyrir tiltekið launaár", 3045757, &yearField);
  }
  messages.RaiseIfAny();
}

TTablePrOpeningSaldoLeave::TTablePrOpeningSaldoLeave() {
  SetUpCompanyTable(*this, IDTABLEPROPENINGSALDOLEAVE);
}

void TTablePrOpeningSaldoLeave::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetUpOpeningEmployee(*fObj->Employee());
}

void TTablePrOpeningSaldoLeave::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  TakeEmployeeName(*this, field, *fObj->Employee(), *fObj->Name());
}

bool TTablePrOpeningSaldoLeave::CanDelete(String& errorText) {
  // A refusal by the base comes first and keeps the base's own text.
  if (!TvqTable::CanDelete(errorText)) return false;
  return !TakenOntoPaySlip(*fObj->LineFlag(), 3027130, errorText);
}

void TTablePrOpeningSaldoLeave::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrOpeningSaldoLeaveObject& row = *fObj;
  TValidationMessages messages(*this);
  const String employee = row.Employee()->GetAsString();
  if (OnlySpaces(employee)) {
    messages.Fail(u"Slá verður inn númer launþega.", 3027131, row.Employee());
  }
  if (!company.GeEmployeeExists(employee, false)) {
    messages.Fail(u"Launþegi ekki til í launþegaskrá.", 3027132, row.Employee());
  }
  // Pairs a field with the one that sets its upper limit. The message is attached to used, not to
  // the limit.
  struct UsedAndCalculated {
    TvqField* used;
    TvqField* calculated;
    const char16_t* text;
    int32_t id;
  };
  // Three pairs compare hours and the fourth compares amounts, where the balance stands in used
  // and the calculated amount is its limit. A failing pair does not end the loop, so a row can
  // collect up to four messages here.
  for (const UsedAndCalculated& pair : {
           UsedAndCalculated{row.CurrentLeaveHoursUsed(), row.CurrentLeaveHoursCalculated(),
                             u"Notaðir tímar (Núverandi tímabil) má ekki vera stærri en "
                             u"uppsafnaðir tímar.",
                             3027161},
           UsedAndCalculated{row.FormerLeaveHoursUsed(), row.FormerLeaveHoursCalculated(),
                             u"Notaðir tímar (Fyrra tímabil) má ekki vera stærri en "
                             u"uppsafnaðir tímar.",
                             3027162},
           UsedAndCalculated{row.OlderLeaveHoursUsed(), row.OlderLeaveHoursCalculated(),
                             u"Notaðir tímar (Eldri tímabil) má ekki vera stærri en "
                             u"uppsafnaðir tímar.",
                             3027163},
           UsedAndCalculated{row.CurrentLeaveAmountBalance(), row.CurrentLeaveAmountCalculated(),
                             u"Orlofsinneign má ekki vera stærri en orlofsupphæð.", 3027164}}) {
    if (Exceeds(*pair.used, *pair.calculated)) messages.Fail(pair.text, pair.id, pair.used);
  }
  // The look-up goes by employee alone, which keeps one leave row per employee. A row that finds
  // itself is let through by its RecordId.
  if (FoundOtherRow(company.PrOpeningSaldoLeaveExists(employee),
                    tables::PrOpeningSaldoLeaveTable(company), *row.RecordId())) {
    messages.Fail(u"Þegar er til færsla fyrir tiltekinn launþega", 3045758, row.Employee());
  }
  messages.RaiseIfAny();
}

TTablePrOpeningSaldoOther::TTablePrOpeningSaldoOther() {
  SetUpCompanyTable(*this, IDTABLEPROPENINGSALDOOTHER);
}

void TTablePrOpeningSaldoOther::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetUpOpeningEmployee(*fObj->Employee());
  fObj->Year()->Viewid = IDTABLEPRYEAR;
  fObj->PensionFundCode()->Viewid = IDTABLELIFEYRISSJODIR;
  fObj->SpecialPensionFundCode()->Viewid = IDTABLELIFEYRISSJODIR;
  fObj->LabourUnionCode()->Viewid = IDTABLESTETTARFELOG;
}

void TTablePrOpeningSaldoOther::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  TakeEmployeeName(*this, field, *fObj->Employee(), *fObj->Name());
}

bool TTablePrOpeningSaldoOther::CanDelete(String& errorText) {
  if (!TvqTable::CanDelete(errorText)) return false;
  return !TakenOntoPaySlip(*fObj->LineFlag(), 3014440, errorText);
}

void TTablePrOpeningSaldoOther::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrOpeningSaldoOtherObject& row = *fObj;
  TValidationMessages messages(*this);
  const String employee = row.Employee()->GetAsString();
  const String year = row.Year()->GetAsString();
  if (OnlySpaces(employee)) {
    messages.Fail(u"Slá verður inn númer launþega.", 3011438, row.Employee());
  }
  if (!company.GeEmployeeExists(employee, false)) {
    messages.Fail(u"Launþegi ekki til í launþegaskrá.", 3011439, row.Employee());
  }
  if (OnlySpaces(year)) messages.Fail(u"Slá verður inn launaár.", 3011440, row.Year());
  if (!company.PrYearExists(year, false)) {
    messages.Fail(u"Launaár er ekki til.", 3011441, row.Year());
  }
  // The fund code matters only when the employee's or the employer's share is non-zero; with both
  // at zero the code is not looked at, whatever it holds.
  if (NonZero(*row.PensionFund()) || NonZero(*row.EmployerPensionFund())) {
    TvqField& code = *row.PensionFundCode();
    CheckRegisterCode(messages, code, 3011442, u"Slá verður inn númer lífeyrissjóðs",
                      company.LifeyrissjodirExists(code.GetAsString(), false), 3011443,
                      u"Lífeyrissjóður er ekki til í lífeyrissjóðaskrá.");
  }
  // One non-zero amount of the three is enough to require the special fund's code, which is looked
  // up in the same register as the ordinary fund's.
  if (NonZero(*row.SpecialPensionFund()) || NonZero(*row.EmployerSpecialPensionFund()) ||
      NonZero(*row.GovernmentSpecialPensionfund())) {
    TvqField& code = *row.SpecialPensionFundCode();
    CheckRegisterCode(messages, code, 3011442, u"Slá verður inn númer lífeyrissjóðs",
                      company.LifeyrissjodirExists(code.GetAsString(), false), 3011445,
                      u"Lífeyrissjóður er ekki til í lífeyrissjóðaskrá.");
  }
  TvqField& unionCode = *row.LabourUnionCode();
  // Unlike the pension fund codes, a union code is also checked when it is filled in without an
  // amount. With no amount and a blank code the whole check is skipped.
  if (NonZero(*row.LabourUnion()) || !OnlySpaces(unionCode.GetAsString())) {
    CheckRegisterCode(messages, unionCode, 3011446, u"Slá verður inn númer stéttarfélags",
                      company.StettarfelogExists(unionCode.GetAsString(), false), 3011447,
                      u"Stéttarfélag er ekki til í stéttarfélagaskrá.");
  }
  // Employee and year together make the key: an employee may have a row in each of two years, but
  // not two in the same year.
  if (FoundOtherRow(company.PrOpeningSaldoOtherExists(employee, year),
                    tables::PrOpeningSaldoOtherTable(company), *row.RecordId())) {
    messages.Fail(u"Þegar er til færsla fyrir þennan launþega á tilteknu launaári", 3045759,
                  row.Year());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
