#include "upgrade/installation_row_counts.h"

#include "support/sample/table_file_reader.h"

namespace brennic::test {

std::map<String, int> RowCounts(const TestInstallation& installation) {
  std::map<String, int> counts;
  auto count = [&](const String& key, const String& path) {
    TableFileReader file(path);
    counts[key] = file.OpenStatus() == 0 ? static_cast<int>(file.Records(0).size()) : -1;
  };
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    if (table.area != sample::TableArea::kCompany) {
      const String folder = table.area == sample::TableArea::kSystem ? installation.SystemFolder()
                                                                     : installation.CommonFolder();
      count(table.tableName, sample::TableFile(folder, table));
      continue;
    }
    for (const sample::CompanyPlan& company : installation.Plan().companies) {
      count(company.id + u"/" + table.tableName,
            installation.CompanyTableFile(company.id, table.tableName));
    }
  }
  return counts;
}

}  // namespace brennic::test
