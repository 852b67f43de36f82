// A company with the property-tax tables, the blob store's memo tables and the settings the
// import reads; the company database is the thread's, as the import opens its tables there.
#pragma once

#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/gl/property_tax/property_tax_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

class PropertyTaxTest : public PlannedTablesTest {
 protected:
  PropertyTaxTest()
      : PlannedTablesTest({u"GLFASTAL", u"GLFASTGD", u"GLFASTEG", u"GLFASTSK", u"GEGROUPS",
                           u"ARCUST", u"GECTRLN", u"GECTRLS", u"GEMEMOHE", u"GEMEMOLI",
                           u"USERS", u"NATION", u"POSTCODE", u"GEDIM1", u"GLACCNTS", u"GEREFR",
                           u"GEPERIOD", u"GEEMPL", u"GEDEFREC"}) {
    RegisterThreadDatabase(database.get());
  }

  // An assessment row with the number, stored without the class's numbering; its record id.
  int32_t AddAssessment(const String& number) {
    auto table = database->Factory(IDTABLEGLFASTAL, u"COMPANY");
    table->Insert();
    table->vqFieldByName(u"Number")->SetAsString(number);
    table->vqFieldByName(u"Description")->SetAsString(u"álagning");
    table->Post();
    return table->vqFieldByName(u"RecordId")->GetAsInteger();
  }
};

}  // namespace brennic::test
