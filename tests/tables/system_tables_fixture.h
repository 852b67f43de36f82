// A small sample installation with the system and common tables (and ALFA's company row), and a
// company database logged on to ALFA over it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "support/sample/test_installation.h"

namespace brennic::test {

class SystemTablesTest : public ::testing::Test {
 protected:
  SystemTablesTest();
  ~SystemTablesTest() override;

  // A new open table of the class on the database.
  template <class T>
  std::unique_ptr<T> Open() {
    return database->Factory<T>();
  }

  TestInstallation installation;
  std::unique_ptr<TvqDefaultDatabase> database;
};

}  // namespace brennic::test
