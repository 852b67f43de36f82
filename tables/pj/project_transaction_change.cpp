// The field-change reactions of a project transaction, only while EnableFieldChange is set: the
// customer, currency and dimensions of a job, the item of an employee, phase or task, the
// exchange rate, and after every change the price resolution with the amounts, cost and margin.
// The reactions' own assignments start none (the table's change events are locked).
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/in/items_table.h"
#include "tables/pj/job_table.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"
#include "tables/pj/project_transaction_tables.h"

namespace brennic {
namespace {

// PERSISTENT: control number 76 sells the sale quantity instead of the worked one.
constexpr int32_t kProjectTransSaleQuantityApart = 76;
constexpr int32_t kInHouseJob = 3;

// Each empty dimension of the row takes the source's.
void FillEmptyDimensions(PJTransObject& row, TvqTable& source) {
  TvqField* const dims[] = {row.Dim1(), row.Dim2(), row.Dim3()};
  const char16_t* const names[] = {u"Dim1", u"Dim2", u"Dim3"};
  for (int i = 0; i < 3; ++i) {
    if (pj::Text(dims[i]).empty())
      dims[i]->SetAsString(source.vqFieldByName(names[i])->GetAsString());
  }
}

// The day-time or overtime field of a row of that job type; null for the other types.
const char16_t* ByJobType(int32_t jobType, const char16_t* dayTime, const char16_t* overTime) {
  if (jobType == pj::kDayTime) return dayTime;
  return jobType == pj::kOverTime ? overTime : nullptr;
}

}  // namespace

void TTablePJTrans::DoFieldChange(TvqField& field) {
  if (!EnableFieldChange) return;
  TBoundTable::DoFieldChange(field);
  LockDatachangeEvent();
  RestoreOnExit unlock([this] { UnLockDatachangeEvent(); });
  PJTransObject& row = *Obj();
  TvqDefaultDatabase& company = Company();
  if (&field == row.JobNumber()) {
    JobChanged();
  } else if (&field == row.EmployeeNumber()) {
    if (row.JobCode()->GetAsInteger() == 0 &&
        company.GeEmployeeExists(pj::Text(row.EmployeeNumber()), false)) {
      TvqTable& employees = tables::GeEmployeeTable(company);
      const char16_t* item = ByJobType(row.JobType()->GetAsInteger(), u"ItemCodeForDayTime",
                                       u"ItemCodeForOverTime");
      if (item != nullptr) row.ItemNumber()->SetAsString(employees.vqFieldByName(item)->GetAsString());
      FillEmptyDimensions(row, employees);
    }
  } else if (&field == row.CurrencyCode() || &field == row.JournalDate()) {
    SetExchangeRate();
  } else if (&field == row.ItemNumber()) {
    InItemObject& item = *GetInitemsobj();
    row.UnitCode()->SetAsString(pj::Text(item.UnitCode()));
    FillEmptyDimensions(row, *fItems);
  } else if (&field == row.Quantity()) {
    if (company.GetGeCtrlNumber(kProjectTransSaleQuantityApart) == 0) {
      row.SaleQuantity()->SetAsFloat(pj::Float(row.Quantity()));
    }
  } else if (&field == row.PhaseId()) {
    if (company.PjPhaseExists(pj::Text(row.PhaseId()), false))
      ItemOf(tables::PjPhaseTable(company));
  } else if (&field == row.TaskId()) {
    if (company.PjTaskExists(pj::Text(row.TaskId()), false)) ItemOf(tables::PjTasksTable(company));
  }
  RecalcPrices();
}

void TTablePJTrans::JobChanged() {
  PJTransObject& row = *Obj();
  TvqDefaultDatabase& company = Company();
  PJJobObject& job = *GetPjJobObj();
  row.CustomerNumber()->SetAsString(pj::Text(job.CustomerToBill()));
  row.ShouldBeBilled()->SetAsBoolean(job.JobType()->GetAsInteger() != kInHouseJob);
  row.Dim1()->SetAsString(pj::Text(job.Dim1()));
  row.Dim2()->SetAsString(pj::Text(job.Dim2()));
  row.Dim3()->SetAsString(pj::Text(job.Dim3()));
  if (!company.CustomerExists(pj::Text(row.CustomerNumber()), false)) return;
  TvqTable& customers = tables::ARCustomerTable(company);
  FillEmptyDimensions(row, customers);
  if (!company.CurrencyVisible()) return;
  const String currency = customers.vqFieldByName(u"CurrencyCode")->GetAsString();
  row.CurrencyCode()->SetAsString(currency.empty() ? company.LocalCurrency() : currency);
  SetExchangeRate();
}

// A phase's or task's item for a day-time or overtime row of code 0, when it names one.
void TTablePJTrans::ItemOf(TvqTable& phaseOrTask) {
  PJTransObject& row = *Obj();
  if (row.JobCode()->GetAsInteger() != 0) return;
  const char16_t* name =
      ByJobType(row.JobType()->GetAsInteger(), u"ItemCodeForDayTime", u"ItemCodeForOverTime");
  if (name == nullptr) return;
  const String item = phaseOrTask.vqFieldByName(name)->GetAsString();
  if (!item.empty()) row.ItemNumber()->SetAsString(item);
}

void TTablePJTrans::SetExchangeRate() {
  PJTransObject& row = *Obj();
  const String currency = pj::Text(row.CurrencyCode());
  const uint32_t date = row.JournalDate()->GetAsDate();
  if (!currency.empty() && date != 0) {
    row.Exchange()->SetAsFloat(Company().CurrencyRateBuy(currency, date));
  }
  if (!IsNonZeroAmount(pj::Float(row.Exchange()))) row.Exchange()->SetAsFloat(1);
}

void TTablePJTrans::RecalcPrices() {
  PJTransObject& row = *Obj();
  TvqDefaultDatabase& company = Company();
  const double exchange = pj::Float(row.Exchange());
  double price = pj::Float(row.UnitAmount()), withTax = 0, discount = 0, payerShare = 0;
  bool usePayerShare = false;
  company.SOGetPricesOrDiscount(pj::Text(row.CustomerNumber()), pj::Text(row.ItemNumber()),
                                exchange, 0, static_cast<int32_t>(row.JournalDate()->GetAsDate()),
                                pj::Float(row.Quantity()), price, withTax, discount, payerShare,
                                usePayerShare, TComboBox_PriceGroup::_cbPrice1);
  row.UnitAmount()->SetAsFloat(price);
  const double quantity = company.GetGeCtrlNumber(kProjectTransSaleQuantityApart) == 1
                              ? pj::Float(row.SaleQuantity())
                              : pj::Float(row.Quantity());
  const double total = RoundToDecimals(2, price * quantity);
  row.TotalAmount()->SetAsFloat(total);
  // Always from the amount: multiplying a stored currency amount by the quantity again would
  // grow it with every change. A stored rate of 0 counts as 1, as in the price resolution.
  const double rate = IsNonZeroAmount(exchange) ? exchange : 1;
  row.CurAmount()->SetAsFloat(RoundToDecimals(
      static_cast<int16_t>(company.CurrencyDecimals(pj::Text(row.CurrencyCode()))), total / rate));
  row.PjOrgUnitPrice()->SetAsFloat(price);
  RecalcCost(total);
}

void TTablePJTrans::RecalcCost(double total) {
  PJTransObject& row = *Obj();
  TvqDefaultDatabase& company = Company();
  double cost = pj::Float(GetInitemsobj()->CostPrice());
  const char16_t* employeeCost =
      ByJobType(row.JobType()->GetAsInteger(), u"CostForDayTime", u"CostForOverTime");
  if (employeeCost != nullptr && row.JobCode()->GetAsInteger() == 0 &&
      company.GeEmployeeExists(pj::Text(row.EmployeeNumber()), false)) {
    const double own = tables::GeEmployeeTable(company).vqFieldByName(employeeCost)->GetAsFloat();
    if (IsNonZeroAmount(own)) cost = own;
  }
  row.UnitCost()->SetAsFloat(cost);
  const double totalCost = RoundToDecimals(2, cost * pj::Float(row.Quantity()));
  row.TotalCost()->SetAsFloat(totalCost);
  const double margin = total - totalCost;
  row.MarginRatio()->SetAsFloat(margin);
  if (IsNonZeroAmount(total)) {
    row.MarginRatioPercent()->SetAsFloat(RoundToDecimals(2, margin * 100 / std::abs(total)));
  }
}

}  // namespace brennic
