// The record manager here lets go of a closed file at once, so the quarter-second pauses before a
// table file is replaced (fourteen in a whole upgrade of the sample, three and a half seconds of
// each run) only stretch the tests that run the upgrade inside this process and its children.
// The program's own runs (the upgraded sample, the end-to-end test) keep them, and the database
// layer's tests check the pause itself.
#include "db/record_manager_calls.h"

namespace brennic {
namespace {

void SkipFileReleasePause(int) {}

const bool kFileReleasePauseSkipped = (SetFileReleasePause(&SkipFileReleasePause), true);

}  // namespace
}  // namespace brennic
