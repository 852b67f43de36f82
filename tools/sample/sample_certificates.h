// PFX certificates for sample installations and tests, made with OpenSSL from a throw-away key
// (a new one on every call): no certificate or key is kept anywhere. The images differ from run
// to run; what they describe, and their sizes, do not.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic::sample {

struct SampleCertificate {
  String issuedTo = u"Sample system certificate";
  String issuedBy = u"Sample issuing authority";
  String friendlyName = {};
  int64_t serialNumber = 1;
  int validToYear = 2030, validToMonth = 1, validToDay = 1;  // at 12:00 UTC
  String password = {};
  bool codeSigning = false;  // the extended key usage names code signing
  // RC2 for the certificate and 3DES for the key, as older Windows wrote PFX images.
  bool legacyCiphers = false;
};

// Throws Exception when OpenSSL refuses.
std::vector<uint8_t> MakeSamplePfx(const SampleCertificate& certificate);

// The sample's system certificate: stored in the step-rows company under "VQSYSTEMCERT", and the
// newer one of the release's resource file "VQ_CERT2024" beside the installation's settings,
// both under the sample's resource password.
SampleCertificate StoredSystemCertificate();
SampleCertificate ResourceSystemCertificate();
inline constexpr char16_t kSampleResourcePassword[] = u"sample7";

}  // namespace brennic::sample
