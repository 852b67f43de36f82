// The brennic program.
#include "upgrade/program_main.h"

int main(int argc, char** argv) { return brennic::ProgramMain(argc, argv); }
