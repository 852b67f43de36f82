/*
 * Handles deleting, defaulting and checking for payroll entries. Deleting an open head clears what
 * hangs on it in one transaction, while the posted head inherits the field set-up but replaces the
 * delete with a narrower one. A line gets its period and dimensions from the head through
 * RefreshHead, then its text and rate through DoFieldChange, and Validate tests the result.
 * Look-ups go through the company database: an Exists call finds the row and the matching table
 * accessor then reads it, so the two must stay paired in that order.
 */
#include "tables/pr/payroll_entry_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/payroll/pay_table_dates.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/pay_slip_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: key numbers, the company switch of the payroll's payment system
// ("VOVI-USEPRPAYMENTSYSTEM") and the pay codes' enter type that needs no pay table.
constexpr int32_t kPaySlipsByEmployeeYearAndRun = 3;
constexpr int32_t kEntryLinesByHead = 0;
constexpr int32_t kUsePrPaymentSystem = 24856;
constexpr int32_t kEnterTypeWithoutPayTable = 2;

// Blanks are removed everywhere in the value, not just at the ends. A padded "  12" gives "12",
// and a field of blanks only gives the empty string that Validate treats as not filled in.
String EntryValueWithoutBlanks(const TvqField& field) {
  return RemoveChar(field.GetAsString(), u' ');
}

void HideSwitchedOffDimensions(TvqTable& table, TvqField* dim1, TvqField* dim2, TvqField* dim3) {
  TvqDefaultDatabase& company = DefaultDatabase(table);
  if (!company.Dim1Visible()) HideField(dim1);
  if (!company.Dim2Visible()) HideField(dim2);
  if (!company.Dim3Visible()) HideField(dim3);
}

}  // namespace

// --- the entry head ---

TTablePrPaymentInfoHead::TTablePrPaymentInfoHead() {
  SetUpCompanyTable(*this, IDTABLEPRPAYMENTINFOHEAD);
}

TTablePrPaymentInfoHead::~TTablePrPaymentInfoHead() = default;

const TableClassInfo* TTablePrPaymentInfoHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTablePrPaymentInfoLine");
}

void TTablePrPaymentInfoHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Employee()->StringRJust = true;
  HideSwitchedOffDimensions(*this, fObj->Dim1(), fObj->Dim2(), fObj->Dim3());
  HideField(fObj->PaymentMode());
}

void TTablePrPaymentInfoHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The keys are copied out before any delete runs, and the head row itself goes last, so each
  // step works from the same record, employee, year and run.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  const String employee = fObj->Employee()->GetAsString();
  const String year = fObj->Year()->GetAsString();
  const int32_t payRun = fObj->PayRunNumber()->GetAsInteger();
  RunInTransaction(company, [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    // Only this run's slips: the employee's slips of other open runs are not this entry's.
    company.TableDeleteTransactions(
        &NewTable<TTablePrPaySlipHead>, kPaySlipsByEmployeeYearAndRun,
        {Variant::Str(employee), Variant::Str(year), Variant::Integer(payRun)});
    company.TableDeleteTransactions(&NewTable<TTablePrPaymentInfoLine>, kEntryLinesByHead,
                                    {Variant::Integer(recordId)});
    if (company.GetGeCtrlNumber(kUsePrPaymentSystem) == 1) {
      company.DeleteEmployeeBankTrans(payRun, year, employee, nullptr);
    }
    BaseHeadTable::InternalDelete();
  });
}

// --- the posted entry head ---

TTablePrPostedPaymentInfoHead::TTablePrPostedPaymentInfoHead() {
  SetUpCompanyTable(*this, IDTABLEPRPOSTEDPAYMENTINFOHEAD);
}

void TTablePrPostedPaymentInfoHead::DoCreateFields() {
  // Both record objects are needed: InternalDelete below still takes the record id through the
  // inherited Obj(), so the base call cannot be dropped.
  TTablePrPaymentInfoHead::DoCreateFields();
  BindRecordObject(*this, fPostedObj);
}

void TTablePrPostedPaymentInfoHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(company, [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    // Past the head's line handling: its detail class is the open lines' one.
    TvqTable::InternalDelete();
  });
}

