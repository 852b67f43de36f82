/*
 * Holds one process-wide list behind a mutex; readers get a copy, which a later replacement does
 * not touch.
 */
#include "platform/installed_printers.h"

#include <mutex>
#include <utility>

namespace brennic {
namespace {

std::mutex gMutex;
std::vector<String> gNames;

}  // namespace

std::vector<String> InstalledPrinterNames() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gNames;
}

void SetInstalledPrinterNames(std::vector<String> names) {
  std::lock_guard<std::mutex> lock(gMutex);
  gNames = std::move(names);
}

}  // namespace brennic
