// Installation secrets (cipher passphrases, default passwords, scrambler constants) are read from
// section "[Secrets]" of a settings file that only its owner may read; no value is built into the
// program. A secret never goes into a log, the console or an error text: the messages below name
// the file and the setting, never the value.
#pragma once

#include "platform/text.h"

namespace brennic {

// Throws Exception when the file is missing or may be read, written or run by group or others.
void CheckSecretsFileAccess(const String& settingsFile);

// The value of name in "[Secrets]", after CheckSecretsFileAccess; throws Exception when the
// setting is missing or empty.
String ReadInstallationSecret(const String& settingsFile, const String& name);

}  // namespace brennic
