// Services of other subsystems the company database calls. Each is not built yet and says so
// by name, so that no caller mistakes a missing service for an answer.
#include "companydb/default_database.h"
#include "foundation/cannot_run_errors.h"

namespace brennic {
namespace {

[[noreturn]] void NotBuiltYet(const char16_t* handler) {
  throw ENotBuiltYet(String(u"TvqDefaultDatabase.") + handler + u" is not built yet");
}

}  // namespace

// The settle-dissolve worker of the receivable and payable settlements.
void TvqDefaultDatabase::ArSettleDissolve(int32_t, int32_t) { NotBuiltYet(u"SettleDissolve"); }
void TvqDefaultDatabase::APSettleDissolve(int32_t, int32_t) { NotBuiltYet(u"SettleDissolve"); }

}  // namespace brennic
