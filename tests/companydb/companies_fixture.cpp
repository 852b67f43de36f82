/*
 * Sets up a small installation on disk and connects a database to company ALFA before each test
 * body runs, then takes both down in the opposite order. Tests add rows through the table classes
 * of that connected database. A separate spy can be put in front of the record manager's entry to
 * count key reads, and forwards each call unchanged.
 */
#include "companydb/companies_fixture.h"

#include "support/row_insert.h"

#include "companydb/thread_databases.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "records/companies/company_tables.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

sample::InstallationPlan PlanOf() {
  sample::InstallationPlan plan;
  plan.tables = {u"COMPANY",  u"MEMBCOMP", u"COGRHEAD", u"COGRLINE", u"COGRLINK", u"COGRCODE",
                 u"GECOMP",   u"GECOMPEX", u"GECTRLN",  u"GECTRLS",  u"CTRLVALU", u"USERS",
                 u"POSTCODE", u"GECTYPE",  u"GEGHEAD",  u"GEGROUPS", u"VQMENUS"};
  plan.companies.emplace_back().id = u"ALFA";
  plan.companies.emplace_back().id = u"BETA";
  sample::CompanyPlan& gamma = plan.companies.emplace_back();
  gamma.id = u"GAMMA";
  gamma.withCompanyFile = false;
  plan.templates = false;
  return plan;
}

// The entry is a plain function without state of its own, so it finds its counter here. Only one
// spy can live at a time.
KeyReadSpy* gSpy = nullptr;

int16_t CountingEntry(uint16_t operation, void* positionBlock, void* dataBuffer,
                      uint32_t* dataLength, void* keyBuffer, uint8_t keyLength, int8_t keyNumber,
                      void* clientId) {
  // Counted before the call is passed on, so a read that finds no key counts too.
  if (operation == engine::kOpGetEqual) ++gSpy->reads;
  return BTRCALLID(operation, positionBlock, dataBuffer, dataLength, keyBuffer, keyLength,
                   keyNumber, clientId);
}

}  // namespace

KeyReadSpy::KeyReadSpy() {
  // Set before the entry is installed, because CountingEntry uses the pointer without a check; the
  // destructor undoes the two in reverse.
  gSpy = this;
  SetRecordManagerEntry(&CountingEntry);
}

KeyReadSpy::~KeyReadSpy() {
  SetRecordManagerEntry(nullptr);
  gSpy = nullptr;
}

CompaniesTest::CompaniesTest() : installation(PlanOf()) {
  EnsureTableClassesRegistered();
  database = std::make_unique<TvqDefaultDatabase>();
  // Folders, company and user are all in place before SetConnected.
  database->SetDirectory(installation.DataFolder());
  database->SetTableDefPath(installation.TableDefinitionFolder());
  database->SetCompany(u"ALFA");
  database->SetCountryDependentCode(u"IS");
  database->UserId = u"Admin";
  database->SetConnected(true);
}

CompaniesTest::~CompaniesTest() {
  // The database goes before the registry and the layer it works on are shut down.
  database.reset();
  ShutdownDatabaseRegistry();
  // The system database and the dictionary were made for this installation's data folder.
  ShutdownDatabaseLayer();
}

void CompaniesTest::AddCompanies(std::initializer_list<const char16_t*> ids) {
  auto table = database->Factory<TTableCompany>();
  for (const char16_t* id : ids) {
    AddRowTo(*table, {{u"CompanyId", Variant::Str(id)},
                      {u"Name", Variant::Str(String(u"Fyrirtæki ") + id)}});
  }
}

int32_t CompaniesTest::AddRowTo(TvqTable& table, FieldValues values) {
  return InsertRowInto(table, values);
}

}  // namespace brennic::test
