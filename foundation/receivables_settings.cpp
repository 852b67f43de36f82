#include "foundation/receivables_settings.h"

#include <mutex>

#include "platform/ini_file.h"

namespace brennic {
namespace {

std::mutex gSettingsLock;
String gInsurerGroup;

}  // namespace

void LoadReceivablesSettings(const String& settingsFile) {
  SetInsurerCustomerGroup(
      IniFile(settingsFile).ReadString(kReceivablesSection, kInsurerGroupSetting, String()));
}

void SetInsurerCustomerGroup(const String& group) {
  std::lock_guard<std::mutex> lock(gSettingsLock);
  gInsurerGroup = group;
}

String InsurerCustomerGroup() {
  std::lock_guard<std::mutex> lock(gSettingsLock);
  return gInsurerGroup;
}

}  // namespace brennic
