// The PFX certificates stored in the company table GECERT: listed, read, imported, exported and
// removed by id. An image of n bytes is stored as the other programs of the suite read it: 2n
// bytes (the image, then n zero bytes) in rows of 2000 (Seq 1, 2, ...), the rows of one id in the
// order they were inserted.
//
// The stored password field holds what the password cipher gives, which here is nothing: a
// certificate is read with the password its caller passes.
#pragma once

#include <memory>
#include <vector>

#include "foundation/file_helpers.h"
#include "platform/text.h"

namespace brennic {

class TCertificate;
class TTableGeCert;
class TvqDefaultDatabase;

class TCertUtilities {
 public:
  // Works on database, or on the thread's company database when it is null.
  explicit TCertUtilities(TvqDefaultDatabase* database = nullptr);
  ~TCertUtilities();
  TCertUtilities(const TCertUtilities&) = delete;
  TCertUtilities& operator=(const TCertUtilities&) = delete;

  // Every distinct id, in index order.
  std::vector<String> GetStoredCertificates();
  bool CertificateIdExists(const String& certId);
  // result := the id's image (empty when the id is not stored). A stored password, were the
  // cipher to give one, would replace psw. Failures are raised when raiseOnError, else result
  // stays empty.
  void GetCerificateAsString(const String& certId, String& psw, TBytes& result,
                             bool raiseOnError);
  // The id's certificate with its CertificateImportId set; null when the id is not stored (or,
  // without raiseOnError, cannot be read).
  std::unique_ptr<TCertificate> GetCerificateAsCert(const String& certId, String& psw,
                                                    bool raiseOnError);
  // The certificate the installation names (system control string DEFAULTCERTIFICATEIMPORTID,
  // read per user and company); null when it names none.
  std::unique_ptr<TCertificate> GetCerificateTouseAsCert(String& psw, bool raiseOnError);
  // Enumeration over the ids stored when GetFirst is called; null past the end, and from
  // GetNext before any GetFirst.
  std::unique_ptr<TCertificate> GetFirstCerificateAsCert(String& certId, String& psw,
                                                         bool raiseOnError);
  std::unique_ptr<TCertificate> GetNextCerificateAsCert(String& certId, String& psw,
                                                        bool raiseOnError);
  // Stores the certificate under a new id in one transaction. An empty id ("Auðkenni má ekki
  // vera tómt") or one that is stored ("Auðkenni <id> er þegar til.") is raised when
  // raiseOnError, else the answer is false and nothing is written. Any other failure rolls back
  // and is raised.
  bool ImportPFXCerificateFrom(const String& fileName, const String& certId, bool raiseOnError,
                               const String& psw);
  bool ImportPFXCerificateFromString(const TBytes& cert, const String& certId, bool raiseOnError,
                                     const String& psw);
  // Writes the stored certificate to the file under psw; false when the id is not stored.
  bool ExportPFXCerificateToFile(const String& fileName, const String& certId, bool raiseOnError,
                                 const String& psw);
  // Deletes every row of the id in one transaction (the caller's, when one is open), so that a
  // failure leaves every row. An id not stored: "Auðkenni <id> finnst ekki.". Failures are raised
  // when raiseOnError, else the answer is false.
  bool RemovePXFCerificate(const String& certId, const String& psw, bool raiseOnError);

 private:
  TTableGeCert& Table();
  std::unique_ptr<TCertificate> NextListed(String& certId, String& psw, bool raiseOnError);

  TvqDefaultDatabase& fDatabase;
  std::unique_ptr<TTableGeCert> fTable;
  std::vector<String> fReadCertList;
  size_t fReadCertListIndex = 0;  // the next id's place; the list is empty before GetFirst
};

}  // namespace brennic
