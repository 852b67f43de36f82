#include "tools/sample/sample_installation.h"
#include "tools/sample/sample_variants.h"

namespace brennic::sample {

InstallationPlan CompanyBeingCopiedPlan() {
  InstallationPlan plan = SamplePlan();
  for (CompanyPlan& company : plan.companies) {
    if (company.id == u"FORN") company.leftovers = {u"GECOMP.^^^"};
  }
  return plan;
}

}  // namespace brennic::sample
