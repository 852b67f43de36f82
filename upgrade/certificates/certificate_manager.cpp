#include "upgrade/certificates/certificate_manager.h"

#include "foundation/file_helpers.h"
#include "foundation/messages.h"
#include "platform/format.h"
#include "platform/filesystem.h"
#include "upgrade/company_upgrade_services.h"

namespace brennic {
namespace {

String& ResourceFolderSetting() {
  static String folder;
  return folder;
}

TBytes LoadResourceFile(const String& resourceName) {
  const String file = IncludeTrailingPathDelimiter(CertificateResourceFolder()) + resourceName;
  if (!FileExists(file)) {
    throw Exception(Format(u"Tókst ekki að lesa frá auðlind: %s",
                               {u"the program has no resource file " + resourceName}));
  }
  return LoadFileBytes(file);
}

}  // namespace

String CertificateResourceFolder() {
  const String& folder = ResourceFolderSetting();
  return folder.empty() ? ProgramDirectory() : folder;
}

void SetCertificateResourceFolder(const String& folder) { ResourceFolderSetting() = folder; }

bool CertificateManager::ReplaceVQSystemCertificateWithResource(const String& resourceName,
                                                                const String&) {
  try {
    try {
      LoadResourceFile(resourceName);
    } catch (const EStepCannotRun&) {
      throw;
    } catch (const Exception& error) {
      throw Exception(
          Format(u"Tókst ekki að hlaða inn skilríkjum frá auðlind: %s", {error.Message()}));
    }
    throw ENotBuiltYet(u"The certificate resource " + resourceName +
                       u" is present, but this build cannot read certificates.");
  } catch (const EStepCannotRun&) {
    throw;
  } catch (const Exception& error) {
    throw Exception(Format(u"Aðgerð tókst ekki. Villa %s", {error.Message()}));
  }
}

}  // namespace brennic
