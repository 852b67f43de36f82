// A company with the e-document data service's tables, its database entered as the thread's.
#pragma once

#include <initializer_list>

#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/string_functions.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

#define BRENNIC_EDOC_TABLES                                                                       \
  u"GEPROFID", u"GEUBLHE", u"GEUBLLN", u"APILMAP", u"ARCUST", u"GECOMPEX", u"GECTRLN", u"GEMEMO", \
      u"GECTRLS"

class EDocDataTest : public PlannedTablesTest {
 protected:
  EDocDataTest() : EDocDataTest({BRENNIC_EDOC_TABLES}) {}
  explicit EDocDataTest(std::initializer_list<const char16_t*> tables) : PlannedTablesTest(tables) {
    RegisterThreadDatabase(database.get());
  }

  // Every row of the table in index 0 order: the named fields, trimmed, joined by "|".
  std::vector<String> Rows(int32_t tableId, std::initializer_list<const char16_t*> fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->SetIndexNumber(0);
    std::vector<String> rows;
    for (table->First(); !table->Eof(); table->Next()) {
      String row;
      for (const char16_t* name : fields) {
        if (!row.empty()) row += u"|";
        row += Trim(table->vqFieldByName(name)->GetAsString());
      }
      rows.push_back(row);
    }
    return rows;
  }
};

}  // namespace brennic::test
