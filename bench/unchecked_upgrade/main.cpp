// The upgrade benchmark's run without the key checks of the tables the upgrade opens: the program
// as users run it, but for that one seam, so that the benchmark can print what the checks cost.
// Never shipped.
#include "upgrade/program_main.h"
#include "upgrade/table_key_guard.h"

int main(int argc, char** argv) {
  brennic::SetTableKeyChecksOff(true);
  return brennic::ProgramMain(argc, argv);
}
