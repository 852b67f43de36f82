#include "upgrade/company_upgrade_services.h"

namespace brennic {
namespace {

class TUnbuiltServices : public TUpgradeServices {
 public:
  std::unique_ptr<TUpgradeCompany> OpenCompany(const TCompanyOpenParams&) override {
    throw ENotBuiltYet(u"The company database is not built yet.");
  }
};

}  // namespace

TUpgradeServices& DefaultUpgradeServices() {
  static TUnbuiltServices services;
  return services;
}

}  // namespace brennic
