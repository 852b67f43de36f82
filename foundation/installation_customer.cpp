#include "foundation/installation_customer.h"

namespace brennic {

String InstallationCustomerCode;

bool IsInstallationCustomer(const String& code) { return code == InstallationCustomerCode; }

bool IsInstallationSystemId(const String& id) { return id == InstallationCustomerCode; }

}  // namespace brennic
