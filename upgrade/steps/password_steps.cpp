// Steps 467, 468 and 502: user passwords become salted hashes, other stored passwords cipher
// text. The cipher steps check the cipher's settings first, so that a missing key stops the
// company instead of being swallowed by step 502.
#include "companydb/thread_databases.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/password_crypto.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_settings.h"

namespace brennic {

void Step467UserPasswords(TStepContext&) { TvqPasswordCrypto::HashUserPasswords(ThreadDatabase()); }

void Step468EmailPasswords(TStepContext&) {
  RequireCipherSettings();
  TvqPasswordCrypto::EncryptEmailPasswords();
}

void Step502CollectionAgencyPasswords(TStepContext& context) {
  RequireCipherSettings();
  TvqPasswordCrypto::EncryptPRCollectionEntityPasswords(context.Company.CompanyDatabase());
}

}  // namespace brennic
