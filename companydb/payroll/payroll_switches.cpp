// The payroll module switches: company control numbers that turn a part of the payroll on only
// when they hold exactly 1.
#include "companydb/default_database.h"

namespace brennic {
namespace {

enum class PayrollSwitch {
  kFirstTimeInPayrollFinished,
  kSeamensModule,
  kFishermanPayroll,
  kExtraJobs,
  kMultiFishingKaupskrar,
  kMultiFishermenPercentages,
};

struct SwitchRow {
  PayrollSwitch which;
  int32_t controlNumber;  // PERSISTENT: the control-number ids
  const char16_t* key;
};

constexpr SwitchRow kSwitches[] = {
    {PayrollSwitch::kFirstTimeInPayrollFinished, 43, u"PR-FIRSTTIMEINPAYROLLFINISHED"},
    {PayrollSwitch::kSeamensModule, 65, u"PR-USESEAMENSMODULE"},
    {PayrollSwitch::kFishermanPayroll, 205, u"PR-FISHERMANPAYROLLBEHAVIOURACTIVEINCOMPANY"},
    {PayrollSwitch::kExtraJobs, 24964, u"PR-EXTRAJOBSVISIBLE"},
    {PayrollSwitch::kMultiFishingKaupskrar, 24965, u"PR-MULTIFISHINGKAUPSKRARVISIBLE"},
    {PayrollSwitch::kMultiFishermenPercentages, 26055, u"PR-MULTIFISHERMENPERCENTAGESVISIBLE"},
};

constexpr int32_t ControlNumberOf(PayrollSwitch which) {
  for (const SwitchRow& row : kSwitches) {
    if (row.which == which) return row.controlNumber;
  }
  return 0;
}

}  // namespace

bool TvqDefaultDatabase::PrFirstTimeInPayrollFinished() {
  return GetGeCtrlNumber(ControlNumberOf(PayrollSwitch::kFirstTimeInPayrollFinished)) == 1;
}

bool TvqDefaultDatabase::PrSeamensModuleVisible() {
  return GetGeCtrlNumber(ControlNumberOf(PayrollSwitch::kSeamensModule)) == 1;
}

bool TvqDefaultDatabase::FishermanPayRollVisible() {
  return GetGeCtrlNumber(ControlNumberOf(PayrollSwitch::kFishermanPayroll)) == 1;
}

bool TvqDefaultDatabase::PrExtraJobsInCompanyVisible() {
  return GetGeCtrlNumber(ControlNumberOf(PayrollSwitch::kExtraJobs)) == 1;
}

bool TvqDefaultDatabase::PrMultiFishingKaupskrarVisible() {
  return GetGeCtrlNumber(ControlNumberOf(PayrollSwitch::kMultiFishingKaupskrar)) == 1;
}

bool TvqDefaultDatabase::PrMultiFishermenPercentagesVisible() {
  return GetGeCtrlNumber(ControlNumberOf(PayrollSwitch::kMultiFishermenPercentages)) == 1;
}

}  // namespace brennic
