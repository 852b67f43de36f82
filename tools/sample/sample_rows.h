// The rows the sample installation writes, table by table.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic::sample {

using RecordImages = std::vector<std::vector<uint8_t>>;

struct CompanyRows {
  String companyId;
  int32_t dataVersion = 30;   // control number 6
  int32_t subVersion = 505;   // control number 64
  bool withWorkRows = false;  // the rows where repairs and migration steps act
  int records = 0;            // extra GENUMBER rows
};

// The rows of one company table (empty when the company has none of it).
RecordImages CompanyTableRows(const String& tableName, const CompanyRows& company);
// The rows of an installation or common table, and of the update templates.
RecordImages InstallationTableRows(const String& tableName);
RecordImages UpdateTemplateRows(const String& tableName);

}  // namespace brennic::sample
