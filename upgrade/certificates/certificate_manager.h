// The certificates the suite can use for its web-service connections: those stored in the
// company's GECERT (there is no system certificate store here), a default picked by its
// attributes, and the replacement of the stored system certificate ("VQSYSTEMCERT") by the one
// the program release carries as the resource file VQ_CERT2024.
//
// The release's resource files lie in the program's folder; a file missing there is looked for
// in the installation's folder (the ini file's, where its settings file lies), and tests set a
// folder of their own.
#pragma once

#include <memory>
#include <vector>

#include "platform/exception.h"
#include "platform/text.h"

namespace brennic {

class TCertificate;
class TvqDefaultDatabase;

// The release's certificate is there but could not be loaded, or could not replace the stored
// one: unlike a missing resource, this must not be passed over, so a rerun tries again.
class ECertificateNotReplaced : public Exception {
 public:
  using Exception::Exception;
};

class CertificateManager {
 public:
  // A snapshot of the certificates stored in database (the thread's company database when null),
  // read with storedPassword (the stored rows keep none). Certificates that cannot be read are
  // left out. Throws when the table cannot be read.
  explicit CertificateManager(TvqDefaultDatabase* database = nullptr,
                              const String& storedPassword = String());
  ~CertificateManager();
  CertificateManager(const CertificateManager&) = delete;
  CertificateManager& operator=(const CertificateManager&) = delete;

  const std::vector<std::unique_ptr<TCertificate>>& Certificates() const { return fCertificateList; }

  static bool IsWebCertificate(const TCertificate&) { return true; }
  static bool IsMailCertificate(const TCertificate&) { return true; }
  // The friendly name's first 20 characters (leading spaces dropped) hold "AUÐKENNINGARSKILRÍKI".
  static bool IsAuthenticateCertificate(const TCertificate& certificate);
  static bool IsESKCertificate(const TCertificate& certificate);
  bool ValidFriendlyName(const TCertificate& certificate) const;

  // The first certificate that matches becomes the default and is returned; null when none does
  // (the default is then kept). Texts are compared trimmed; expirationDate is the valid-to date
  // as a date text.
  TCertificate* LoadDefaultCertificate(const String& issuedTo, const String& issuedBy,
                                       const String& expirationDate);
  TCertificate* LoadDefaultCertificateEsk(const String& serialNumber, const String& issuedTo,
                                          const String& expirationDate, const String& issuedBy);
  // Matches as LoadDefaultCertificate or by import id alone; a serial number given must match too.
  TCertificate* LoadDefaultCertificateEx(const String& issuedTo, const String& issuedBy,
                                         const String& certificateImportId,
                                         const String& serialNumber,
                                         const String& expirationDate);
  TCertificate* DefaultCertificate() const { return fDefaultCertificate; }
  // A connection asks for its client certificate: the default, or Exception "Ekkert skilríki er
  // valið." without one.
  void DoGetCertificate(TCertificate*& certificate) const;

  // Replaces each listed system certificate that the resource's outlives; true when one was
  // replaced. Errors come as "Aðgerð tókst ekki. Villa %s" around the cause:
  // ECertificateNotReplaced when the resource is there but cannot be loaded or stored, Exception
  // otherwise (a missing resource among them). An EStepCannotRun is raised as it is.
  bool ReplaceVQSystemCertificateWithResource(const String& resourceName, const String& pw);

  bool UseFriendlyName = false;
  String FriendlyName;

 private:
  bool Matches(const TCertificate& certificate, const String& issuedTo, const String& issuedBy,
               const String& expirationDate) const;
  TCertificate* MakeDefault(TCertificate* certificate);

  TvqDefaultDatabase& fDatabase;
  std::vector<std::unique_ptr<TCertificate>> fCertificateList;
  TCertificate* fDefaultCertificate = nullptr;  // one of the list's
};

// Where the program's resource files lie: the folder a test set, else the program's folder, else
// the installation's when the file is not in the program's. The file's path, existing or not.
String CertificateResourceFile(const String& resourceName);
void SetCertificateResourceFolder(const String& folder);

}  // namespace brennic
