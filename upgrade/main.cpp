// The brennic program.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/filesystem.h"
#include "upgrade/usage.h"
#include "vocabulary/install_vocabulary.h"

int main(int argc, char** argv) {
  using namespace brennic;
  InstallVocabulary();
  std::vector<String> args;
  for (int i = 1; i < argc; ++i) args.push_back(FromUtf8(argv[i]));

  // Only the usage text exists so far: every start shows it.
  for (const String& line : UsageLines(ProgramFileName())) ConsoleWriteLine(line);
  return -1;
}
