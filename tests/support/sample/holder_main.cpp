// brennic-test-holder: holds a table file open or a record locked for a test, in a process of
// its own, until its standard input ends.
//   brennic-test-holder open <file> normal|exclusive|readonly
//   brennic-test-holder lock <file> <key number> <key text>
// Writes "held" on a line once it holds the resource, or "status <n> at <what>" and ends.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/text.h"

namespace {

using namespace brennic;
using namespace brennic::engine;

int Answer(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  return line == "held" ? 0 : 1;
}

void WaitForRelease() {
  char buffer[64];
  while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
  }
}

int8_t OpenModeOf(const std::string& mode) {
  if (mode == "exclusive") return kOpenExclusive;
  if (mode == "readonly") return kOpenReadOnly;
  return kOpenNormal;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool open = args.size() == 3 && args[0] == "open";
  const bool lock = args.size() == 4 && args[0] == "lock";
  if (!open && !lock) return Answer("usage: open <file> <mode> | lock <file> <key> <text>");
  TTableClientID id;
  id.ServiceAgentID[0] = 'H';
  id.ServiceAgentID[1] = 'D';
  id.ClientIdentifier = 1;
  TPositionBlock block;
  KeyBufferType key;
  if (!PutFileName(key, FromUtf8(args[1]))) return Answer("bad file name");
  std::vector<uint8_t> record(65535, 0);
  uint32_t length = 0;
  int16_t status = CallBtrieve(kOpOpen, block.bytes, record.data(), length, key.bytes,
                               open ? OpenModeOf(args[2]) : int8_t{kOpenNormal}, id);
  if (status != 0) return Answer("status " + std::to_string(status) + " at open");
  if (lock) {
    std::memset(key.bytes, 0, sizeof key.bytes);
    const AnsiStr text = ToAnsi(FromUtf8(args[3]));
    std::memcpy(key.bytes, text.data(), std::min(text.size(), sizeof key.bytes - 1));
    length = static_cast<uint32_t>(record.size());
    status = CallBtrieve(kOpGetEqual + kBiasSingleNoWait, block.bytes, record.data(), length,
                         key.bytes, static_cast<int8_t>(std::stoi(args[2])), id);
    if (status != 0) return Answer("status " + std::to_string(status) + " at lock");
  }
  Answer("held");
  WaitForRelease();
  length = 0;
  CallBtrieve(kOpClose, block.bytes, record.data(), length, key.bytes, 0, id);
  return 0;
}
