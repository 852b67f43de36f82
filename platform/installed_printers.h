// The printers installed on this computer, in the system's list order. This program prints
// nothing and asks no print system: the list is empty unless a test gives one.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

std::vector<String> InstalledPrinterNames();
// Replaces the list (tests); an empty list restores the real, empty one.
void SetInstalledPrinterNames(std::vector<String> names);

}  // namespace brennic
