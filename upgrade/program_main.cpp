#include "upgrade/program_main.h"

#include <csignal>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "upgrade/brennic_program.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/file_size_limit.h"
#include "upgrade/program_console.h"
#include "upgrade/program_lookups.h"
#include "upgrade/program_trace.h"
#include "upgrade/stop_request.h"

namespace brennic {

int ProgramMain(int argc, char** argv) {
  InstallStopRequestHandlers();
  // A console that goes away (`brennic ... | head`) must not end the run half-way: what cannot
  // be written is dropped, and the run goes on to its log and its own exit code.
  std::signal(SIGPIPE, SIG_IGN);
  LetWritesPastTheFileSizeLimitFail();
  InstallProgramLookups();
  std::vector<String> args;
  for (int i = 1; i < argc; ++i) args.push_back(FromUtf8(argv[i]));
  try {
    return RunUnderProgramTraceSink([&] {
      TBrennicProgram program(args, DefaultUpgradeServices(), StandardConsole(), ProgramFileName());
      return program.BrennicMain();
    });
  } catch (const Exception& error) {
    // An error that nothing handles ends the run before any company, as the run time does.
    ConsoleWriteError(u"Exception " + error.Message());
    return 1;
  } catch (const std::exception& error) {
    ConsoleWriteError(u"Exception " + FromUtf8(error.what()));
    return 1;
  }
}

}  // namespace brennic
