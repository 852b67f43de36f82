// brennic-sample <folder> [--records N | --menu-steps]: writes a sample installation into folder
// (with --menu-steps the installation whose menu steps have templates to make).
#include <cstdio>
#include <exception>
#include <string>

#include "platform/text.h"
#include "tools/sample/sample_installation.h"
#include "tools/sample/sample_variants.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: brennic-sample <folder> [--records N | --menu-steps]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool menuSteps = argc == 3 && std::string(argv[2]) == "--menu-steps";
  if (argc != 2 && argc != 4 && !menuSteps) return Usage();
  brennic::sample::SampleOptions options;
  if (argc == 4) {
    if (std::string(argv[2]) != "--records") return Usage();
    try {
      options.records = std::stoi(argv[3]);
    } catch (const std::exception&) {
      return Usage();
    }
    if (options.records < 0) return Usage();
  }
  try {
    const brennic::String folder = brennic::FromUtf8(argv[1]);
    if (menuSteps) {
      brennic::sample::WriteInstallation(folder, brennic::sample::MenuStepsPlan());
    } else {
      brennic::sample::WriteSampleInstallation(folder, options);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brennic-sample: %s\n", error.what());
    return 1;
  }
  std::printf("sample installation written to %s\n", argv[1]);
  return 0;
}
