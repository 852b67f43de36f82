// The optional handlers that the caller of the upgrade driver passes on to the synchronisation
// and the record transfer. An empty std::function means the caller gave none.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

// Count -1 starts a phase (msg is its caption), -2 is one step of the current phase; the
// synchronisation and the record transfer send their own lines with 0, -1 or a record number.
using TOnMessage =
    std::function<void(const String& msg, const String& fromName, const String& toName, int32_t count)>;
// A new total; 0 means done.
using TOnProgressCount = std::function<void(int32_t count)>;
// The table-file filter: false leaves an existing file out of the synchronisation.
using TOnValidateFile = std::function<bool(const String& fileName)>;

struct TUpgradeHandlers {
  TOnMessage OnMessage;
  TOnProgressCount OnProgressCount;
  TOnValidateFile OnValidateFile;
};

}  // namespace brennic
