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
#include "db/table_registry.h"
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

// Whether the company has the table: a company made without its company file has no GECOMP.
bool Holds(const sample::CompanyPlan* company, const sample::SampleTableDef& def) {
  return company == nullptr || company->withCompanyFile || def.tableName != u"GECOMP";
}

// The sample's tables of area that have a table id and that the company (none for the shared
// areas) holds: each is read through its class.
int TablesWithAClass(sample::TableArea area, const sample::CompanyPlan* company = nullptr) {
  int count = 0;
  for (const sample::SampleTableDef& def : sample::SampleTables()) {
    if (def.area == area && def.tableId != 0 && Holds(company, def)) ++count;
  }
  return count;
}

// The rows of the tables in area, read through their classes on database; the count of tables
// read. A table whose class cannot be made is a failure: its rows would go unchecked.
int CollectAreaMisses(TvqDefaultDatabase& database, sample::TableArea area,
                      std::vector<std::string>& misses, std::vector<std::string>& opensAnother,
                      const sample::CompanyPlan* company = nullptr) {
  int read = 0;
  for (const sample::SampleTableDef& def : sample::SampleTables()) {
    if (def.area != area || def.tableId == 0 || !Holds(company, def)) continue;
    // A class registered under the id, else the class the registry's row names for it.
    const TableClassInfo* info = FindTableClassById(def.tableId);
    if (info == nullptr) info = TableClassForTableId(def.tableId);
    if (info == nullptr || info->create == nullptr) {
      ADD_FAILURE() << ToUtf8(def.tableName) << ": no registered class for table id " << def.tableId;
      continue;
    }
    std::unique_ptr<TvqTable> table;
    try {
      table = database.Factory(info->create);
    } catch (const Exception& e) {
      ADD_FAILURE() << ToUtf8(def.tableName) << ": its class cannot be made: " << ToUtf8(e.Message());
      continue;
    }
    if (UpperCase(table->TableName()) != def.tableName + u".DAT") {
      // The company's own currency files: their classes read the common ones unless the company
      // keeps its own, which no company of the sample does. Those are read in the common area.
      opensAnother.push_back(ToUtf8(def.tableName + u" opens " + table->TableName()));
      continue;
    }
    CollectMisses(*table, def.tableName, misses);
    ++read;
  }
  return read;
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
    if (company.id.size() > kLongestCompanyName) continue;  // never upgraded, none of it opens
    SCOPED_TRACE(ToUtf8(company.id));
    TvqDefaultDatabase database;
    ConnectToCompany(database, copy, company.id);
    std::vector<std::string> misses, opensAnother;
    const int read =
        CollectAreaMisses(database, sample::TableArea::kCompany, misses, opensAnother, &company);
    EXPECT_EQ(opensAnother, (std::vector<std::string>{"GECURHE opens CURHEADS.DAT",
                                                      "GECURLI opens CURLINES.DAT"}));
    EXPECT_EQ(read + static_cast<int>(opensAnother.size()),
              TablesWithAClass(sample::TableArea::kCompany, &company));
    EXPECT_TRUE(misses.empty()) << misses.size() << " rows:\n" << Listed(misses);
    if (sharedChecked) continue;
    // The system and common files are the installation's, the same through every company.
    sharedChecked = true;
    std::vector<std::string> shared;
    std::vector<std::string> sharedOpensAnother;
    const int system =
        CollectAreaMisses(database, sample::TableArea::kSystem, shared, sharedOpensAnother);
    const int common =
        CollectAreaMisses(database, sample::TableArea::kCommon, shared, sharedOpensAnother);
    EXPECT_EQ(sharedOpensAnother, std::vector<std::string>{});
    EXPECT_EQ(system, TablesWithAClass(sample::TableArea::kSystem));
    EXPECT_EQ(common, TablesWithAClass(sample::TableArea::kCommon));
    EXPECT_GT(system, 0);
    EXPECT_GT(common, 0);
    EXPECT_TRUE(shared.empty()) << shared.size() << " system and common rows:\n" << Listed(shared);
  }
  EXPECT_TRUE(sharedChecked) << "the sample has no company to reach its system and common files";
}

}  // namespace
}  // namespace brennic::test
