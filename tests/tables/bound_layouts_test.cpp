// Every registered class that a record definition names as its binder, opened on its sample file:
// it opens, takes the definition's filler size, and refuses the file when two of the definition's
// fields are listed the other way round in the file's layout. A class that never binds its
// definition opens such a file without a word, and the layout checks of the binding never run
// for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_tab_filer.h"
#include "platform/case_fold.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "tables/planned_tables_fixture.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

struct BoundClass {
  String className;
  const TableClassInfo* info;
  const RecordDefinition* definition;
  const sample::SampleTableDef* table;
};

String BaseName(const String& fileName) { return UpperCase(fileName.substr(0, fileName.find(u'.'))); }

// The binders whose file the sample defines with the binder's definition.
std::vector<BoundClass> BoundClasses() {
  EnsureTableClassesRegistered();
  std::vector<BoundClass> classes;
  for (const RecordDefinition* definition : AllRecordDefinitions()) {
    for (const BoundTableClass& binder : definition->boundBy) {
      const TableClassInfo* info = FindTableClassByName(String(binder.className));
      if (info == nullptr) continue;
      const std::unique_ptr<TvqTable> instance(info->create());
      const sample::SampleTableDef* table = sample::FindSampleTable(BaseName(instance->TableName()));
      if (table == nullptr || table->definitionClass != definition->name) continue;
      classes.push_back({String(binder.className), info, definition, table});
    }
  }
  return classes;
}

// The position in the definition of a field the file lists, -1 for one it does not name.
int SlotOf(const RecordDefinition& definition, const String& name) {
  for (size_t i = 0; i < definition.fields.size(); ++i) {
    if (SameTextLatin1(definition.fields[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// The file's layout with the last two neighbouring fields that the definition also keeps side by
// side listed under each other's names; false when the layout has no such pair.
bool SwapLastNeighbours(TTableTabFiler& layout, const RecordDefinition& definition) {
  for (int i = layout.FieldCount() - 2; i >= 0; --i) {
    TTableTabFieldDef& a = layout.Items(i);
    TTableTabFieldDef& b = layout.Items(i + 1);
    const int slot = SlotOf(definition, a.FieldName);
    if (slot < 0 || SlotOf(definition, b.FieldName) != slot + 1) continue;
    std::swap(a.FieldName, b.FieldName);
    return true;
  }
  return false;
}

// Every table of the sample: a class may open others beside its own.
sample::InstallationPlan EveryTable() {
  sample::InstallationPlan plan;
  plan.companies.emplace_back().id = u"ALFA";
  plan.templates = false;
  return plan;
}

class BoundLayouts : public test::PlannedTablesTest {
 protected:
  BoundLayouts() : PlannedTablesTest(EveryTable()), classes(BoundClasses()) {}

  std::vector<BoundClass> classes;
};

TEST_F(BoundLayouts, EveryBinderTakesItsDefinitionsLayoutAndRefusesAFileInAnotherOrder) {
  // The classes the binding must hold for, so that the walk cannot quietly lose them.
  for (const char16_t* name : {u"_TTableIstarf95", u"_TTableIsat95", u"_TTableLifeyrissjodir",
                               u"_TTableStettarfelog", u"_TTablePrBatch",
                               u"_TTablePrEmployeeDeductionCodes"}) {
    EXPECT_TRUE(std::any_of(classes.begin(), classes.end(),
                            [&](const BoundClass& c) { return c.className == name; }))
        << ToUtf8(name);
  }
  for (const BoundClass& c : classes) {
    SCOPED_TRACE(ToUtf8(c.className + u" on " + c.table->tableName));
    bool skipsChecks = false;
    try {
      const std::unique_ptr<TvqTable> table = database->Factory(c.info->create);
      EXPECT_EQ(table->vqFieldList().FillerSize(), FillerSize(*c.definition));
      skipsChecks = table->SkipObjCheck();
    } catch (const Exception& error) {
      ADD_FAILURE() << "refused its own file: " << ToUtf8(error.Message());
      continue;
    }
    if (skipsChecks) continue;
    std::unique_ptr<TvqTable> table(c.info->create());
    table->SetDatabase(database.get());
    bool swapped = false;
    table->OnCreateTableDefFile = [&](TvqTable& self, const String& path) {
      auto layout = std::make_unique<TTableTabFiler>(path, false, self.TableDefRangeValue,
                                                     database->ThreadTableFieldManager(),
                                                     self.TableName(), self.TableID());
      swapped = SwapLastNeighbours(*layout, *c.definition);
      return layout;
    };
    String refusal;
    try {
      table->Open();
    } catch (const Exception& error) {
      refusal = error.Message();
    }
    if (!swapped) continue;
    EXPECT_NE(refusal.find(u"Misræmi á tab-file og obj-class"), String::npos)
        << "opened a file whose fields are in another order: " << ToUtf8(refusal);
  }
}

}  // namespace
}  // namespace brennic
