// Steps 468 and 502: stored passwords become cipher text. Both check the cipher's settings first,
// so that a missing key stops the company instead of being swallowed by step 502.
#include "upgrade/company_upgrade_services.h"
#include "upgrade/password_crypto.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_settings.h"

namespace brennic {

void Step468EmailPasswords(TStepContext&) {
  RequireCipherSettings();
  TvqPasswordCrypto::EncryptEmailPasswords();
}

void Step502CollectionAgencyPasswords(TStepContext& context) {
  RequireCipherSettings();
  TvqPasswordCrypto::EncryptPRCollectionEntityPasswords(context.Company.CompanyDatabase());
}

}  // namespace brennic
