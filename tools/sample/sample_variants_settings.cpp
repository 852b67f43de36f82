#include "tools/sample/sample_variants.h"

namespace brennic::sample {

InstallationPlan InstallationWithoutActionTemplates() {
  InstallationPlan plan;
  plan.tables = {u"GECOMP", u"GECTRLN", u"GECTRLS", u"CTRLVALU", u"ACTTEMPL"};
  plan.actionTemplate = false;
  CompanyPlan& alfa = plan.companies.emplace_back();
  alfa.id = u"ALFA";
  alfa.subVersion = 461;
  return plan;
}

CompanyPlan LowerCaseCompanyWithStepRows() {
  CompanyPlan company;
  company.id = u"ALFA";
  company.subVersion = 460;
  company.lowerCaseNames = true;
  company.withStepRows = true;
  return company;
}

}  // namespace brennic::sample
