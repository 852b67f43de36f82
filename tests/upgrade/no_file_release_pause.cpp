// The quarter-second pauses of a wait for a file that another process holds (five before the
// upgrade gives up on it) only stretch the tests that run the upgrade inside this process and its
// children. The program's own runs keep them, and the database layer's tests check the pause
// itself.
#include "db/record_manager_calls.h"

namespace brennic {
namespace {

void SkipFileReleasePause(int) {}

const bool kFileReleasePauseSkipped = (SetFileReleasePause(&SkipFileReleasePause), true);

}  // namespace
}  // namespace brennic
