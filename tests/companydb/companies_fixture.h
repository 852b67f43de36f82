// Companies ALFA, BETA and GAMMA (whose folder lacks GECOMP.DAT) of a small sample installation with the SYSTEM tables of companies,
// membership companies and company groups, and a database logged on to ALFA. Rows are put in
// through the table classes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "platform/variant.h"
#include "support/row_insert.h"
#include "support/sample/test_installation.h"

namespace brennic::test {

// Counts the record manager's exact key reads (Get Equal) while it lives.
class KeyReadSpy {
 public:
  KeyReadSpy();
  ~KeyReadSpy();
  int reads = 0;
};

class CompaniesTest : public ::testing::Test {
 protected:
  CompaniesTest();
  ~CompaniesTest() override;

  // Inserts one row into a new object of the table class on the database; its RecordId (0 for
  // a line table).
  template <class T>
  int32_t AddRow(FieldValues values) {
    return AddRowTo(*database->Factory<T>(), values);
  }
  // A row in the Company table for each id (named "Fyrirtæki <id>").
  void AddCompanies(std::initializer_list<const char16_t*> ids);
  static int32_t AddRowTo(TvqTable& table, FieldValues values);

  TestInstallation installation;
  std::unique_ptr<TvqDefaultDatabase> database;
};

}  // namespace brennic::test
