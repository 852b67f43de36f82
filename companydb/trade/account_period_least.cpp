// The accounting-period questions of the trade services are not built yet: each says so by name.
#include "companydb/default_database.h"
#include "foundation/cannot_run_errors.h"

namespace brennic {

String TvqDefaultDatabase::GetDefaultAccountPeriod() {
  throw ENotBuiltYet(u"TvqDefaultDatabase.GetDefaultAccountPeriod is not built yet");
}

int32_t TvqDefaultDatabase::AccountPeriodForDate(uint32_t, uint32_t&, uint32_t&) {
  throw ENotBuiltYet(u"TvqDefaultDatabase.AccountPeriodForDate is not built yet");
}

}  // namespace brennic
