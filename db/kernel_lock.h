// The kernel's one process-wide lock: guards the session pool, the record-lock probe and the
// loading of table definitions from the dictionary. Created on first use (the kernel's start-up
// takes it), never freed before the other kernel state.
#pragma once

namespace brennic {

class TvqCriticalSection;

TvqCriticalSection& KernelLock();

}  // namespace brennic
