// The installation's e-document settings, in the "[EDocuments]" section of the settings file
// beside the ini file. CustomIdCustomers lists, comma-separated, the national ids of customers
// whose orders carry a longer custom id that begins with the id; empty (the default) lists none.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

inline constexpr char16_t kEDocumentsSection[] = u"EDocuments";
inline constexpr char16_t kCustomIdCustomersSetting[] = u"CustomIdCustomers";

// Reads "[EDocuments]" of the settings file into the process-wide values.
void LoadEDocumentSettings(const String& settingsFile);
// For hosts and tests: installs the list directly (a comma list, blanks around ids ignored).
void SetCustomIdCustomers(const String& commaList);
std::vector<String> CustomIdCustomers();

}  // namespace brennic
