// brennic-sample <folder> [--records N]: writes a sample installation into folder.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/text.h"
#include "tools/sample/sample_installation.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: brennic-sample <folder> [--records N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) return Usage();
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
    brennic::sample::WriteSampleInstallation(brennic::FromUtf8(argv[1]), options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brennic-sample: %s\n", error.what());
    return 1;
  }
  std::printf("sample installation written to %s\n", argv[1]);
  return 0;
}
