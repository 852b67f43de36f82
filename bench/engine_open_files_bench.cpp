// Opening many different record files once each, as a run of the upgrade or a comparison of two
// installations does: every .DAT file under a folder opened through the record manager, its first
// record read, and closed, for several rounds. A file's first open in a process makes its
// connection anew (the parked connection of an earlier round is gone once more than a few dozen
// files came between), so this measures the open of a file not open before. Prints the time of
// one open, read and close, and the files that would not open.
//
//   engine_open_files_bench FOLDER [rounds]     (default 3; FOLDER: e.g. a sample installation)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"

namespace {

using namespace brennic;
using WallClock = std::chrono::steady_clock;

std::vector<std::string> RecordFiles(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.size() > 4 && name.substr(name.size() - 4) == ".DAT") {
      files.push_back(entry.path().string());
    }
  }
  return files;
}

// Open read-only, read the first record in the order it is stored, close: false when the
// file would not open.
bool OpenReadClose(const std::string& path) {
  TTableClientID id;
  InitProbeClientId(id);
  TPositionBlock block;
  KeyBufferType key;
  PutFileName(key, FromUtf8(path));
  uint32_t length = 0;
  if (CallBtrieve(engine::kOpOpen, block.bytes, nullptr, length, key.bytes, -2, id) != 0) {
    return false;
  }
  std::vector<uint8_t> record(65536);
  length = static_cast<uint32_t>(record.size());
  CallBtrieve(engine::kOpStepFirst, block.bytes, record.data(), length, key.bytes, 0, id);
  length = 0;
  CallBtrieve(engine::kOpClose, block.bytes, nullptr, length, key.bytes, 0, id);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: engine_open_files_bench FOLDER [rounds]\n");
    return 2;
  }
  const std::vector<std::string> files = RecordFiles(argv[1]);
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  int failed = 0;
  const auto start = WallClock::now();
  for (int round = 0; round < rounds; ++round) {
    for (const std::string& file : files) {
      if (!OpenReadClose(file) && round == 0) ++failed;
    }
  }
  const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
  const double opens = static_cast<double>(files.size()) * rounds;
  std::printf("%zu record files, %d rounds%s: %.1f us per open, first read and close; %d would"
              " not open\n",
              files.size(), rounds,
#ifdef NDEBUG
              "",
#else
              " (DEBUG BUILD: use scripts/bench.sh)",
#endif
              seconds * 1e6 / opens, failed);
  return 0;
}
