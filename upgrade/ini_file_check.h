// Whether a file named as the program's ini file may be read and written as one. The paths
// manager writes missing keys back into the ini file, so a device, a FIFO, a folder or a file
// that holds something else must be refused before anything reads or writes it.
#pragma once

#include "platform/text.h"

namespace brennic {

struct TIniFileCheck {
  enum class Verdict {
    kUsable,      // a regular file of sections and keys, or empty; or a missing file
    kUnreadable,  // a regular file that cannot be read
    kRefused,     // not an ini file: never to be read or written as one
  };
  Verdict verdict = Verdict::kUsable;
  String message;  // one line naming the file, for all but kUsable
};

// Never opens anything but a regular file, so a FIFO cannot hang the program.
TIniFileCheck CheckIniFile(const String& fileName);

}  // namespace brennic
