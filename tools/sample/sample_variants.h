// Small sample installations and companies for the steps that act only on data of their kind.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// A company whose posted prescription heads wait for their totals to be rebuilt from the lines.
CompanyPlan CompanyWithPostedPrescriptionHeads(const String& id, int32_t subVersion);

// An installation last upgraded by a release older than 440 (release stamp VQ-VERSION 439),
// without companies.
InstallationPlan InstallationOfReleaseBefore440();

}  // namespace brennic::sample
