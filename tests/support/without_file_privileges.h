// Runs a piece of a test as an ordinary user would see the file system, also when the tests run
// as root (CI does): root reads, writes and deletes files whatever their mode, so a test of what
// happens to a read-only file proves nothing there unless the privilege is gone.
#pragma once

#include <functional>

namespace brennic::test {

// Calls `body` on a thread of its own that has given up the capabilities that let root pass by a
// file's mode (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), from its effective and its
// permitted set, so that access() too answers as for an ordinary owner. Capabilities belong to a
// thread, so the rest of the test program keeps its own. Without root, `body` runs here as it is.
// Returns false (and runs nothing) when the capabilities could not be given up.
bool WithoutFilePrivileges(const std::function<void()>& body);

}  // namespace brennic::test
