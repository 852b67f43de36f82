/*
 * Keeps one process-wide list of customer ids behind a mutex: loading parses a comma text into it,
 * and readers get a copy.
 */
#include "documents/edoc/edocument_settings.h"

#include <mutex>

#include "platform/ini_file.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

std::mutex gSettingsLock;
std::vector<String> gCustomIdCustomers;

}  // namespace

void LoadEDocumentSettings(const String& settingsFile) {
  SetCustomIdCustomers(
      IniFile(settingsFile).ReadString(kEDocumentsSection, kCustomIdCustomersSetting, String()));
}

void SetCustomIdCustomers(const String& commaList) {
  std::vector<String> ids;
  size_t start = 0;
  // For "a, b" start runs 0, 2, 5; the empty piece after a trailing comma is dropped.
  while (start <= commaList.size()) {
    size_t comma = commaList.find(u',', start);
    if (comma == String::npos) comma = commaList.size();
    if (String id = Trim(commaList.substr(start, comma - start)); !id.empty()) {
      ids.push_back(std::move(id));
    }
    start = comma + 1;
  }
  // Parsing is done by now, so the lock covers only the swap.
  std::lock_guard<std::mutex> lock(gSettingsLock);
  gCustomIdCustomers = std::move(ids);
}

std::vector<String> CustomIdCustomers() {
  std::lock_guard<std::mutex> lock(gSettingsLock);
  return gCustomIdCustomers;
}

}  // namespace brennic
