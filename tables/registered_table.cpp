/*
 * Opens a table known only by its class name: the creator passed to DoOpenTableForDatabase looks
 * the class up in the registry and throws when it is not there.
 */
#include "tables/registered_table.h"

#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "platform/exception.h"

namespace brennic {

TvqTable& OpenRegisteredTable(TvqDatabase* database, TvqTable*& table, const String& className) {
  return *DoOpenTableForDatabase(
      database,
      [&className] {
        const TableClassInfo* info = FindTableClassByName(className);
        if (info == nullptr) throw Exception(className + u" is not registered");
        return info->create();
      },
      table, false);
}

}  // namespace brennic
