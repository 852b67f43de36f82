/*
 * Moves a certificate between PFX bytes, a PFX file and a certificate object, each time through a
 * local TCertificateStore that is loaded under the password. Both exports use that same password
 * again. A failure inside a procedure's try block is caught there and passes through RaiseWrapped,
 * which adds the procedure's name.
 */
#include "upgrade/certificates/pfx_strings.h"

#include "platform/exception.h"
#include "platform/numbers.h"
#include "upgrade/certificates/certificate.h"

namespace brennic {
namespace {

// Only the message survives: a cause of a derived class leaves as plain Exception, so callers
// can't catch it by its own type.
[[noreturn]] void RaiseWrapped(const String& procedure, const Exception& cause) {
  throw Exception(u"GECertUtilities." + procedure + u"\n" + cause.Message());
}

}  // namespace

TBytes FilePFXCertificateToString(const String& fileName, const String& psw) {
  try {
    TCertificateStore store;
    if (!store.LoadPfx(LoadFileBytes(fileName), psw)) {
      throw Exception(u"Mistókst að hlaða inn skilríki frá skránni " + fileName);
    }
    return store.Certificate(store.Count() - 1).ExportPfx(psw);
  } catch (const Exception& error) {
    RaiseWrapped(u"FilePFXCertificateToString", error);
  }
}

bool StringPFXCertificateToFile(const String& fileName, const TBytes& certString,
                                const String& psw) {
  // Set before the step it names, so the number tells which step failed: a refused image reports
  // 3, a failed write 6.
  int stage = 1;
  try {
    TCertificateStore store;
    stage = 2;
    const bool loaded = store.LoadPfx(certString, psw);
    stage = 3;
    if (!loaded) throw Exception(u"Mistókst að hlaða inn skilríki");
    stage = 4;
    const TCertificate& first = store.Certificate(0);
    stage = 5;
    const TBytes image = first.ExportPfx(psw);
    stage = 6;
    WriteBytesToFile(image, fileName);
    stage = 7;
    return true;
  } catch (const Exception& error) {
    RaiseWrapped(u"StringPFXCertificateToFile TraceId: " + IntToStr(stage), error);
  }
}

std::unique_ptr<TCertificate> StringPFXCertificateToCertificate(const TBytes& certString,
                                                                const String& psw) {
  if (certString.empty()) return nullptr;
  try {
    TCertificateStore store;
    if (!store.LoadPfx(certString, psw)) {
      throw Exception(u"Mistókst að hlaða inn skilríki frá streng");
    }
    // Cloned because the store, with the certificate it holds, is destroyed on return.
    return store.Certificate(0).Clone();
  } catch (const Exception& error) {
    RaiseWrapped(u"StringPFXCertificateToCertificate", error);
  }
}

}  // namespace brennic
