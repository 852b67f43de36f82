#include "tools/sample/sample_variants.h"

namespace brennic::sample {

InstallationPlan MenuStepsPlan() {
  InstallationPlan plan;
  plan.menus = true;
  plan.menuDigestStored = true;
  plan.systemValues = {{.key = u"DATACHECKER", .intValue = u"6"}};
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
