// The hash from which table owner names are derived. Its salt is an installation secret: it is read
// from a settings file that only its owner may read, never built into the program, and it is never
// written to a log or an error text. Files protected with names made from one salt cannot be
// opened with another, so every installation keeps its salt for good.
#pragma once

#include "platform/text.h"

namespace brennic {

// Reads "OwnerNameSalt" of section "[Secrets]" of the settings file and installs it. Throws
// Exception when the file is missing, readable by group or others, or the value is not of the
// salt's form: an underscore, four letters A-Z or a-z, an underscore.
void LoadFixedSaltSetting(const String& settingsFile);
// Installs a salt directly (tests); the same form check.
void SetFixedSalt(const String& salt);
bool FixedSaltLoaded();

// 64 lower-case hexadecimal digits: SHA-256 of the UTF-8 bytes of text followed by the salt.
// Throws Exception when no salt is installed.
String HashWithFixedSalt(const String& text);

}  // namespace brennic
