// Sample files that every process of one test program would make alike (the full sample
// installation as the generator leaves it, the same upgraded once), made once for all of them: a
// ctest run starts the program as several shards and as a process for each test that kills,
// forks or fills a disk, and each of those wrote the same 150 MB again. The first process to ask
// makes them under a lock while the others wait, and publishes them with one rename, so that a
// folder that is there is whole.
//
// The folder lies beside the tests' own temporary folders ($TMPDIR, or /tmp) and is named after
// the program's file and its identity (device, inode, size, modification time): a rebuilt
// program writes its own and removes the one the build before left.
#pragma once

#include <functional>
#include <string>

#include "platform/text.h"

namespace brennic::test {

// The folder (with a closing "/") that holds what write(root) wrote into an empty root for name
// (a file name), written first when no process of this program has. Throws std::runtime_error
// when it cannot be made, and whatever write throws.
String SharedSampleFolder(const std::string& name,
                          const std::function<void(const String& root)>& write);

}  // namespace brennic::test
