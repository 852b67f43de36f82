// Installation secrets (the string cipher's passphrase and vector, the administrator's default
// password, the owner-name salt) live in the "[Secrets]" section of a settings file that only its
// owner may read. No value is built into the program. Neither a value nor a part of one ever goes
// into a log, the console or an error text; messages name the setting only.
#pragma once

#include "platform/text.h"

namespace brennic {

// Persistent names of the settings in "[Secrets]".
inline constexpr char16_t kSecretsSection[] = u"Secrets";
inline constexpr char16_t kStringCipherKeySetting[] = u"StringCipherKey";
inline constexpr char16_t kStringCipherIVSetting[] = u"StringCipherIV";
inline constexpr char16_t kAdminDefaultPasswordSetting[] = u"AdminDefaultPassword";
inline constexpr char16_t kProbeOwnerNameSetting[] = u"ProbeOwnerName";

// Throws Exception when the file is missing or may be read, written or run by group or others.
void CheckSecretsFileAccess(const String& settingsFile);

// One value of "[Secrets]" (empty when the file lacks it). Throws Exception when the file is
// missing or may be read by its group or by others.
String ReadSecretSetting(const String& settingsFile, const String& name);
// The same for a setting that must be there: throws Exception naming it when it is missing or empty.
String ReadInstallationSecret(const String& settingsFile, const String& name);

// Reads every setting of "[Secrets]" into the process-wide store, replacing what it held; the
// same errors as ReadSecretSetting.
void LoadInstallationSecrets(const String& settingsFile);
// Installs or (with an empty value) removes one value directly: for hosts and tests.
void SetInstallationSecret(const String& name, const String& value);
void ClearInstallationSecrets();
// The stored value. Throws Exception naming the setting when it is not set.
String InstallationSecret(const String& name);

}  // namespace brennic
