/*
 * Hands each console call straight to the platform's console functions, through one object that
 * the whole process shares.
 */
#include "upgrade/program_console.h"

#include "platform/console.h"

namespace brennic {
namespace {

class TStandardConsole : public TProgramConsole {
 public:
  void Write(const String& text) override { ConsoleWrite(text); }
  void WriteLine(const String& text) override { ConsoleWriteLine(text); }
  void WriteError(const String& text) override { ConsoleWriteError(text); }
  bool ReadLine(String& line) override { return ConsoleReadLine(line); }
};

}  // namespace

TProgramConsole& StandardConsole() {
  // Lives until the process exits, so a caller may keep the reference.
  static TStandardConsole console;
  return console;
}

}  // namespace brennic
