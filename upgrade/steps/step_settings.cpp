#include "upgrade/steps/step_settings.h"

#include "foundation/installation_secrets.h"
#include "foundation/string_cipher.h"
#include "upgrade/company_upgrade_services.h"

namespace brennic {

String RequiredStepSetting(const String& name) {
  try {
    String value = InstallationSecret(name);
    if (!value.empty()) return value;
  } catch (const Exception&) {
    // Reported below with the step's reason.
  }
  throw EStepCannotRun(u"The installation setting " + name + u" is missing.");
}

void RequireCipherSettings() {
  try {
    PasswordCryptKey();
    InstallationSecret(kStringCipherIVSetting);
  } catch (const Exception& error) {
    // The text names the setting only.
    throw EStepCannotRun(error.Message());
  }
}

}  // namespace brennic
