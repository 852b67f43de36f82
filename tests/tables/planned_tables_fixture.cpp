/*
 * Builds a sample installation with one company, ALFA, and connects a database to it for the
 * length of a test. The public constructor arguments become a plan, the plan becomes the
 * installation, and the database is pointed at its folders. Rows are then stored through table
 * objects from that database, and the destructor takes everything down in reverse.
 */
#include "tables/planned_tables_fixture.h"

#include "companydb/thread_databases.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

sample::InstallationPlan PlanOf(std::initializer_list<const char16_t*> tables,
                               bool withTemplates) {
  sample::InstallationPlan plan;
  // The system values too: a table class may read the data's program version when it opens.
  plan.tables = {u"GECOMP"};
  bool systemValues = false;
  for (const char16_t* table : tables) {
    plan.tables.emplace_back(table);
    systemValues = systemValues || plan.tables.back() == u"CTRLVALU";
  }
  // Added only when the caller has not named it, so the plan does not list the table twice.
  if (!systemValues) plan.tables.emplace_back(u"CTRLVALU");
  plan.companies.emplace_back().id = u"ALFA";
  plan.templates = withTemplates;
  return plan;
}

// Sets the values in the order given, which matters where setting one field fills others. Returns
// the new record id, or 0 for a table without a RecordId field.
int32_t StoreRow(TvqTable& table,
                 std::initializer_list<std::pair<const char16_t*, Variant>> values) {
  table.Insert();
  for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
  table.Post();
  const TvqField* recordId = table.vqFindField(u"RecordId");
  return recordId != nullptr ? recordId->GetAsInteger() : 0;
}

}  // namespace

PlannedTablesTest::PlannedTablesTest(std::initializer_list<const char16_t*> tables,
                                     bool withTemplates)
    : PlannedTablesTest(PlanOf(tables, withTemplates)) {}

PlannedTablesTest::PlannedTablesTest(const sample::InstallationPlan& plan) : installation(plan) {
  // The table classes must be registered before AddClassRow can find one by its id.
  EnsureTableClassesRegistered();
  database = std::make_unique<TvqDefaultDatabase>();
  database->SetDirectory(installation.DataFolder());
  database->SetTableDefPath(installation.TableDefinitionFolder());
  database->SetCompany(u"ALFA");
  database->SetCountryDependentCode(u"IS");
  database->UserId = u"Admin";
  // Connecting comes last, once the folders, company, country and user are set.
  database->SetConnected(true);
}

int32_t PlannedTablesTest::AddClassRow(int32_t tableId, ClassRowValues values) {
  return StoreRow(*database->Factory(FindTableClassById(tableId)->create), values);
}

int32_t PlannedTablesTest::AddPlainRow(int32_t tableId, ClassRowValues values,
                                       const char16_t* area) {
  return StoreRow(*database->Factory(tableId, area), values);
}

int PlannedTablesTest::RowsWith(int32_t tableId, const char16_t* field, int32_t value) {
  auto table = database->Factory(tableId, u"COMPANY");
  int count = 0;
  for (table->First(); !table->Eof(); table->Next()) {
    if (table->vqFieldByName(field)->GetAsInteger() == value) ++count;
  }
  return count;
}

PlannedTablesTest::~PlannedTablesTest() {
  // The database goes first, while the registry and the layer beneath it still exist.
  database.reset();
  ShutdownDatabaseRegistry();
  // The system database and the dictionary were made for this installation's data folder.
  ShutdownDatabaseLayer();
}

}  // namespace brennic::test
