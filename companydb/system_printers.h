// Types and helpers of the company database's system-printer services (system_printers.cpp).
#pragma once

#include <functional>
#include <vector>

#include "foundation/printer_assignment.h"
#include "platform/text.h"

namespace brennic {

// The host's printer setting of a key, written into the system-printers row image; true when
// it has one.
using TOnGetSystemPrinter = std::function<bool(const String& key, SystemPrintersRecBytes rec)>;

// A printer a remote-desktop session makes per user carries "#" and the user's name: such a
// stored name ("Laser#JON (redirected 3)") answers the first installed printer that begins with
// the stored name up to the user's name, letters compared as Icelandic text in any case; any
// other name, or no match, answers the stored name.
String ResolveSessionPrinterName(const String& storedName, const String& userName,
                                 const std::vector<String>& installedPrinters);

}  // namespace brennic
