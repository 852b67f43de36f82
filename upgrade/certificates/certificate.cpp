#include "upgrade/certificates/certificate.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <string>

#include "foundation/crypto_providers.h"
#include "platform/exception.h"

namespace brennic {

struct TCertificate::Parts {
  X509* cert = nullptr;
  EVP_PKEY* key = nullptr;
  STACK_OF(X509)* chain = nullptr;
  ~Parts() {
    X509_free(cert);
    EVP_PKEY_free(key);
    sk_X509_pop_free(chain, X509_free);
  }
};

namespace {

std::string Utf8Password(const String& password) { return ToUtf8(password); }

String CommonName(const X509_NAME* name) {
  const int at = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
  if (at < 0) return String();
  unsigned char* text = nullptr;
  const int length =
      ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, at)));
  if (length < 0) return String();
  String result = FromUtf8(std::string(reinterpret_cast<const char*>(text), length));
  OPENSSL_free(text);
  return result;
}

}  // namespace

TCertificate::TCertificate(std::unique_ptr<Parts> parts) : fParts(std::move(parts)) {}
TCertificate::~TCertificate() = default;

String TCertificate::IssuedTo() const { return CommonName(X509_get_subject_name(fParts->cert)); }
String TCertificate::IssuedBy() const { return CommonName(X509_get_issuer_name(fParts->cert)); }

String TCertificate::SerialNumber() const {
  BIGNUM* number = ASN1_INTEGER_to_BN(X509_get0_serialNumber(fParts->cert), nullptr);
  if (number == nullptr) return String();
  char* hex = BN_bn2hex(number);
  String result = hex ? FromUtf8(hex) : String();
  OPENSSL_free(hex);
  BN_free(number);
  return result;
}

TDateTime TCertificate::ValidTo() const {
  std::tm end{};
  if (ASN1_TIME_to_tm(X509_get0_notAfter(fParts->cert), &end) != 1) return 0;
  return UtcToLocal(UnixToDateTime(static_cast<int64_t>(timegm(&end))));
}

String TCertificate::FriendlyName() const {
  int length = 0;
  const unsigned char* alias = X509_alias_get0(fParts->cert, &length);
  if (alias == nullptr) return String();
  return FromUtf8(std::string(reinterpret_cast<const char*>(alias), length));
}

bool TCertificate::CodeSigning() const {
  return (X509_get_extension_flags(fParts->cert) & EXFLAG_XKUSAGE) != 0 &&
         (X509_get_extended_key_usage(fParts->cert) & XKU_CODE_SIGN) != 0;
}

TBytes TCertificate::ExportPfx(const String& password) const {
  LoadPkcs12Providers();
  const std::string name = ToUtf8(FriendlyName());
  const std::string pass = Utf8Password(password);
  PKCS12* pfx = PKCS12_create(pass.c_str(), name.empty() ? nullptr : name.c_str(), fParts->key,
                              fParts->cert, fParts->chain, 0, 0, 0, 0, 0);
  if (pfx == nullptr) {
    ERR_clear_error();
    throw Exception(u"The certificate " + SerialNumber() + u" cannot be exported.");
  }
  unsigned char* der = nullptr;
  const int length = i2d_PKCS12(pfx, &der);
  PKCS12_free(pfx);
  if (length <= 0) {
    ERR_clear_error();
    throw Exception(u"The certificate " + SerialNumber() + u" cannot be exported.");
  }
  TBytes image(der, der + length);
  OPENSSL_free(der);
  return image;
}

std::unique_ptr<TCertificate> TCertificate::Clone() const {
  auto parts = std::make_unique<Parts>();
  X509_up_ref(fParts->cert);
  parts->cert = fParts->cert;
  if (fParts->key) {
    EVP_PKEY_up_ref(fParts->key);
    parts->key = fParts->key;
  }
  if (fParts->chain) parts->chain = X509_chain_up_ref(fParts->chain);
  auto copy = std::make_unique<TCertificate>(std::move(parts));
  copy->CertificateImportId = CertificateImportId;
  return copy;
}

bool TCertificateStore::LoadPfx(const TBytes& image, const String& password) {
  LoadPkcs12Providers();
  const unsigned char* at = image.data();
  PKCS12* pfx = d2i_PKCS12(nullptr, &at, static_cast<long>(image.size()));
  if (pfx == nullptr) {
    ERR_clear_error();
    return false;
  }
  auto parts = std::make_unique<TCertificate::Parts>();
  const std::string pass = Utf8Password(password);
  const int parsed = PKCS12_parse(pfx, pass.c_str(), &parts->key, &parts->cert, &parts->chain);
  PKCS12_free(pfx);
  ERR_clear_error();
  if (parsed != 1 || parts->cert == nullptr || parts->key == nullptr) return false;
  fCertificates.push_back(std::make_unique<TCertificate>(std::move(parts)));
  return true;
}

}  // namespace brennic
