// Every registered class that a record definition names as its binder, opened on its sample file
// or, where the sample keeps no file of that definition, on a file made from the definition
// itself: it opens, takes the definition's filler size, and refuses the file when two of the
// definition's fields are listed the other way round in the file's layout. A class that never
// binds its definition opens such a file without a word, and the layout checks of the binding
// never run for it.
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
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "tables/planned_tables_fixture.h"
#include "tables/table_classes.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"

namespace brennic {
namespace {

struct BoundClass {
  String className;
  const TableClassInfo* info;
  const RecordDefinition* definition;
  sample::SampleTableDef table;
  // kShared: the sample keeps the file under another definition that the class binds as well;
  // kMade: the sample keeps no file of the class, so the test makes one of the definition.
  enum Source { kSample, kShared, kMade } source;
  String fileName, area;
};

String BaseName(const String& fileName) { return UpperCase(fileName.substr(0, fileName.find(u'.'))); }

// A field of the name as the sample's tables store it (the first that has one), a text field
// where none does.
sample::SampleFieldDef FieldLike(const String& name) {
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    for (const sample::SampleFieldDef& field : table.fields) {
      if (SameTextLatin1(field.name, name)) return {name, field.typeCode, field.size, 0};
    }
  }
  return {name, 1018, 21, 0};
}

// A file of the definition's fields in its order, keyed on its first field(s).
sample::SampleTableDef TableOfDefinition(const String& base, const RecordDefinition& definition) {
  sample::SampleTableDef table;
  table.tableName = base;
  table.definitionClass = String(definition.name);
  table.fillerSize = FillerSize(definition);
  int32_t offset = 0;
  for (const std::u16string_view name : definition.fields) {
    if (name == u"TheMemo") continue;  // the variable tail, not a field of the layout
    sample::SampleFieldDef field = FieldLike(String(name));
    field.offset = offset;
    offset += field.size;
    table.fields.push_back(field);
  }
  table.variableLength = FieldIndexOf(definition, u"TheMemo") >= 0;
  const String first = table.fields.empty() ? String() : table.fields.front().name;
  if (first == u"RecordId") {
    table.indexes = {{0, {u"RecordId"}, sample::IndexKind::kAutoIncrement, {}, {}}};
  } else if (FieldIndexOf(definition, u"SequenceNumber") == 1) {
    table.indexes = {{0, {first, u"SequenceNumber"}, sample::IndexKind::kDuplicates, {}, {}}};
  } else if (!first.empty()) {
    table.indexes = {{0, {first}, sample::IndexKind::kDuplicates, {}, {}}};
  }
  return table;
}

// Every registered binder: on the sample's file where the sample keeps the class's file,
// otherwise on one made from the definition (those last, as each replaces a file).
std::vector<BoundClass> BoundClasses() {
  EnsureTableClassesRegistered();
  std::vector<BoundClass> classes, made;
  for (const RecordDefinition* definition : AllRecordDefinitions()) {
    for (const BoundTableClass& binder : definition->boundBy) {
      const TableClassInfo* info = FindTableClassByName(String(binder.className));
      if (info == nullptr) continue;
      const std::unique_ptr<TvqTable> instance(info->create());
      const String base = BaseName(instance->TableName());
      const sample::SampleTableDef* table = sample::FindSampleTable(base);
      if (table != nullptr) {
        const auto source =
            table->definitionClass == definition->name ? BoundClass::kSample : BoundClass::kShared;
        classes.push_back({String(binder.className), info, definition, *table, source, {}, {}});
      } else {
        // A base class leaves its file to its heirs: the definition's own table then.
        const String file = instance->TableName().empty()
                                ? UpperCase(PhysicalTableName(*definition)) + u".DAT"
                                : instance->TableName();
        made.push_back({String(binder.className), info, definition,
                        TableOfDefinition(BaseName(file), *definition), BoundClass::kMade, file,
                        UpperCase(instance->Datapath())});
      }
    }
  }
  classes.insert(classes.end(), made.begin(), made.end());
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

// The classes a check of the binding cannot run for, and why: a class that joins them must be
// named here.
std::vector<std::string> PassedOver() {
  return {
      // The sample keeps the person links in the person register's layout, which the class
      // binds too: the file's filler is the register's.
      "_TTableGePersonLink on GEPERLNK: filler (a file shared with another definition)",
      // The sample's fund data version is the oldest full layout, under which the class opens
      // an older program's file without comparing its layout.
      "_TTableOrFund on DOFUNDS: order (SkipObjCheck)",
  };
}

class BoundLayouts : public test::PlannedTablesTest {
 protected:
  BoundLayouts() : PlannedTablesTest(EveryTable()), classes(BoundClasses()) {}

  // An instance of the class, on the made file where the class names none of its own.
  std::unique_ptr<TvqTable> NewTable(const BoundClass& c) {
    std::unique_ptr<TvqTable> table(c.info->create());
    if (table->TableName().empty()) table->SetTableName(c.fileName);
    table->SetDatabase(database.get());
    return table;
  }

  // The class's file made from its definition, in the folder the class opens.
  void MakeFile(const BoundClass& c) {
    const String folder = NewTable(c)->Directory();
    ForceDirectories(folder);
    sample::CreateTableFile(IncludeTrailingPathDelimiter(folder) + c.fileName, c.table);
    sample::WriteTableTab(installation.TableDefinitionFolder(), c.table);
  }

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
  // Binders whose file the sample keeps under another definition or not at all, so that they
  // cannot drop out of the walk unseen either.
  for (const char16_t* name : {u"_TTableQOVDim3", u"_TTableSKIDim3"}) {
    EXPECT_TRUE(std::any_of(classes.begin(), classes.end(),
                            [&](const BoundClass& c) {
                              return c.className == name && c.source == BoundClass::kMade;
                            }))
        << ToUtf8(name);
  }
  // "class on TABLE: what is not checked", for every class a check passes over.
  std::vector<std::string> passedOver;
  const auto passOver = [&](const BoundClass& c, const char* what) {
    passedOver.push_back(ToUtf8(c.className + u" on " + c.table.tableName) + ": " + what);
  };
  for (const BoundClass& c : classes) {
    const bool made = c.source == BoundClass::kMade;
    SCOPED_TRACE(ToUtf8(c.className + u" on " + c.table.tableName + (made ? u" (made)" : u"")));
    if (made) {
      try {
        MakeFile(c);
      } catch (const Exception& error) {
        ADD_FAILURE() << "no file made of its definition: " << ToUtf8(error.Message());
        continue;
      }
    }
    bool skipsChecks = false;
    try {
      const std::unique_ptr<TvqTable> table = NewTable(c);
      table->Open();
      // A file shared with another definition takes the filler of the one bound last.
      if (c.source != BoundClass::kShared) {
        EXPECT_EQ(table->vqFieldList().FillerSize(), FillerSize(*c.definition));
      } else {
        passOver(c, "filler (a file shared with another definition)");
      }
      skipsChecks = table->SkipObjCheck();
    } catch (const Exception& error) {
      ADD_FAILURE() << "refused its own file: " << ToUtf8(error.Message());
      continue;
    }
    if (skipsChecks) {
      passOver(c, "order (SkipObjCheck)");
      continue;
    }
    std::unique_ptr<TvqTable> table = NewTable(c);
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
    if (!swapped) {
      passOver(c, "order (no two neighbours of the definition side by side in the file)");
      continue;
    }
    EXPECT_NE(refusal.find(u"Misræmi á tab-file og obj-class"), String::npos)
        << "opened a file whose fields are in another order: " << ToUtf8(refusal);
  }
  std::sort(passedOver.begin(), passedOver.end());
  EXPECT_EQ(passedOver, PassedOver());
}

}  // namespace
}  // namespace brennic
