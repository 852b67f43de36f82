// The installation's receivables settings, in the "[Receivables]" section of the settings file
// beside the ini file. InsurerGroup names the customer group of insurers: the payer's entry of a
// sales invoice whose item receiver is in that group goes to the item receiver. Empty (the
// default) means no group is the insurers'.
#pragma once

#include "platform/text.h"

namespace brennic {

inline constexpr char16_t kReceivablesSection[] = u"Receivables";
inline constexpr char16_t kInsurerGroupSetting[] = u"InsurerGroup";

// Reads "[Receivables]" of the settings file into the process-wide values.
void LoadReceivablesSettings(const String& settingsFile);
// For hosts and tests: installs the value directly.
void SetInsurerCustomerGroup(const String& group);
String InsurerCustomerGroup();

}  // namespace brennic
