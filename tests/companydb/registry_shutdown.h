// Declared ahead of a test's databases, it outlives them. When it goes it frees what the test's
// databases left in the process: the registry's databases and the event log, and the system
// database and dictionary made for the test's data folder, which is removed with the test.
#pragma once

#include "companydb/thread_databases.h"
#include "db/database.h"

namespace brennic::test {

struct RegistryShutdown {
  RegistryShutdown() = default;
  RegistryShutdown(const RegistryShutdown&) = delete;
  RegistryShutdown& operator=(const RegistryShutdown&) = delete;
  ~RegistryShutdown() {
    ShutdownDatabaseRegistry();
    ShutdownDatabaseLayer();
  }
};

}  // namespace brennic::test
