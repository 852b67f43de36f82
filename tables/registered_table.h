// A table of a registered class (by its class name), made and opened on first use on a database,
// for table classes that use other modules' tables: tests can stand in for the class.
#pragma once

#include "db/table/table.h"

namespace brennic {

// table keeps the object (its owner frees it); throws Exception when no class has the name.
TvqTable& OpenRegisteredTable(TvqDatabase* database, TvqTable*& table, const String& className);

}  // namespace brennic
