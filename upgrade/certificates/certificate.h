// A client certificate with its private key, as a PKCS#12 (PFX) image carries it, and a store
// that loads such images. Built on OpenSSL's libcrypto; the "legacy" provider is loaded beside
// the default one, so that images protected by RC2 or 3DES (as older Windows wrote them) load.
//
// A store holds one certificate per image it loaded: the one the image's private key belongs to,
// with the image's other certificates as its chain. There is no system certificate store here.
#pragma once

#include <memory>
#include <vector>

#include "foundation/file_helpers.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TCertificate {
 public:
  struct Parts;  // the libcrypto objects
  explicit TCertificate(std::unique_ptr<Parts> parts);
  ~TCertificate();
  TCertificate(const TCertificate&) = delete;
  TCertificate& operator=(const TCertificate&) = delete;

  // The subject's and the issuer's common names.
  String IssuedTo() const;
  String IssuedBy() const;
  // Upper-case hexadecimal digits, most significant first.
  String SerialNumber() const;
  // The end of validity in local time.
  TDateTime ValidTo() const;
  // The PKCS#12 friendly name; empty when the image had none.
  String FriendlyName() const;
  // The extended key usage names code signing.
  bool CodeSigning() const;
  // A PFX image of the certificate, its key and chain under password. Throws Exception when
  // libcrypto refuses (the text never holds the password).
  TBytes ExportPfx(const String& password) const;
  // Another object on the same certificate and key.
  std::unique_ptr<TCertificate> Clone() const;

  // The stored certificate's id it was read from; empty for one read otherwise.
  String CertificateImportId;

 private:
  std::unique_ptr<Parts> fParts;
};

class TCertificateStore {
 public:
  // Adds the image's certificate; false (nothing added) when the image cannot be read with the
  // password or holds no certificate with a key.
  bool LoadPfx(const TBytes& image, const String& password);
  size_t Count() const { return fCertificates.size(); }
  const TCertificate& Certificate(size_t index) const { return *fCertificates.at(index); }

 private:
  std::vector<std::unique_ptr<TCertificate>> fCertificates;
};

}  // namespace brennic
