/*
 * Keeps a journal head in step with its employee and its lines. DoCreateFields binds the record
 * object fObj that the other methods read and write, and InternalOpen opens the look-up that
 * GetEmployeeObj needs. A new head and a changed employee number both fill the description from
 * the company database. UpdateLineCounters moves the stored totals by the difference a line makes,
 * so the lines are not summed again. The posted variant shares this code and differs in its table
 * name and in Posted(), which picks the line class.
 */
#include "tables/pj/journal_head_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "records/base/base_raw_line_table.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/ge/employee_lookup_table.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/pj_codes.h"

namespace brennic {
namespace {

constexpr int32_t kEmployeesByNumber = 1;
constexpr int32_t kJournalLinesByHead = 0;

}  // namespace

TTablePjJournalHead::TTablePjJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEPJJOURNALHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJJOURNALHEAD);
  ChangeLogEntryIDField = u"RecordId";
}

TTablePjJournalHead::~TTablePjJournalHead() { delete fEmployees; }

bool TTablePjJournalHead::isCostJournal() const {
  return fObj->JournalCode()->GetAsInteger() == pj::kCostJournal;
}

bool TTablePjJournalHead::isTimeJournal() const {
  return fObj->JournalCode()->GetAsInteger() == pj::kTimeJournal;
}

// The choice must agree with the one in InternalDelete, which picks between the same two line
// classes.
const TableClassInfo* TTablePjJournalHead::DetailTableClass() const {
  return FindTableClassByName(Posted() ? u"_TTablePjPostedJournalLine" : u"_TTablePjJournalLine");
}

void TTablePjJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // fObj is null until this call, so nothing that goes through it can run earlier. The inherited
  // call comes first because the fields must exist before they are bound.
  BindRecordObject(*this, fObj);
  fObj->EmployeeNumber()->StringRJust = true;
  fObj->EmployeeNumber()->Viewid = IDTABLEGEEMPLOYEES;
}

void TTablePjJournalHead::InternalOpen() {
  BaseHeadTable::InternalOpen();
  // The destructor deletes this look-up, so the head owns it and callers of GetEmployeeObj must
  // not.
  OpenTableForDatabase(Database(), fEmployees, true);
}

GeEmployeeObject* TTablePjJournalHead::GetEmployeeObj() {
  if (fEmployees == nullptr || !fEmployees->Active()) {
    throw Exception(u"Error _TTablePjJournalHead.GetEmployeeObj");
  }
  const String number = fObj->EmployeeNumber()->GetAsString();
  GeEmployeeObject& employee = *fEmployees->Obj();
  // The look-up is moved only when it stands on another number, so repeated calls for the same
  // employee cost no search. The returned object is the look-up's own row, and a later call for
  // another number changes what it shows.
  if (CompareTextIcelandic(employee.Number()->GetAsString(), number) != 0) {
    fEmployees->SetIndexNumber(kEmployeesByNumber);
    fEmployees->Findkey({Variant::Str(number)});
  }
  return &employee;
}

void TTablePjJournalHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  company.GetUser(String());
  const String employee = company.Employee(String());
  fObj->EmployeeNumber()->SetAsString(employee);
  fObj->Description()->SetAsString(company.EmployeeName(employee));
  // The default period is the whole current month by the UTC date: a head made on 15 March runs
  // from 1 to 31 March. Both ends lie in one month, so Validate has no two-month warning to give
  // for it.
  const uint32_t today = UtcTodayRec();
  fObj->JournalDateFrom()->SetAsDate(FirstDayOfMonthRec(today));
  fObj->JournalDateTo()->SetAsDate(LastDayOfMonthRec(today));
}

void TTablePjJournalHead::DoFieldChange(TvqField& field) {
  // The table's own field-change event is not fired for heads.
  if (&field != fObj->EmployeeNumber()) return;
  // The name replaces whatever the description held, including a text typed by hand.
  fObj->Description()->SetAsString(DefaultDatabase(*this).EmployeeName(field.GetAsString()));
}

void TTablePjJournalHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  const double sign = deleting ? -1 : 1;
  if (!deleting && line.State() == dsInsert) {
    // The counter grows on an insert and is not lowered on a delete, so the number of a removed
    // line is not handed out again.
    fObj->LineIdentifier()->SetAsInteger(fObj->LineIdentifier()->GetAsInteger() + 1);
  }
  const bool edited = !deleting && line.State() == dsEdit;
  const struct {
    TvqField* total;
    const char16_t* lineField;
  } totals[] = {
      {fObj->TotalDayTime(), u"QuantityDayTime"},   {fObj->TotalOverTime(), u"QuantityOverTime"},
      {fObj->TotalDriveTime(), u"QuantityDriveTime"}, {fObj->TotalPrice(), u"Price"},
      {fObj->TotalCostPrice(), u"CostPrice"},       {fObj->TotalAmount(), u"Amount"},
      {fObj->TotalCostAmount(), u"CostAmount"},
  };
  for (const auto& sum : totals) {
    TvqField& lineField = *line.vqFieldByName(sum.lineField);
    double total = sum.total->GetAsFloat();
    // An edit takes the old value out before the new one goes in: with a total of 10, a line going
    // from 3 to 5 gives 10 - 3 + 5 = 12. Deleting that line of 5 then gives 7.
    if (edited) total -= line.OldValueFloat(lineField);
    sum.total->SetAsFloat(total + sign * lineField.GetAsFloat());
  }
  // Despite its name this field holds an amount: totals of 100 and 80 give 20. It must follow the
  // loop, which brings both totals up to date.
  fObj->TotalMarginRatio()->SetAsFloat(fObj->TotalAmount()->GetAsFloat() -
                                       fObj->TotalCostAmount()->GetAsFloat());
  // A change to the lines makes an earlier check or printout out of date, so both marks are
  // cleared.
  fObj->Checked()->SetAsBoolean(false);
  fObj->Printed()->SetAsBoolean(false);
}

void TTablePjJournalHead::InternalDelete() {
  // The id is read while the head still exists, since it is the key by which the lines are found.
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // With an active detail table this step is skipped and only the inherited delete runs.
    // Otherwise the lines go before the head they belong to.
    if (!DetailActive()) {
      DefaultDatabase(*this).TableDeleteTransactions(
          Posted() ? &NewTable<TTablePjPostedJournalLine> : &NewTable<TTablePjJournalLine>,
          kJournalLinesByHead, {Variant::Integer(recordId)});
    }
    BaseHeadTable::InternalDelete();
  });
}

TTablePjPostedJournalHead::TTablePjPostedJournalHead() {
  // The base constructor has already set the open heads' name, and this call replaces it. The
  // other settings made there stay in force.
  SetTableName(IdTableConsToFileName(IDTABLEPJPOSTEDJOURNALHEAD, u".DAT"));
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"PJJHEAD");
}

}  // namespace brennic
