#include "tools/sample/sample_variants.h"

namespace brennic::sample {

InstallationPlan InstallationWithoutActionTemplates() {
  InstallationPlan plan;
  plan.tables = {u"ACTTEMPL"};
  plan.actionTemplate = false;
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
