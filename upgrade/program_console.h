// The program's console: standard output, standard error and answers read from standard input.
// Tests give the program one that records what it writes and answers from a script.
#pragma once

#include "platform/text.h"

namespace brennic {

class TProgramConsole {
 public:
  virtual ~TProgramConsole() = default;
  virtual void Write(const String& text) = 0;  // no line end; flushed
  virtual void WriteLine(const String& text) = 0;
  virtual void WriteError(const String& text) = 0;  // standard error, with a line end
  virtual bool ReadLine(String& line) = 0;          // false at end of input
};

TProgramConsole& StandardConsole();

}  // namespace brennic
