// Where the shared system tables keep their files.
#pragma once

#include <cstdint>

#include "db/table/table.h"
#include "db/table_registry.h"
#include "platform/text.h"

namespace brennic::system_tables {

// The table's file name in the registry, with the data extension.
inline String RegistryFile(int32_t tableId) { return IdTableConsToFileName(tableId, u".DAT"); }

// The table under the file name in the common area's folder of the country.
inline void InCountryFolder(TvqTable& table, const String& fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMMON");
  table.SetCountryDependent(true);
  table.SetTableID(tableId);
}

}  // namespace brennic::system_tables
