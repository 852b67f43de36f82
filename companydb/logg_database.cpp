#include "companydb/logg_database.h"

#include "companydb/thread_databases.h"

namespace brennic {

TvqLoggDatabase::TvqLoggDatabase() {
  SetDatabaseName(u"Database_Logger");
  SetIsDefault(false);
  SetLoggSingleton(this, true);
}

TvqLoggDatabase::~TvqLoggDatabase() { SetLoggSingleton(this, false); }

}  // namespace brennic
