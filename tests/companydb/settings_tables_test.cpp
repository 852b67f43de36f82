// The table classes of the settings stores as the registry hands them out: file, data area,
// per-company flag, table id and the change log's row name.
#include <gtest/gtest.h>

#include <memory>

#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

TEST(SettingsTables, TheRegistryMakesEachClassWithItsFileAndArea) {
  EnsureTableClassesRegistered();
  const struct {
    const char16_t* className;
    const char16_t* file;
    const char16_t* area;
    bool perCompany;
    int32_t id;
    const char16_t* changeLogField;
  } cases[] = {
      {u"_TTableGeControlNumbers", u"GECTRLN.DAT", u"COMPANY", true, 10245, u"KEY"},
      {u"_TTableGeControlStrings", u"GECTRLS.DAT", u"COMPANY", true, 10246, u"KEY"},
      {u"_TTableGeUsersControlValues", u"GECTRLU.DAT", u"COMPANY", true, 10423, u""},
      {u"_TTableControlValues", u"CTRLVALU.DAT", u"SYSTEM", false, 16131, u""},
      {u"_TBaseTableGeControlNumbers", u"GECTRLN.DAT", u"COMPANY", true, 10245, u""},
      {u"_TBaseTableGeControlStrings", u"GECTRLS.DAT", u"COMPANY", true, 10246, u""},
      {u"_TBaseTableGeNumbers", u"GENUMBER.DAT", u"COMPANY", true, 10247, u""},
      {u"_TBaseTableControlValues", u"CTRLVALU.DAT", u"SYSTEM", false, 16131, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.className));
    const TableClassInfo* info = FindTableClassByName(c.className);
    ASSERT_NE(info, nullptr);
    std::unique_ptr<TvqTable> table(info->create());
    EXPECT_EQ(table->TableName(), c.file);
    EXPECT_EQ(table->Datapath(), c.area);
    EXPECT_EQ(table->UseCompany, c.perCompany);
    EXPECT_EQ(table->TableID(), c.id);
    EXPECT_EQ(table->ChangeLogEntryIDField, c.changeLogField);
    // The table classes, not their bases, answer for the id.
    if (String(c.className).rfind(u"_TTable", 0) == 0) {
      EXPECT_EQ(FindTableClassById(c.id), info);
    }
  }
}

}  // namespace
}  // namespace brennic
