#include "foundation/installation_secrets.h"

#include <sys/stat.h>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"

namespace brennic {

void CheckSecretsFileAccess(const String& settingsFile) {
  struct stat info {};
  if (stat(NativePath(settingsFile).c_str(), &info) != 0) {
    throw Exception(u"Settings file " + settingsFile + u" not found.");
  }
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    throw Exception(u"Settings file " + settingsFile +
                    u" may be read by others; only its owner may read it.");
  }
}

String ReadInstallationSecret(const String& settingsFile, const String& name) {
  CheckSecretsFileAccess(settingsFile);
  String value = IniFile(settingsFile).ReadString(u"Secrets", name, String());
  if (value.empty()) {
    throw Exception(u"Setting " + name + u" of [Secrets] is missing in " + settingsFile + u".");
  }
  return value;
}

}  // namespace brennic
