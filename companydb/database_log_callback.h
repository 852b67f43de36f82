// The dialogs' log callback of the company database: dialog texts go to the company's event log
// in the application kinds that ask for it (6 and 11). Nothing in this program sets the kind,
// so it stays 0 and the callback does nothing here.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

extern int32_t ApplicationKind;

// Never raises.
void DatabaseLogCallback(const String& text, int level);
// Makes DatabaseLogCallback the dialogs' log callback.
void InstallDatabaseLogCallback();

}  // namespace brennic
