/*
 * Hands every caller the same services object, built on the first call.
 */
#include "upgrade/company_upgrade_services.h"

#include "upgrade/company_database_services.h"

namespace brennic {

TUpgradeServices& DefaultUpgradeServices() {
  static TCompanyDatabaseServices services;
  return services;
}

}  // namespace brennic
