// Reads that the device failed (an I/O error, injected by the fault seam or real), counted over
// the process. The record manager gets over some of them without a word to its caller: a bundle
// whose commit met one is committed again from its redo entries. A program that must not report
// success after its disk failed a read asks whether the count grew while it ran.
#pragma once

#include <cstdint>

namespace brennic::engine {

int64_t FailedDeviceReads();
void NoteFailedDeviceRead();

}  // namespace brennic::engine
