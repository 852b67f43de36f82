// Variants of the sample installation, each a plan (or a company of one) for the tests of the
// steps and checks it serves.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// The full sample with FORN in the middle of a company copy: the copy's leftover file lies in
// its folder.
InstallationPlan CompanyBeingCopiedPlan();
// An installation whose action-template table ACTTEMPL is empty, without companies.
InstallationPlan InstallationWithoutActionTemplates();
// Company "ALFA" at sub-version 460, stored with lower-case file names ("gectrlu.dat"), holding
// the step rows.
CompanyPlan LowerCaseCompanyWithStepRows();

// A company whose posted prescription heads wait for their totals to be rebuilt from the lines.
CompanyPlan CompanyWithPostedPrescriptionHeads(const String& id, int32_t subVersion);

// An installation last upgraded by a release older than 440 (release stamp VQ-VERSION 439),
// without companies.
InstallationPlan InstallationOfReleaseBefore440();

}  // namespace brennic::sample
