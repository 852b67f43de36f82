// Deleting an employee: refused while another register holds a row of the employee, and done
// with the employee's own payroll settings, contacts, group links and memo pages in one
// transaction of the employee's database.
#include "companydb/default_database.h"
#include "companydb/table_has_transactions.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/employee_table.h"

namespace brennic {
namespace {

// Which rows of a table are the employee's: the leading key parts of the index equal the
// employee's number, or (byFileLink) the employee's table id and record id.
struct EmployeeRows {
  const char16_t* tableClass;
  int32_t indexNumber;
  bool byFileLink = false;
};

// PERSISTENT: the tables and indexes, in the order the check tries them (the first hit decides).
constexpr EmployeeRows kRowsThatKeep[] = {
    {u"_TTablePrPostedPaySlipHead", 3},     {u"_TTablePrPostedPaymentInfoHead", 1},
    {u"_TTablePrPaySlipHead", 3},           {u"_TTablePrPaymentInfoHead", 1},
    {u"_TTablePrVoidPaySlips", 1},          {u"_TTablePrRsk201", 2},
    {u"_TTablePrJournalLine", 1},           {u"_TTablePrPostedJournalLine", 1},
    {u"_TTablePjJournalLine", 1},           {u"_TTablePjPostedJournalLine", 1},
    {u"_TTablePJTrans", 3},                 {u"_TTableGEOpenTimeClock", 1},
    {u"_TTableGETimeClockTrans", 1},        {u"_TTableGEPTimeClockTrans", 1},
    {u"_TTableUsers", 3},                   {u"_TTableGeSalesPerson", 2},
    {u"_TTableGeActivity", 6},              {u"_TTableGeFileLink", 1, true},
    {u"_TTablePJJob", 5},                   {u"_TTablePJJob", 6},
    {u"_TTablePJJob", 7},                   {u"_TTablePjTaxCodes", 4},
    {u"_TTablePrOpeningSaldoHead", 1},      {u"_TTablePrOpeningSaldoLeave", 1},
    {u"_TTablePrOpeningSaldoOther", 1},
};

// PERSISTENT: the tables whose rows of the employee go with it, in the order they are deleted.
// The fixed payment codes are lines under the employee, keyed by its record id.
constexpr EmployeeRows kRowsThatGo[] = {
    {u"_TTablePrSkattkort", 1},            {u"_TTablePrSkattkortMaka", 1},
    {u"_TTablePrUppsafnadSkattkort", 1},   {u"_TTablePrEmployeeTax", 1},
    {u"_TTablePrEstimatedSalaries", 1},    {u"_TTablePrEftiragreiddirSkattar", 1},
    {u"_TTablePrLeaveHoursAdjustment", 1}, {u"_TTablePrMedlag", 1},
    {u"_TTablePrEmployeeWorkPeriod", 1},   {u"_TTablePrEmployeeAbsence", 1},
    {u"_TTablePrFixedPaymentCodes", 0},    {u"_TTablePrEmployeePensionFunds", 1},
    {u"_TTablePrEmployeeLabourUnions", 1}, {u"_TTablePrEmployeeExtraJob", 1},
    {u"_TTableGeEmployeeContact", 1},      {u"_TTablePrPaymentCodeAccount", 2},
    {u"_TTableORGrouplink", 5},
};
constexpr const char16_t* kFixedPaymentCodes = u"_TTablePrFixedPaymentCodes";

TableClassFactory ClassNamed(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  if (info == nullptr) throw Exception(String(u"table class ") + name + u" is not registered");
  return info->create;
}

}  // namespace

bool TTableGeEmpl::CanDelete(String& errorText) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField& number = *Obj()->Number();
  const std::vector<Variant> byNumber{Variant::Str(number.GetAsString())};
  const std::vector<Variant> byFileLink{Variant::Integer(TableID()),
                                        Variant::Integer(RecordId()->GetAsInteger())};
  for (const EmployeeRows& rows : kRowsThatKeep) {
    TTableHasTransactionsRec found;
    if (!company.TableHasTransactions(ClassNamed(rows.tableClass), rows.indexNumber,
                                      rows.byFileLink ? byFileLink : byNumber, &found)) {
      continue;
    }
    errorText = FormatCatalogMessage(
        u"%s %s tengist við \"%s\"%s%s%s",
        {FormatArg(number.DisplayLabel()), FormatArg(number.GetText(true)),
         FormatArg(found.TableDisplayName), FormatArg(String(u"\n")), FormatArg(String(u"\n")),
         FormatArg(found.FieldAndValuesNewline)},
        3024729);
    return false;
  }
  return TTableGeEmplLookup::CanDelete(errorText);
}

void TTableGeEmpl::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const std::vector<Variant> byNumber{Variant::Str(Obj()->Number()->GetAsString())};
  const int32_t recordId = RecordId()->GetAsInteger();
  try {
    RunInTransaction(*Database(), [&] {
      for (const EmployeeRows& rows : kRowsThatGo) {
        const bool byRecordId = String(rows.tableClass) == kFixedPaymentCodes;
        company.TableDeleteTransactions(
            ClassNamed(rows.tableClass), rows.indexNumber,
            byRecordId ? std::vector<Variant>{Variant::Integer(recordId)} : byNumber);
      }
      company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
      TTableGeEmplLookup::InternalDelete();
    });
  } catch (...) {
    // A failure before the row's own write leaves no delete in progress.
    EndDeleteProcess();
    throw;
  }
}

}  // namespace brennic
