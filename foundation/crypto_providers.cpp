#include "foundation/crypto_providers.h"

#include <openssl/err.h>
#include <openssl/provider.h>

namespace brennic {
namespace {

// Unloading them at the end lets libcrypto free them.
class TProviders {
 public:
  // Explicit loading switches off the automatic default, hence both.
  TProviders()
      : fLegacy(OSSL_PROVIDER_load(nullptr, "legacy")),
        fDefault(OSSL_PROVIDER_load(nullptr, "default")) {
    ERR_clear_error();
  }
  ~TProviders() {
    if (fDefault) OSSL_PROVIDER_unload(fDefault);
    if (fLegacy) OSSL_PROVIDER_unload(fLegacy);
  }
  TProviders(const TProviders&) = delete;
  TProviders& operator=(const TProviders&) = delete;

 private:
  OSSL_PROVIDER* fLegacy;
  OSSL_PROVIDER* fDefault;
};

}  // namespace

void LoadPkcs12Providers() { static const TProviders providers; }

}  // namespace brennic
