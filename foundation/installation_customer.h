// The installation's customer code, against which customer-specific behaviour is compared.
#pragma once

#include "platform/text.h"

namespace brennic {

// Process-wide; nothing in this program sets it, so it stays empty.
extern String InstallationCustomerCode;

// Exact (case-sensitive) equality with the installation customer code.
bool IsInstallationCustomer(const String& code);
bool IsInstallationSystemId(const String& id);

}  // namespace brennic
