// The certificates the suite can use for its web-service connections, and the replacement of the
// stored system certificate by the one the program release carries.
//
// This build reads no certificate: the list is empty (there is no system certificate store here,
// and stored certificates are not read yet). The release's certificate is a file beside the
// program named as its resource; without the file the replacement fails as a missing resource
// does, and with it the replacement stops with ENotBuiltYet, since the file cannot be handled.
#pragma once

#include "platform/text.h"

namespace brennic {

class CertificateManager {
 public:
  CertificateManager() = default;
  CertificateManager(const CertificateManager&) = delete;
  CertificateManager& operator=(const CertificateManager&) = delete;

  // False when no stored system certificate was replaced. Errors come as Exception "Aðgerð tókst
  // ekki. Villa %s" around the cause; an EStepCannotRun is raised as it is.
  bool ReplaceVQSystemCertificateWithResource(const String& resourceName, const String& password);
};

// Where the program's resource files lie: the program's folder unless set (tests set it).
String CertificateResourceFolder();
void SetCertificateResourceFolder(const String& folder);

}  // namespace brennic
