// Companies ALFA and BETA of a sample installation with the settings files and the tables a test
// names, and a company database logged on to ALFA over them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "companydb/default_database.h"
#include "support/enum_value_source_guard.h"
#include "support/row_insert.h"
#include "support/sample/test_installation.h"

namespace brennic::test {

class PlannedCompanyTest : public ::testing::Test {
 protected:
  explicit PlannedCompanyTest(std::initializer_list<const char16_t*> tables);
  ~PlannedCompanyTest() override;

  // Inserts one row through a new object of the table class on db; its RecordId.
  template <class T>
  static int32_t InsertRow(TvqDefaultDatabase& db, FieldValues values) {
    return InsertRowInto(*db.Factory<T>(), values);
  }

  void LogOn(const String& company);
  // A currency head in the database's currency tables.
  void AddCurrency(const String& code, int32_t decimals);
  struct Rates {
    double sell = 0, buy = 0, cust = 0, average = 0;
  };
  // A rate line of the currency's head (made with 2 decimals when missing).
  void AddRate(const String& code, uint32_t packedDate, const Rates& rates);

  // A test that installs value lists finds them gone again at its end.
  test_support::EnumValueSourceGuard valueLists;
  TestInstallation installation;
  std::unique_ptr<TvqDefaultDatabase> database;
};

}  // namespace brennic::test
