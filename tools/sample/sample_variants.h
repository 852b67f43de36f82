// Variants of the full sample installation, each a plan for the tests of the steps and checks it
// serves.
#pragma once

#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// FORN in the middle of a company copy: the copy's leftover file lies in its folder.
InstallationPlan CompanyBeingCopiedPlan();

}  // namespace brennic::sample
