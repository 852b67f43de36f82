// The table-class pattern of a company table: its registry file name, the COMPANY area, per
// company, and its table id.
#pragma once

#include <cstdint>

namespace brennic {

class TvqTable;

void SetUpCompanyTable(TvqTable& table, int32_t tableId);

}  // namespace brennic
