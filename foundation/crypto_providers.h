// libcrypto's providers for PKCS#12 images: the default one and the "legacy" one, without which
// OpenSSL 3 cannot read the RC2 and 3DES images older Windows wrote.
#pragma once

namespace brennic {

// Loads both once per process (later calls do nothing); they are unloaded when the process ends.
// Without the legacy module the newer images still work.
void LoadPkcs12Providers();

}  // namespace brennic
