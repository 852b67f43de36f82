// The generated least table classes against the table registry and the record definitions: each
// row is registered under its name and id, names a table of the registry, and is the class its
// record definition binds; an instance fixes the row's id, data area and per-company flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_registry.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "tables/least_table_classes.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

TEST(LeastTableClasses, EveryRowIsRegisteredAndIsTheClassItsRecordDefinitionBinds) {
  EnsureTableClassesRegistered();
  const auto registry = TableRegistry();
  for (const LeastTableClass& row : LeastTableClasses()) {
    const String name(row.name);
    const TableClassInfo* registered = FindTableClassByName(name);
    ASSERT_NE(registered, nullptr) << ToUtf8(name);
    EXPECT_EQ(registered->create, row.create) << ToUtf8(name);
    // Classes sharing a file share its id, which names the first of them.
    const auto rows = LeastTableClasses();
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [&](const LeastTableClass& r) { return r.tableId == row.tableId; });
    EXPECT_EQ(FindTableClassById(row.tableId), FindTableClassByName(String(first->name)))
        << ToUtf8(name);
    EXPECT_TRUE(std::any_of(registry.begin(), registry.end(),
                            [&](const TableRegistryRow& r) { return r.id == row.tableId; }))
        << ToUtf8(name);

    const RecordDefinition* definition = FindRecordDefinition(row.recordDefinition);
    ASSERT_NE(definition, nullptr) << ToUtf8(name);
    EXPECT_TRUE(std::any_of(definition->boundBy.begin(), definition->boundBy.end(),
                            [&](const BoundTableClass& b) { return b.className == row.name; }))
        << ToUtf8(name);

    const std::unique_ptr<TvqTable> table(row.create());
    EXPECT_EQ(table->TableID(), row.tableId) << ToUtf8(name);
    EXPECT_EQ(table->Datapath(), String(row.dataArea)) << ToUtf8(name);
    EXPECT_EQ(table->UseCompany, row.perCompany) << ToUtf8(name);
  }
}

}  // namespace
}  // namespace brennic