// --- the entry line ---

TTablePrPaymentInfoLine::TTablePrPaymentInfoLine() {
  SetUpCompanyTable(*this, IDTABLEPRPAYMENTINFOLINE);
  SetSeqNumberIndexNumber(0);
}

void TTablePrPaymentInfoLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  PrPaymentInfoLineObject& line = *fObj;
  for (TvqField* figure :
       {line.FromDate(), line.ToDate(), line.Units(), line.Amount(), line.UnitRate()}) {
    figure->FieldOptions = foSumKindNone;
  }
  line.Dim1()->Viewid = IDTABLEGEDIMENSION1;
  line.Dim2()->Viewid = IDTABLEGEDIMENSION2;
  line.Dim3()->Viewid = IDTABLEGEDIMENSION3;
  line.GeneralPaymentCode()->Viewid = IDTABLEPRGENERALPAYMENTCODES;
  line.PayTableNumber()->Viewid = IDTABLEPRPAYTABLEHEAD;
  line.ExtraJobID()->Viewid = IDTABLEPREMPLOYEEEXTRAJOB;
  HideSwitchedOffDimensions(*this, line.Dim1(), line.Dim2(), line.Dim3());
  if (!DefaultDatabase(*this).PrExtraJobsInCompanyVisible()) HideField(line.ExtraJobID());
}

void TTablePrPaymentInfoLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTablePrPaymentInfoHead*>(master);
  // Only a line being inserted takes the values; an existing line keeps its own period and
  // dimensions even when the head has changed. A master of another class is ignored.
  if (head == nullptr || head->Obj() == nullptr || State() != dsInsert) return;
  const PrPaymentInfoHeadObject& from = *head->Obj();
  const struct {
    TvqField* line;
    TvqField* head;
  } copies[] = {{fObj->FromDate(), from.PeriodFrom()},
                {fObj->ToDate(), from.PeriodTo()},
                {fObj->Dim1(), from.Dim1()},
                {fObj->Dim2(), from.Dim2()},
                {fObj->Dim3(), from.Dim3()}};
  // ToDate is one of the fields that start TakePayCodeAndRate, so a normal assignment here would
  // set off the look-up while the line is still being filled.
  for (const auto& copy : copies) AssignValueNoChangeEvent(copy.line, copy.head->GetAsVariant());
}

// Fields are told apart by address. Description and UnitRate, which TakePayCodeAndRate writes, are
// not among the three triggers, so the change does not feed itself.
void TTablePrPaymentInfoLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  if (&field == fObj->GeneralPaymentCode() || &field == fObj->PayTableNumber() ||
      &field == fObj->ToDate()) {
    TakePayCodeAndRate();
  }
}

// The text follows the pay code alone, while the rate needs a row for pay table, end date and code
// together. An unknown code clears both. A known code without such a row keeps its text but gets
// rate 0, so the rate of an earlier choice does not stay behind. Values typed by hand are
// overwritten when a trigger field changes.
void TTablePrPaymentInfoLine::TakePayCodeAndRate() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrPaymentInfoLineObject& line = *fObj;
  const String code = line.GeneralPaymentCode()->GetAsString();
  if (!company.PrGeneralPaymentCodeExists(code, false)) {
    line.Description()->SetAsString(String());
    line.UnitRate()->SetAsFloat(0);
    return;
  }
  line.Description()->SetAsString(
      tables::PrGeneralPaymentCodeTable(company).vqFieldByName(u"Description")->GetAsString());
  const uint32_t toDate = static_cast<uint32_t>(line.ToDate()->GetAsInteger());
  const bool rated =
      company.PrPayTableLineExists(line.PayTableNumber()->GetAsString(), toDate, code, false);
  line.UnitRate()->SetAsFloat(
      rated ? tables::PrPayTableLineTable(company).vqFieldByName(u"UnitRate")->GetAsFloat() : 0);
}

// Null when the head class is not registered or the line has no master of that kind; callers have
// to test for it.
TTablePrPaymentInfoHead* TTablePrPaymentInfoLine::EntryHead() {
  const TableClassInfo* headClass = FindTableClassByName(u"_TTablePrPaymentInfoHead");
  return headClass == nullptr ? nullptr
                              : dynamic_cast<TTablePrPaymentInfoHead*>(GetMaster(*headClass));
}

