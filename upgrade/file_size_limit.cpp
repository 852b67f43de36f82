#include "upgrade/file_size_limit.h"

#include <csignal>

namespace brennic {

void LetWritesPastTheFileSizeLimitFail() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace brennic
