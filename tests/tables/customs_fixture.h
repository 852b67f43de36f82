// A company with the customs declaration tables, the tariff register and its miscellany, items,
// countries and currencies, and the settings the declarations read.
#pragma once

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/shipment_numbers.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {

// Prepares the tables that the customs tests share and gives them helpers to store a row, count
// stored rows and build a shipment number. Rows are written through a table made for the purpose,
// so a test can set up data without moving the tables it has open.
class CustomsTablesTest : public PlannedTablesTest {
 protected:
  CustomsTablesTest()
      : PlannedTablesTest({u"CUSTHEAD", u"CUSTLINE", u"CUSHMISC", u"CUSLMISC", u"CUSLCONN",
                           u"EXPOHEAD", u"EXPOLINE", u"EXPHMISC", u"EXPLMISC", u"EXPLCONN",
                           u"CUSTARHE", u"CUSTARLI", u"CUSERRHE", u"CUSERRLI", u"CUSGER",
                           u"CUSDOR",   u"CUSTMISC", u"CUSTCODE", u"CUSTCCAT", u"CUEXCODE",
                           u"CUEXMISC", u"CUSTPROC", u"EDIVILL",  u"INITEMS",  u"INBARCOD",
                           u"COUNTRY",  u"CURHEADS", u"CURLINES", u"GECTRLN",  u"GECTRLS",
                           u"GEMEMO",   u"GENUMBER", u"POJHEAD",  u"PPOJHEAD", u"GEDEFREC",
                           u"USERS", u"APVEND", u"GEPPERSN", u"POJLAPI", u"POPJLAPL", u"POJTYPES", u"GELINKS", u"INCPWH", u"INGROUPS", u"INWHOUSE"}) {}

  // Returns the new row's record id, or 0 for a table without a RecordId field. Rows of the
  // registers shared between companies need the area COMMON.
  int32_t Raw(int32_t tableId, TypedFieldValues fields, const char16_t* area = u"COMPANY") {
    auto table = database->Factory(tableId, area);
    table->Insert();
    Fill(*table, fields);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  int32_t Count(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRecordCount();
  }
  // An 18-character number with its right check character.
  static String ValidShipment(const char* first18) {
    // The argument must leave the check character out, since it is appended here:
    // M12345678901234567 goes in as 18 characters.
    return FromAnsi(AnsiStr(first18) + ShipmentNumberCheckChar(first18));
  }
};

}  // namespace brennic::test
