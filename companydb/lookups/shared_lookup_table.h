// The database's shared read-only instance of a registered table class (the lookup tables of
// db/table_lookup_manager.h), for lookups that are given the class rather than a property.
#pragma once

namespace brennic {

class TvqDatabase;
class TvqTable;
struct TableClassInfo;

namespace lookups {

// The one instance of the class on the database, opened again when found closed. A class
// registered without a factory raises ENotBuiltYet "table class <name> is not built yet".
TvqTable& SharedLookupTable(TvqDatabase& database, const TableClassInfo& tableClass);

}  // namespace lookups
}  // namespace brennic
