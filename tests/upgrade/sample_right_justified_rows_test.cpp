// The upgraded sample's company, system and common rows hold every right-justified number as its
// table class stores it: a row a look-up through the class could not meet (a number not in the
// field's width) is a row the sample writes in a form the program never writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Only text is stored justified: the property on a number, date or flag field (a tax code's
// percent, a workplace id) leaves what it holds as it is.
bool StoredJustified(const TvqField& field) {
  return StoresRightJustified(field) && field.InternalFieldKind() == ifkData;
}

// "TABLE.Field 'stored'" of every row of the class whose number is not in the field's form.
void CollectMisses(TvqTable& table, const String& tableName, std::vector<std::string>& misses) {
  std::vector<const TvqField*> justified;
  for (int i = 0; i < table.vqFieldCount(); ++i) {
    const TvqField* field = table.vqFields(i);
    if (StoredJustified(*field)) justified.push_back(field);
  }
  if (justified.empty()) return;
  for (table.First(); !table.Eof(); table.Next()) {
    for (const TvqField* field : justified) {
      const String stored = field->GetAsString();
      if (Trim(stored).empty()) continue;
      if (stored != StoredTextForm(*field, stored)) {
        misses.push_back(ToUtf8(tableName + u"." + field->FieldName() + u" '" + stored + u"'"));
      }
    }
  }
}

// The rows of the tables in area, read through their classes on database.
void CollectAreaMisses(TvqDefaultDatabase& database, sample::TableArea area,
                       std::vector<std::string>& misses) {
  for (const sample::SampleTableDef& def : sample::SampleTables()) {
    if (def.area != area || def.tableId == 0) continue;
    const TableClassInfo* info = FindTableClassById(def.tableId);
    if (info == nullptr || info->create == nullptr) continue;
    std::unique_ptr<TvqTable> table;
    try {
      table = database.Factory(info->create);
    } catch (const Exception&) {
      continue;  // a class that needs a file the installation does not have
    }
    CollectMisses(*table, def.tableName, misses);
  }
}

std::string Listed(const std::vector<std::string>& misses) {
  std::string listed;
  for (const std::string& miss : misses) listed += miss + "\n";
  return listed;
}

TEST(SampleRightJustifiedRows, EveryRowHoldsItsNumbersAsItsClassStoresThem) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  bool sharedChecked = false;
  for (const sample::CompanyPlan& company : copy.Plan().companies) {
    SCOPED_TRACE(ToUtf8(company.id));
    TvqDefaultDatabase database;
    ConnectToCompany(database, copy, company.id);
    std::vector<std::string> misses;
    CollectAreaMisses(database, sample::TableArea::kCompany, misses);
    EXPECT_TRUE(misses.empty()) << misses.size() << " rows:\n" << Listed(misses);
    if (sharedChecked) continue;
    // The system and common files are the installation's, the same through every company.
    sharedChecked = true;
    std::vector<std::string> shared;
    CollectAreaMisses(database, sample::TableArea::kSystem, shared);
    CollectAreaMisses(database, sample::TableArea::kCommon, shared);
    EXPECT_TRUE(shared.empty()) << shared.size() << " system and common rows:\n" << Listed(shared);
  }
  EXPECT_TRUE(sharedChecked) << "the sample has no company to reach its system and common files";
}

}  // namespace
}  // namespace brennic::test
