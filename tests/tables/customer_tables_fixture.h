// A company with the customer file and every table the customer's rules read or write, and
// small helpers to make and find customers.
#pragma once

#include <initializer_list>
#include <memory>

#include "db/field/field.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

#define BRENNIC_CUSTOMER_TABLES                                                                  \
  u"ARCUST", u"CURHEADS", u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"GEMEMO", u"GENUMBER",        \
      u"CRPROSP", u"ORMEMFEE", u"ORFEEHEA", u"ORFEEHIS", u"GEPERSON", u"GEPERLNK", u"NATION",  \
      u"SOHMISC", u"GETASKS", u"ARCBAL", u"GEPROFID", u"ARTRANS", u"GEACTLNK", u"POSTCODE", u"ORJHEAD",    \
      u"ORJLINE", u"DOFUNDS", u"ORPJHEAD", u"ORPJLINE", u"ARITMRCV", u"ARCONTCT", u"CRATLNK", u"ORMEMCAH", \
      u"ORMEMSHP", u"ORMEMEDU", u"ARINCODE", u"ORGRLINK", u"ORGRHEAD", u"GEACTLOG",         \
      u"GEPERIOD", u"ARPTERM", u"ARSETTLE", u"LOHEADS", u"LOLINES", u"INBARCOD", u"INITEMS",  \
      u"GEMISC", u"ARGROUPS", u"CRATTRHE", u"CRATTRLI"

class CustomerTablesTest : public PlannedTablesTest {
 protected:
  CustomerTablesTest() : PlannedTablesTest({BRENNIC_CUSTOMER_TABLES}) {}
  explicit CustomerTablesTest(std::initializer_list<const char16_t*> tables)
      : PlannedTablesTest(tables) {}

  // A stored customer of the kind; its record id.
  int32_t AddCustomer(const String& number, const String& name, int32_t kind = 0) {
    auto customers = Open<TTableARCustomer>();
    customers->WorkingWithType = kind;
    customers->Insert();
    customers->Obj()->Number()->SetAsString(number);
    customers->Obj()->Name()->SetAsString(name);
    customers->Post();
    return customers->RecordId()->GetAsInteger();
  }

  // A customer table positioned on the number (fails the test when missing).
  std::unique_ptr<TTableARCustomer> Find(const String& number) {
    auto customers = Open<TTableARCustomer>();
    customers->SetIndexNumber(1);
    EXPECT_TRUE(customers->Findkey({Variant::Str(Stored(number))})) << ToUtf8(number);
    return customers;
  }

  // The number as the customer file keeps it (right-justified).
  String Stored(const String& number) {
    auto customers = Open<TTableARCustomer>();
    customers->Insert();
    customers->Obj()->Number()->SetAsString(number);
    const String stored = customers->Obj()->Number()->GetAsString();
    customers->Cancel();
    return stored;
  }
};

}  // namespace brennic::test
