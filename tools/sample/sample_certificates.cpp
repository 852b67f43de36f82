#include "tools/sample/sample_certificates.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <string>

#include "foundation/crypto_providers.h"
#include "platform/exception.h"

namespace brennic::sample {
namespace {

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Pfx = std::unique_ptr<PKCS12, Freer<PKCS12, PKCS12_free>>;

void Check(bool ok, const char* what) {
  if (ok) return;
  ERR_clear_error();
  throw Exception(u"OpenSSL cannot make the sample certificate: " + FromUtf8(what));
}

void AddCommonName(X509_NAME* name, const String& text) {
  const std::string utf8 = ToUtf8(text);
  Check(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(utf8.c_str()), -1, -1,
                                   0) == 1,
        "name");
}

// Valid from 2020 to the given day at 12:00 UTC, signed by signer.
Cert MakeCertificate(int64_t serial, const String& subject, const String& issuer, int year,
                     int month, int day, EVP_PKEY* key, EVP_PKEY* signer, bool codeSigning) {
  Cert cert(X509_new());
  Check(cert != nullptr && X509_set_version(cert.get(), 2) == 1, "version");
  Check(ASN1_INTEGER_set_int64(X509_get_serialNumber(cert.get()), serial) == 1, "serial");
  Check(ASN1_TIME_set_string(X509_getm_notBefore(cert.get()), "20200101000000Z") == 1, "start");
  char end[32];
  std::snprintf(end, sizeof end, "%04d%02d%02d120000Z", year, month, day);
  Check(ASN1_TIME_set_string_X509(X509_getm_notAfter(cert.get()), end) == 1, "end");
  AddCommonName(X509_get_subject_name(cert.get()), subject);
  AddCommonName(X509_get_issuer_name(cert.get()), issuer);
  Check(X509_set_pubkey(cert.get(), key) == 1, "key");
  if (codeSigning) {
    X509_EXTENSION* usage =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_ext_key_usage, "codeSigning,clientAuth");
    Check(usage != nullptr && X509_add_ext(cert.get(), usage, -1) == 1, "usage");
    X509_EXTENSION_free(usage);
  }
  // Ed25519 signs without a separate digest.
  Check(X509_sign(cert.get(), signer, nullptr) > 0, "signature");
  return cert;
}

// Ed25519: fixed-length keys and signatures, so that images of equal descriptions have equal
// sizes.
Key NewKey() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  Check(key != nullptr, "key");
  return key;
}

}  // namespace

std::vector<uint8_t> MakeSamplePfx(const SampleCertificate& spec) {
  LoadPkcs12Providers();
  // The issuer's certificate travels in the image as the chain, as a real one's does.
  const Key issuerKey = NewKey();
  const Cert issuer = MakeCertificate(1, spec.issuedBy, spec.issuedBy, 2040, 1, 1,
                                      issuerKey.get(), issuerKey.get(), false);
  const Key key = NewKey();
  const Cert cert =
      MakeCertificate(spec.serialNumber, spec.issuedTo, spec.issuedBy, spec.validToYear,
                      spec.validToMonth, spec.validToDay, key.get(), issuerKey.get(),
                      spec.codeSigning);
  STACK_OF(X509)* chain = sk_X509_new_null();
  Check(chain != nullptr && sk_X509_push(chain, issuer.get()) > 0, "chain");
  const std::string password = ToUtf8(spec.password);
  const std::string name = ToUtf8(spec.friendlyName);
  const int keyCipher = spec.legacyCiphers ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0;
  const int certCipher = spec.legacyCiphers ? NID_pbe_WithSHA1And40BitRC2_CBC : 0;
  Pfx pfx(PKCS12_create(password.c_str(), name.empty() ? nullptr : name.c_str(), key.get(),
                        cert.get(), chain, keyCipher, certCipher, 0, 0, 0));
  sk_X509_free(chain);  // the certificates stay with their owners
  Check(pfx != nullptr, "PKCS#12");
  unsigned char* der = nullptr;
  const int length = i2d_PKCS12(pfx.get(), &der);
  Check(length > 0, "PKCS#12 encoding");
  std::vector<uint8_t> image(der, der + length);
  OPENSSL_free(der);
  return image;
}

SampleCertificate StoredSystemCertificate() {
  SampleCertificate c;
  c.friendlyName = u"Kerfisskilríki";
  c.serialNumber = 0x2023;
  c.validToYear = 2024;
  c.validToMonth = 6;
  c.validToDay = 30;
  c.password = kSampleResourcePassword;
  return c;
}

SampleCertificate ResourceSystemCertificate() {
  SampleCertificate c = StoredSystemCertificate();
  c.serialNumber = 0x2024;
  c.validToYear = 2027;
  return c;
}

}  // namespace brennic::sample