// The checks gather their messages and the later ones still run, so several problems are reported
// together when RaiseIfAny ends the method. Within one field only the first branch that applies
// reports.
void TTablePrPaymentInfoLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrPaymentInfoLineObject& line = *fObj;
  TValidationMessages messages(*this);
  const String payTable = line.PayTableNumber()->GetAsString();
  const bool noPayTable = EntryValueWithoutBlanks(*line.PayTableNumber()).empty();
  if (!noPayTable) {
    // Existence is tested without a date limit; the end date counts only when TakePayCodeAndRate
    // looks for a rate.
    if (!company.PrPayTableHeadExists(payTable, kNoDateLimit, false)) {
      messages.Fail(u"Innslegin launatafla er ekki til.", 3011214, line.PayTableNumber());
    } else if (tables::PrPayTableHeadTable(company).vqFieldByName(u"IsTitle")->GetAsBoolean()) {
      messages.Fail(u"Innslegin launatafla er af gerðinni fyrirsögn.", 3048026,
                    line.PayTableNumber());
    }
  }
  const String code = line.GeneralPaymentCode()->GetAsString();
  if (EntryValueWithoutBlanks(*line.GeneralPaymentCode()).empty()) {
    messages.Fail(u"Slá verður inn númer launaliðs.", 3050000, line.GeneralPaymentCode());
  } else if (!company.PrGeneralPaymentCodeExists(code, false)) {
    messages.Fail(u"Launaliðurinn %s er ekki til.", {FormatArg(code)}, 3050001,
                  line.GeneralPaymentCode());
  } else if (tables::PrGeneralPaymentCodeTable(company)
                     .vqFieldByName(u"EnterType")
                     ->GetAsInteger() != kEnterTypeWithoutPayTable &&
             noPayTable) {
    // EnterType is read from the row the existence test above found. With enter type 2 an empty
    // pay table passes; with 1, say, the same line is refused here.
    messages.Fail(u"Slá verður inn númer launatöflu.", 3049999, line.PayTableNumber());
  }
  if (!EntryValueWithoutBlanks(*line.ExtraJobID()).empty()) {
    TTablePrPaymentInfoHead* head = EntryHead();
    // Extra jobs are looked up per employee, and the number comes from the head. With no head the
    // look-up is made with an empty number.
    const String employee = head != nullptr ? head->Obj()->Employee()->GetAsString() : String();
    if (!company.PrEmployeeExtraJobExists(employee, line.ExtraJobID()->GetAsString(), false)) {
      messages.Fail(u"Aukastarf með þessu auðkenni er ekki skráð á launþegann .", 3047617,
                    line.ExtraJobID());
    }
  }
  // Of the three dimensions only the first is required, and only while the company shows it. The
  // other two may be left empty and are checked just when filled in. A hidden dimension is not
  // checked at all, so a value left in it raises no message.
  if (company.Dim1Visible()) {
    const String dim1 = EntryValueWithoutBlanks(*line.Dim1());
    if (dim1.empty()) {
      messages.Fail(u"Deild má ekki vera tóm", 3050002, line.Dim1());
    } else if (!company.Dim1Exists(dim1, false)) {
      messages.Fail(u"Deild %s finnst ekki", {FormatArg(dim1)}, 3043113, line.Dim1());
    }
  }
  const String dim2 = EntryValueWithoutBlanks(*line.Dim2());
  if (company.Dim2Visible() && !dim2.empty() && !company.Dim2Exists(dim2, false)) {
    messages.Fail(u"Verkefni %s finnst ekki", {FormatArg(dim2)}, 3043113, line.Dim2());
  }
  const String dim3 = EntryValueWithoutBlanks(*line.Dim3());
  if (company.Dim3Visible() && !dim3.empty() && !company.Dim3Exists(dim3, false)) {
    messages.Fail(u"Viðhangsefni %s finnst ekki", {FormatArg(dim3)}, 3043113, line.Dim3());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
