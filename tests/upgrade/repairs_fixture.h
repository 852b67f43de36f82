// A sample installation for the repairs, with its company database logged on to ALFA (made
// first, so it is also the thread's database), the test value of the administrator's default
// password, and reads and writes of the rows the repairs touch. Each test changes a copy of the
// program's one written sample, so the sample is written once a process, not once a test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "support/sample/test_installation.h"
#include "upgrade/repairs/repairs.h"

namespace brennic::test {

class RepairsTest : public ::testing::Test {
 protected:
  RepairsTest();
  ~RepairsTest() override;

  String DataDir() const { return dir.File(u"Data/"); }
  String CompanyDir() const { return dir.File(u"Data/Company/ALFA/"); }
  TRepairSettings Settings(bool createAdministrator = false) const;

  // A new open table of the class on the database.
  template <class T>
  std::unique_ptr<T> Open() {
    return database->Factory<T>();
  }
  // The values of field in the rows of table whose keyField is key (every row for an empty
  // keyField), in index-1 order.
  std::vector<String> Values(TvqTable& table, const String& field, const String& keyField = {},
                             const String& key = {});
  // Deletes every row of the table.
  void Empty(TvqTable& table);

  // The installation's folder, as the tests name its files.
  struct InstallationFolder {
    const TestInstallation& installation;
    const String& Path() const { return installation.Root(); }
    String File(const String& relative) const { return installation.Root() + relative; }
  };

  TestInstallation installation;
  InstallationFolder dir{installation};
  std::unique_ptr<TvqDefaultDatabase> database;
};

}  // namespace brennic::test
