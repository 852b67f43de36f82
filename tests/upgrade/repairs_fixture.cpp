#include "upgrade/repairs_fixture.h"

#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/installation_secrets.h"
#include "tables/table_classes.h"

namespace brennic::test {

namespace {

// The sample's writer may post through table classes: they are registered before it runs.
TestInstallation CopyOfSampleForRepairs() {
  EnsureTableClassesRegistered();
  return CopyOfSharedSampleInstallation();
}

}  // namespace

RepairsTest::RepairsTest() : installation(CopyOfSampleForRepairs()) {
  SetInstallationSecret(kAdminDefaultPasswordSetting, u"ab");
  database = std::make_unique<TvqDefaultDatabase>();
  database->SetDirectory(DataDir());
  database->SetEmptyDirectory(dir.File(u"EmptyDB/"));
  database->SetTableDefPath(dir.File(u"Viewini/DEFAULT/"));
  database->SetCompany(u"ALFA");
  database->SetCountryDependentCode(u"IS");
  database->UserId = u"Admin";
  database->SetConnected(true);
}

RepairsTest::~RepairsTest() {
  database.reset();
  ShutdownDatabaseRegistry();
  ClearInstallationSecrets();
}

TRepairSettings RepairsTest::Settings(bool createAdministrator) const {
  TRepairSettings settings;
  settings.CreateAdministrator = createAdministrator;
  settings.CourseHosts[0] = u"one.example";
  settings.CourseHosts[1] = u"two.example";
  settings.MenuPath = dir.File(u"Menu/");
  return settings;
}

std::vector<String> RepairsTest::Values(TvqTable& table, const String& field,
                                        const String& keyField, const String& key) {
  std::vector<String> values;
  table.SetIndexNumber(1);
  for (table.First(); !table.Eof(); table.Next()) {
    if (!keyField.empty() && table.vqFieldByName(keyField)->GetAsString() != key) continue;
    values.push_back(table.vqFieldByName(field)->GetAsString());
  }
  return values;
}

void RepairsTest::Empty(TvqTable& table) {
  table.First();
  while (!table.Eof()) table.Delete();
}

}  // namespace brennic::test
