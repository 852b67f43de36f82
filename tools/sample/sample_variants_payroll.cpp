// The variant whose company keeps its social-security tax rates per department.
#include "tools/sample/sample_record.h"
#include "tools/sample/sample_variants.h"
#include "tools/sample/stamped_rows.h"

namespace brennic::sample {

InstallationPlan DepartmentRatesPlan() {
  InstallationPlan plan;
  // The installation's batches are done; the company's year fixes (batch 25) are not.
  plan.systemValues = {{.key = u"DATACHECKER", .intValue = u"6"}};
  CompanyPlan& company = plan.companies.emplace_back();
  company.id = kDepartmentRatesCompany;
  company.subVersion = 504;
  // The first time in payroll finished: the period 2025 that the year fixes add opens its payroll
  // year at once, which the fixes then give its rates.
  company.controlNumbers = {{u"DATACHECKER", 24},
                            {u"GE-DIM1", 1},
                            {u"PR-DIFFERENTTRYGGGJPROSENTA", 1},
                            {u"PR-FIRSTTIMEINPAYROLLFINISHED", 1}};
  company.rows.push_back(
      {u"GEPERIOD",
       {UnstampedRow(u"GEPERIOD")
            .Text(u"PeriodId", u"2024")
            .Date(u"FromDate", 2024, 1, 1)
            .Date(u"ToDate", 2024, 12, 31)
            .Bytes()}});
  company.rows.push_back({u"PRYEAR", {UnstampedRow(u"PRYEAR").Text(u"Year", u"2024").Bytes()}});
  company.rows.push_back({u"PRTRGD1",
                          {UnstampedRow(u"PRTRGD1")
                               .Text(u"Dim1", kRateDepartment)
                               .Text(u"Year", u"2024")
                               .Float(u"Tryggingagjaldsprosenta", 6.35)
                               .Float(u"TryggingagjaldsprFra1Juli2009", 6.35)
                               .Bytes()}});
  return plan;
}

}  // namespace brennic::sample
