#include "sqllinks/evatic_link_fixture.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "sqllinks/outside_tables.h"
#include "sqllinks/test_server.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/db_connection_tables.h"

namespace brennic::test {

EvaticLinkTest::EvaticLinkTest()
    : PlannedCompanyTest({u"GEDBCONN", u"ARCUST", u"INITEMS", u"GESPERSN", u"POSTCODE", u"USERS", u"GEEMPL",
                          u"SOHEAD", u"SOLINE", u"INJHEAD", u"INJLINE", u"GEPERIOD", u"INWHOUSE",
                          u"INCPWH",
                          // a sales head lays out its fields by the inspection tasks and currencies
                          u"SOHMISC", u"GETASKS", u"CURHEADS",
                          // a line under its head recalculates through the sales-line calculation
                          u"GECTRLU", u"INGROUPS", u"INCUPRIC", u"INBARCOD", u"INUCLINK", u"INUNITS",
                          u"ARPAYERG", u"INSPECPR", u"INPRDISC", u"INQUDISC", u"INPAYERS", u"GETAX",
                          u"GETAXOLD", u"GECURHE", u"GECURLI", u"CURLINES", u"INTRANS", u"INSERIAL",
                          u"INSERLTR", u"INITMWH", u"GEDEFREC", u"GEDIM1", u"SOCPREG",
                          // and takes the customer's own number of its item
                          u"ARINCODE",
                          // a journal line reads the settings, vendors and stock its rules use
                          u"USERCOMP", u"INVATRAN", u"INVAITWH", u"INITMVND", u"APVEND", u"GENUMBER",
                          u"GEMEMO", u"INBATCH", u"INITBHWH", u"INTOTALS", u"GETAX",
                          // a stored sales line keeps its extended row, links and project lines
                          u"SOLINEX", u"GELINKS", u"PJTRANS", u"PJPJLINE", u"PJJLINE", u"PJJOB",
                          u"PJJBAL", u"PJTAXCOD"}),
      outside(TestServerName(), TestDatabaseName()) {
  ResetOutsideTables(outside);
}

void EvaticLinkTest::AddConnectionRow(bool disabled) {
  auto connections = database->Factory<TTableGeDBConnections>();
  if (!connections->Active()) connections->Open();
  connections->Insert();
  connections->vqFieldByName(u"KeyId")->SetAsString(u"EVATICDB");
  // The third part is descriptive only; an empty one would lose its tab when stored.
  connections->SetServerAndDatabase(TestServerName(), TestDatabaseName(), u"peer");
  connections->vqFieldByName(u"Disabled")->SetAsBoolean(disabled);
  connections->Post();
}

void EvaticLinkTest::SetConnectionDisabled(bool disabled) {
  auto connections = database->Factory<TTableGeDBConnections>();
  if (!connections->Active()) connections->Open();
  ASSERT_TRUE(connections->GetConnection(u"EVATICDB"));
  connections->Edit();
  connections->vqFieldByName(u"Disabled")->SetAsBoolean(disabled);
  connections->Post();
}

int32_t EvaticLinkTest::AddCustomer(FieldValues values) {
  return InsertRow<TTableARCustomer>(*database, values);
}

// Stored as it stands: the item's own post would add stock and price rows the link would send.
int32_t EvaticLinkTest::AddItem(FieldValues values) {
  auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  return InsertRowInto(*items, values);
}

}  // namespace brennic::test
