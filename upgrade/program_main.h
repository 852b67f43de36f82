// The brennic program's whole run from its command line: the program's main, and a benchmark's
// copy of it that times the upgrade under other settings.
#pragma once

namespace brennic {

int ProgramMain(int argc, char** argv);

}  // namespace brennic
