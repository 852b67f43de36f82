#include "upgrade/certificates/certificate_manager.h"

#include "companydb/thread_databases.h"
#include "foundation/cannot_run_errors.h"
#include "foundation/file_helpers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/paths_manager.h"
#include "platform/datetime.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "platform/string_functions.h"
#include "upgrade/certificates/cert_utilities.h"
#include "upgrade/certificates/certificate.h"

namespace brennic {
namespace {

constexpr char16_t kSystemCertificateId[] = u"VQSYSTEMCERT";
constexpr int32_t kNoCertificateChosen = 3014957;
constexpr size_t kAuthenticationNameLength = 20;

String& ResourceFolderSetting() {
  static String folder;
  return folder;
}

// The resource's bytes; a missing file is the specified failure of a program without it, a file
// that cannot be read is one that cannot be loaded.
TBytes LoadResourceFile(const String& resourceName) {
  const String file = CertificateResourceFile(resourceName);
  if (!FileExists(file)) {
    throw Exception(Format(
        u"Tókst ekki að hlaða inn skilríkjum frá auðlind: %s",
        {Format(u"Tókst ekki að lesa frá auðlind: %s",
                {u"the program has no resource file " + resourceName})}));
  }
  try {
    return LoadFileBytes(file);
  } catch (const Exception& error) {
    throw ECertificateNotReplaced(
        Format(u"Tókst ekki að hlaða inn skilríkjum frá auðlind: %s", {error.Message()}));
  }
}

AnsiStr UpperShort(const String& text) { return UpperCaseShort(ToAnsi(text)); }

bool SameTrimmed(const String& a, const String& b) { return Trim(a) == Trim(b); }

}  // namespace

String CertificateResourceFile(const String& resourceName) {
  const String& folder = ResourceFolderSetting();
  if (!folder.empty()) return IncludeTrailingPathDelimiter(folder) + resourceName;
  const String beside = ProgramDirectory() + resourceName;
  if (FileExists(beside)) return beside;
  return IncludeTrailingPathDelimiter(ThePathsManager().ExePath) + resourceName;
}

void SetCertificateResourceFolder(const String& folder) { ResourceFolderSetting() = folder; }

CertificateManager::CertificateManager(TvqDefaultDatabase* database, const String& storedPassword)
    : fDatabase(database ? *database : ThreadDatabase()) {
  // Every id in turn, so that one certificate that cannot be read hides none after it.
  TCertUtilities stored(&fDatabase);
  for (const String& id : stored.GetStoredCertificates()) {
    String password = storedPassword;
    if (auto certificate = stored.GetCerificateAsCert(id, password, false)) {
      fCertificateList.push_back(std::move(certificate));
    }
  }
}

CertificateManager::~CertificateManager() = default;

bool CertificateManager::IsAuthenticateCertificate(const TCertificate& certificate) {
  const String name = certificate.FriendlyName();
  const size_t start = name.find_first_not_of(u' ');
  if (start == String::npos) return false;
  return UpperShort(name.substr(start, kAuthenticationNameLength))
             .find(UpperShort(u"Auðkenningarskilríki")) != AnsiStr::npos;
}

bool CertificateManager::IsESKCertificate(const TCertificate& certificate) {
  return certificate.CodeSigning();
}

bool CertificateManager::ValidFriendlyName(const TCertificate& certificate) const {
  return !UseFriendlyName || certificate.FriendlyName() == FriendlyName;
}

bool CertificateManager::Matches(const TCertificate& certificate, const String& issuedTo,
                                 const String& issuedBy, const String& expirationDate) const {
  return SameTrimmed(certificate.IssuedTo(), issuedTo) &&
         SameTrimmed(certificate.IssuedBy(), issuedBy) &&
         SameTrimmed(DateToStr(certificate.ValidTo()), expirationDate) &&
         ValidFriendlyName(certificate);
}

TCertificate* CertificateManager::MakeDefault(TCertificate* certificate) {
  if (certificate) fDefaultCertificate = certificate;
  return certificate;
}

TCertificate* CertificateManager::LoadDefaultCertificate(const String& issuedTo,
                                                         const String& issuedBy,
                                                         const String& expirationDate) {
  for (const auto& certificate : fCertificateList) {
    if (Matches(*certificate, issuedTo, issuedBy, expirationDate)) {
      return MakeDefault(certificate.get());
    }
  }
  return nullptr;
}

TCertificate* CertificateManager::LoadDefaultCertificateEsk(const String& serialNumber,
                                                            const String& issuedTo,
                                                            const String& expirationDate,
                                                            const String& issuedBy) {
  for (const auto& certificate : fCertificateList) {
    if (SameTrimmed(certificate->SerialNumber(), serialNumber) &&
        Matches(*certificate, issuedTo, issuedBy, expirationDate)) {
      return MakeDefault(certificate.get());
    }
  }
  return nullptr;
}

TCertificate* CertificateManager::LoadDefaultCertificateEx(const String& issuedTo,
                                                           const String& issuedBy,
                                                           const String& certificateImportId,
                                                           const String& serialNumber,
                                                           const String& expirationDate) {
  for (const auto& certificate : fCertificateList) {
    const bool found = Matches(*certificate, issuedTo, issuedBy, expirationDate) ||
                       certificate->CertificateImportId == certificateImportId;
    if (!found) continue;
    if (!serialNumber.empty() && certificate->SerialNumber() != serialNumber) continue;
    return MakeDefault(certificate.get());
  }
  return nullptr;
}

void CertificateManager::DoGetCertificate(TCertificate*& certificate) const {
  if (fDefaultCertificate == nullptr) {
    throw Exception(FormatCatalogMessage(u"Ekkert skilríki er valið.", {}, kNoCertificateChosen));
  }
  certificate = fDefaultCertificate;
}

bool CertificateManager::ReplaceVQSystemCertificateWithResource(const String& resourceName,
                                                                const String& pw) {
  try {
    const TBytes resource = LoadResourceFile(resourceName);
    TCertificateStore store;
    for (const auto& listed : fCertificateList) {
      if (listed->CertificateImportId != kSystemCertificateId) continue;
      const size_t before = store.Count();
      if (!store.LoadPfx(resource, pw) || store.Count() == before) {
        throw ECertificateNotReplaced(u"Mistókst að hlaða inn skilríki frá auðlind");
      }
      const TCertificate& newer = store.Certificate(store.Count() - 1);
      if (newer.ValidTo() <= listed->ValidTo()) continue;
      try {
        const TBytes image = newer.ExportPfx(pw);
        TCertUtilities stored(&fDatabase);
        stored.RemovePXFCerificate(kSystemCertificateId, String(), false);
        if (!stored.ImportPFXCerificateFromString(image, kSystemCertificateId, false, pw)) {
          throw Exception(u"Tókst ekki að lesa inn i töflu.");
        }
      } catch (const EStepCannotRun&) {
        throw;
      } catch (const Exception& error) {
        throw ECertificateNotReplaced(error.Message());
      }
      return true;
    }
    return false;
  } catch (const EStepCannotRun&) {
    throw;
  } catch (const ECertificateNotReplaced& error) {
    throw ECertificateNotReplaced(Format(u"Aðgerð tókst ekki. Villa %s", {error.Message()}));
  } catch (const Exception& error) {
    throw Exception(Format(u"Aðgerð tókst ekki. Villa %s", {error.Message()}));
  }
}

}  // namespace brennic
