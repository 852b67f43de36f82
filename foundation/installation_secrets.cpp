#include "foundation/installation_secrets.h"

#include <sys/stat.h>

#include <map>
#include <mutex>

#include "platform/case_fold.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"

namespace brennic {
namespace {

// Setting names compare as ini keys do, without regard to case.
struct NameLess {
  bool operator()(const String& a, const String& b) const {
    return FoldCaseLatin1(a) < FoldCaseLatin1(b);
  }
};
using SecretMap = std::map<String, String, NameLess>;

std::mutex gSecretsLock;
SecretMap gSecrets;

}  // namespace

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

String ReadSecretSetting(const String& settingsFile, const String& name) {
  CheckSecretsFileAccess(settingsFile);
  return IniFile(settingsFile).ReadString(kSecretsSection, name, String());
}

String ReadInstallationSecret(const String& settingsFile, const String& name) {
  String value = ReadSecretSetting(settingsFile, name);
  if (value.empty()) {
    throw Exception(u"Setting " + name + u" of [" + String(kSecretsSection) + u"] is missing in " +
                    settingsFile + u".");
  }
  return value;
}

void LoadInstallationSecrets(const String& settingsFile) {
  CheckSecretsFileAccess(settingsFile);
  const IniFile ini(settingsFile);
  SecretMap values;
  for (const String& name : ini.ReadSection(kSecretsSection)) {
    String value = ini.ReadString(kSecretsSection, name, String());
    if (!value.empty()) values.emplace(name, std::move(value));
  }
  std::lock_guard<std::mutex> lock(gSecretsLock);
  gSecrets = std::move(values);
}

void SetInstallationSecret(const String& name, const String& value) {
  std::lock_guard<std::mutex> lock(gSecretsLock);
  if (value.empty()) {
    gSecrets.erase(name);
  } else {
    gSecrets[name] = value;
  }
}

void ClearInstallationSecrets() {
  std::lock_guard<std::mutex> lock(gSecretsLock);
  gSecrets.clear();
}

String InstallationSecret(const String& name) {
  std::lock_guard<std::mutex> lock(gSecretsLock);
  const auto found = gSecrets.find(name);
  if (found == gSecrets.end()) {
    throw Exception(u"The installation setting " + name + u" of section [" +
                    String(kSecretsSection) + u"] is not set.");
  }
  return found->second;
}

}  // namespace brennic
