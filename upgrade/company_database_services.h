// The upgrade services over the real company database: each company opens as one
// TvqDefaultDatabase, registered as the calling thread's database while it is open (the steps and
// repairs that use the thread's database reach the same company), and a second database of the
// same company, made by the first one's Factory, for the version table and the company lock.
#pragma once

#include <memory>

#include "upgrade/company_upgrade_services.h"

namespace brennic {

class TCompanyDatabaseServices : public TUpgradeServices {
 public:
  std::unique_ptr<TUpgradeCompany> OpenCompany(const TCompanyOpenParams& params) override;
  void MakeWritesDurable() override;
};

}  // namespace brennic
