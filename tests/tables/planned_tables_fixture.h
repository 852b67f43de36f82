// A sample installation of the tables a test names (and ALFA's company row), and a company
// database logged on to ALFA over it; the heir gives the tables.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "platform/variant.h"
#include "support/enum_value_source_guard.h"
#include "support/sample/test_installation.h"

namespace brennic::test {

class PlannedTablesTest : public ::testing::Test {
 protected:
  // withTemplates: the installation also has its empty-database folder (EmptyDB/).
  explicit PlannedTablesTest(std::initializer_list<const char16_t*> tables,
                             bool withTemplates = false);
  // An installation of a plan of the heir's own, with the database logged on to its ALFA.
  explicit PlannedTablesTest(const sample::InstallationPlan& plan);
  ~PlannedTablesTest() override;

  // A new open table of the class on the database.
  template <class T>
  std::unique_ptr<T> Open() {
    return database->Factory<T>();
  }

  // A row written through the registered class of the table id, so that it is stored as the
  // suite's own tables store it (numbers right-justified where the class does so); the new row's
  // record id, 0 for a table without one.
  using ClassRowValues = std::initializer_list<std::pair<const char16_t*, Variant>>;
  int32_t AddClassRow(int32_t tableId, ClassRowValues values);
  // A row written through a plain table of the file in the data area, for rows a fixture needs
  // as they stand, without the class's checks.
  int32_t AddPlainRow(int32_t tableId, ClassRowValues values, const char16_t* area = u"COMPANY");
  // The rows of the company file whose integer field has the value.
  int RowsWith(int32_t tableId, const char16_t* field, int32_t value);

  // A test that installs value lists finds them gone again at its end.
  test_support::EnumValueSourceGuard valueLists;
  TestInstallation installation;
  std::unique_ptr<TvqDefaultDatabase> database;
};

}  // namespace brennic::test
