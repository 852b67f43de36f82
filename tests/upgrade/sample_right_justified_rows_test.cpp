// The upgraded sample's company rows hold every right-justified number as its table class stores
// it: a row a look-up through the class could not meet (a number not in the field's width) is a
// row the sample writes in a form the program never writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "foundation/text_helpers.h"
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
  return field.StringRJust && field.InternalFieldKind() == ifkData && !field.IsNumber() &&
         !field.IsDate() && !field.IsBoolean();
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
      if (stored != RightJustified(TrimLeftChar(stored, u' '), RightJustWidth(*field))) {
        misses.push_back(ToUtf8(tableName + u"." + field->FieldName() + u" '" + stored + u"'"));
      }
    }
  }
}

TEST(SampleRightJustifiedRows, EveryCompanyRowHoldsItsNumbersAsItsClassStoresThem) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  for (const sample::CompanyPlan& company : copy.Plan().companies) {
    SCOPED_TRACE(ToUtf8(company.id));
    TvqDefaultDatabase database;
    ConnectToCompany(database, copy, company.id);
    std::vector<std::string> misses;
    for (const sample::SampleTableDef& def : sample::SampleTables()) {
      if (def.area != sample::TableArea::kCompany || def.tableId == 0) continue;
      const TableClassInfo* info = FindTableClassById(def.tableId);
      if (info == nullptr || info->create == nullptr) continue;
      std::unique_ptr<TvqTable> table;
      try {
        table = database.Factory(info->create);
      } catch (const Exception&) {
        continue;  // a class that needs a file this company does not have
      }
      CollectMisses(*table, def.tableName, misses);
    }
    std::string listed;
    for (const std::string& miss : misses) listed += miss + "\n";
    EXPECT_TRUE(misses.empty()) << misses.size() << " rows:\n" << listed;
  }
}

}  // namespace
}  // namespace brennic::test
