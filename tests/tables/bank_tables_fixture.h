// A company with the ledger's bank tables and what their rules look up: ledger accounts,
// periods, dimensions, customers, vendors, jobs, assets, lottery tickets and the
// installation-wide banks and transaction keys.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {

class BankTablesTest : public PlannedTablesTest {
 protected:

  BankTablesTest()
      : PlannedTablesTest({u"GLBNKACC", u"GEDEFREC", u"BANKS",    u"GLACCNTS", u"GLBSMEB",
                           u"GEPERIOD", u"GLBAKEY",  u"GLBATRAK", u"BATRAKEY", u"GLBTMAP",
                           u"GEDIM1",   u"GEDIM2",   u"DOFUNDS",  u"ARCUST",   u"ARLCODES",
                           u"APVEND",   u"APLCODES", u"PJJOB",    u"PJLCODES", u"FAASSETS",
                           u"ORLOTTIC", u"GLBTRANS", u"BASELINE", u"ARTRANS",  u"ARCBAL",
                           u"CURHEADS", u"ARPTERM",
                           u"GEFILELI", u"GEFILEDA", u"GEMD5HAS", u"GECTRLN",  u"GECTRLS",
                           u"USERS",    u"GEMEMO",   u"DOSUPPRT", u"GECURHE"}) {}

  // A row of the table id written through a plain table, without any class's rules; its
  // record id (0 for a table without one).
  int32_t AddRaw(int32_t tableId, const String& area, TypedFieldValues fields) {
    auto table = database->Factory(tableId, area);
    table->Insert();
    Fill(*table, fields);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  // The same through the class registered for the id (its post rules, no validation).
  int32_t AddRow(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(FindTableClassById(tableId)->create);
    table->Insert();
    Fill(*table, fields);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
};

}  // namespace brennic::test
