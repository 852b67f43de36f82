// A file-size limit of the process (`ulimit -f`): by default the kernel ends the process with
// SIGXFSZ at the first write past it, without a word and without the run log. Ignored, the write
// fails with EFBIG instead, and the run reports it like a full disk, naming the file.
#pragma once

namespace brennic {

// For the rest of the process.
void LetWritesPastTheFileSizeLimitFail();

}  // namespace brennic
