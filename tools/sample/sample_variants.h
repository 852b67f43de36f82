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
// An installation without any action template whose menus are as the full sample's, its
// standard menu batch done and its vqMain.Mnu digest stored, and ALFA at sub-version 461: the
// menu steps have the templates to make.
InstallationPlan MenuStepsPlan();
// Company "ALFA" at sub-version 460, stored with lower-case file names ("gectrlu.dat"), holding
// the step rows.
CompanyPlan LowerCaseCompanyWithStepRows();

// A company whose posted prescription heads wait for their totals to be rebuilt from the lines.
CompanyPlan CompanyWithPostedPrescriptionHeads(const String& id, int32_t subVersion);

// A company with the old company's posted prescription invoices (AppendPrescriptionStepRows) and
// nothing else, in the tables kPrescriptionStepTables.
inline constexpr const char16_t* kPrescriptionStepTables[] = {
    u"ARCUST", u"GESPERSN", u"INITEMS", u"SOPHPRS", u"SOPLPRS", u"SOLINEX", u"SOHMISC", u"GEMEMO"};
CompanyPlan CompanyWithPrescriptionStepRows(const String& id, int32_t subVersion);

// Variants on which steps change rows that the full sample gives them none to change. Each has
// one company and every table; its repairs are done (the batch counters at their last batches),
// so that what the run changes is the steps' work.
//
// Company kOldCompany at 251: the pharmacy link's transactions (AppendPharmacySalesStepRows) with
// the sales totals already built (SO-NEWINVOICELOOK on), so that 438 leaves the totals 252 adds;
// and 2017 as the last account period and payroll year, which 389 follows with 2018.
inline constexpr char16_t kOldCompany[] = u"GAMALT";
InstallationPlan OldCompanyPlan();
// Release stamp 439 and users with the old mail settings; company kOldUsersCompany at 415, whose
// first step is 416 and so runs before the stamp moves on.
inline constexpr char16_t kOldUsersCompany[] = u"NOTENDUR";
InstallationPlan OldMailSettingsPlan();
// The same users under release stamp 503; the company at 469, whose first step is 470.
InstallationPlan RemoteDesktopSwitchPlan();

// Company kSwitchesCompany at 341 with the booking index switched off (EM-USEBOOKINGINDEX 0),
// which 342 switches on; 286, which switches it on too, lies behind it.
inline constexpr char16_t kSwitchesCompany[] = u"ROFAR";
InstallationPlan BookingIndexOffPlan();
// The company kSwitchesCompany at 503, whose only step is 504: no 499 writes the packaging
// table's address before it.
InstallationPlan PackagingTablePlan();

// Company kDepartmentRatesCompany at 504, its year fixes still to run (batch counter 24), which
// keeps its social-security tax rates per department (GE-DIM1 and PR-DIFFERENTTRYGGGJPROSENTA
// at 1): period and payroll year 2024, the year without rates of its own, and one department-rate
// row (PRTRGD1) of department kRateDepartment in 2024.
inline constexpr char16_t kDepartmentRatesCompany[] = u"DEILDIR";
inline constexpr char16_t kRateDepartment[] = u"D10";
InstallationPlan DepartmentRatesPlan();

// An installation last upgraded by a release older than 440 (release stamp VQ-VERSION 439),
// without companies.
InstallationPlan InstallationOfReleaseBefore440();

}  // namespace brennic::sample
