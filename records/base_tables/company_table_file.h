// A base table of a per-company file: its file name, the COMPANY area and its table id.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

inline void SetUpCompanyTable(TvqTable& table, const char16_t* fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace brennic
