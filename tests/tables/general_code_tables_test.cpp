// The sales persons, job titles, currency links and web addresses of a company over a small
// sample installation: the rules of Validate, the stored forms and the default web addresses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "foundation/installation_secrets.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "tables/ge/currency_link_table.h"
#include "tables/ge/reason_and_job_title_tables.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/ge/web_address_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {


// Runs the code tables of a company against a small set of tables and compares the refusal that
// Validate gives with the expected text, an empty text meaning accepted. The tests post the few
// rows that others refer to, then try a list of candidate rows in one open table and cancel each,
// so no case leaves anything behind for the next. The web address test works differently: its
// default rows come from installation secrets and are written when the table is opened.
class GeneralCodeTables : public PlannedTablesTest {
 protected:
  GeneralCodeTables()
      : PlannedTablesTest({u"GESPERSN", u"GEEMPL", u"INWHOUSE", u"INITEMS", u"INBARCOD",
                           u"GEJOBTIT", u"GECURLNK", u"CURHEADS", u"GEURLS", u"GEDEFREC",
                           u"GECTRLN", u"GECTRLS", u"GEMEMO", u"NATION", u"USERS"}) {}
  // The secrets are set through free functions and not in the fixture's database, so they are
  // cleared here; otherwise the hosts of one test could still be configured in the next.
  ~GeneralCodeTables() override { ClearInstallationSecrets(); }

  // A posted row of the registered class of that name.
  void AddRow(const String& className, TypedFieldValues fields) {
    // The name must be a registered one, since the result of the lookup is dereferenced at once.
    auto table = database->Factory(FindTableClassByName(className)->create);
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
};

TEST_F(GeneralCodeTables, ASalesPersonNeedsAnEmployeeOfItsOwnAndWhatItNames) {
  AddRow(u"_TTableGeEmpl", {{u"Number", u"E1"}, {u"Name", u"Anna"}});
  AddRow(u"_TTableGeEmpl", {{u"Number", u"E2"}, {u"Name", u"Bjorn"}});
  auto persons = Open<TTableGeSalesPerson>();
  persons->Insert();
  Fill(*persons, {{u"Number", u"2"}, {u"Employee", u"E1"}, {u"NameOnSalesOrders", u"Anna"}});
  persons->Post();
  // Person 2 with employee E1 is the one stored row. The first case saves it unchanged, which is
  // no conflict with itself, while the second gives E1 to a new person 3 and is refused. The cases
  // after that use the free E2 and spoil one value at a time; a text of spaces counts as empty.
  const struct {
    const char16_t* number;
    const char16_t* employee;
    const char16_t* name;
    const char16_t* warehouse;
    const char16_t* item;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {u"2", u"E1", u"Anna", u"", u"", u""},
      {u"3", u"E1", u"Anna", u"", u"", u"Starfsmaður E1 er þegar skráður á annan sölumann."},
      {u"3", u"E2", u"Bjorn", u"", u"", u""},
      {u" ", u"E2", u"Bjorn", u"", u"", u"Númer sölumanns má ekki vera autt."},
      {u"3", u"", u"Bjorn", u"", u"", u"Slá verður inn númer starfsmanns."},
      {u"3", u"E9", u"Bjorn", u"", u"", u"Starfsmaður E9 er ekki til"},
      {u"3", u"E2", u"  ", u"", u"", u"Slá verður inn nafn á sölumanni"},
      {u"3", u"E2", u"Bjorn", u"W9", u"", u"Birgðageymslan W9 er ekki til"},
      {u"3", u"E2", u"Bjorn", u"", u"I9", u"Vörunúmerið I9 er ekki til"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.number) + u"/" + c.employee + u"/" + c.warehouse + c.item));
    // Number 2 edits the stored person, and any other number starts a new row. First is enough to
    // find person 2, as no other person is ever posted.
    if (String(c.number) == u"2") {
      persons->First();
      persons->Edit();
    } else {
      persons->Insert();
    }
    Fill(*persons, {{u"Number", c.number},
                    {u"Employee", c.employee},
                    {u"NameOnSalesOrders", c.name},
                    {u"Warehouse", c.warehouse},
                    {u"SPItemCode", c.item}});
    ExpectRefusal(*persons, c.refusal);
    // Drops the row even when it was accepted. Person 3 and employee E2 thus stay free for the
    // cases that follow.
    persons->Cancel();
  }
  persons->First();
  EXPECT_EQ(persons->EmployeeName()->GetAsString(), u"Anna");
  EXPECT_EQ(database->SalesPersonsNumber(u"E1"), u"2");
  // E2 was accepted for person 3 but never posted, so the lookup answers with an empty text.
  EXPECT_EQ(database->SalesPersonsNumber(u"E2"), u"");
}

TEST_F(GeneralCodeTables, AJobTitleNeedsItsCodeAndItsText) {
  // The first two cases each leave one value as spaces, and the third shows that the same code and
  // text pass once both are filled.
  const struct {
    const char16_t* code;
    const char16_t* description;
    const char16_t* refusal;
  } cases[] = {
      {u" ", u"Kokkur", u"Slá verður inn kóda."},
      {u"K", u"  ", u"Slá verður inn starfstitil"},
      {u"K", u"Kokkur", u""},
  };
  auto titles = Open<TTableGeJobTitles>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.code) + u"/" + c.description));
    titles->Insert();
    Fill(*titles, {{u"Code", c.code}, {u"Description", c.description}});
    ExpectRefusal(*titles, c.refusal);
    titles->Cancel();
  }
}

// A stored link validated again is no duplicate of itself; another with its type and currency
// is.
TEST_F(GeneralCodeTables, ACurrencyLinkIsStoredUpperCaseAndOncePerTypeAndCurrency) {
  AddRow(u"_TTableCurrencyHead", {{u"CurrencyCode", u"EUR"}, {u"Description", u"Evra"}});
  auto links = Open<TTableGeCurrencyLink>();
  links->Insert();
  Fill(*links, {{u"CurrencyLinkType", u"1"}, {u"CurrencyCode", u"eur"}});
  // The field already holds upper case right after the assignment, before any validation or post.
  EXPECT_EQ(links->Obj()->CurrencyCode()->GetAsString(), u"EUR");
  EXPECT_EQ(Refusal(*links), u"");
  links->Post();
  links->First();
  EXPECT_EQ(links->Description()->GetAsString(), u"Evra");
  links->Edit();
  EXPECT_EQ(Refusal(*links), u"");
  links->Cancel();
  // The stored link is type 1 with EUR. The same pair in a new row is refused, while type 2 with
  // EUR passes, so neither the type nor the currency alone makes a duplicate. XYZ has no row among
  // the currencies.
  const struct {
    const char16_t* type;
    const char16_t* code;
    const char16_t* refusal;
  } cases[] = {
      {u"1", u"EUR", u"Það er nú þegar til tenging fyrir gjaldmiðilinn EUR"},
      {u"2", u"EUR", u""},
      {u"1", u"", u"Nauðsynlegt að skrá gjaldmiðil."},
      {u"1", u"XYZ", u"Gjaldmiðillinn XYZ er ekki til"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.type) + u" " + c.code));
    links->Insert();
    Fill(*links, {{u"CurrencyLinkType", c.type}, {u"CurrencyCode", c.code}});
    ExpectRefusal(*links, c.refusal);
    links->Cancel();
  }
}

TEST_F(GeneralCodeTables, APortNameSetsItsPortAndCustomKeepsTheTypedOne) {
  auto addresses = Open<TTableGeURLs>();
  addresses->Insert();
  TvqField& port = *addresses->Obj()->Port();
  // The cases share one inserted row and build on each other: name 3 sets 25 and name 2 sets 443,
  // then 0 leaves 443 standing. Name 5 sets 3389, which 9 leaves alone, and 1 sets 80. Changing
  // the order changes the ports expected after 0 and 9.
  const struct {
    int32_t name;
    int32_t port;
  } cases[] = {{3, 25}, {2, 443}, {0, 443}, {5, 3389}, {9, 3389}, {1, 80}};
  for (const auto& c : cases) {
    addresses->Obj()->PortName()->SetAsInteger(c.name);
    EXPECT_EQ(port.GetAsInteger(), c.port) << c.name;
  }
  // A port typed by hand, one that none of the names above sets, survives the choice of name 0.
  port.SetAsInteger(8443);
  addresses->Obj()->PortName()->SetAsInteger(0);
  EXPECT_EQ(port.GetAsInteger(), 8443);
  addresses->Cancel();
}

// Rows 1, 18 and 21 and the named row 11 are configured; 12 has its host but not its name, the
// other rows have no host.
TEST_F(GeneralCodeTables, TheConfiguredDefaultAddressesComeOnceAndOverHttps) {
  {
    // Nothing configured: no default row. A user's row with a default row's type and host
    // stands for that row later.
    auto user = Open<TTableGeURLs>();
    EXPECT_EQ(user->GetRecordCount(), 0);
    user->Insert();
    Fill(*user, {{u"URLType", u"1"},
                 {u"URL", u"arion.sample.invalid"},
                 {u"Description", u"Eigin lýsing"},
                 {u"Port", u"8443"}});
    user->Post();
  }
  SetInstallationSecret(WebAddressHostSetting(1), u"arion.sample.invalid");
  SetInstallationSecret(WebAddressHostSetting(11), u"union.sample.invalid");
  SetInstallationSecret(WebAddressNameSetting(11), u"KI");
  SetInstallationSecret(WebAddressHostSetting(12), u"bsrb.sample.invalid");
  SetInstallationSecret(WebAddressHostSetting(18), u"collectors.sample.invalid");
  SetInstallationSecret(WebAddressHostSetting(21), u"rates.sample.invalid");
  // Built by hand because the open mode has to be set before Open. A read-only open adds no
  // default rows, so the user's row is still the only one although the hosts are now configured.
  auto readOnly = std::make_unique<TTableGeURLs>();
  readOnly->SetDatabase(database.get());
  readOnly->SetOpenMode(omREADONLY);
  readOnly->Open();
  EXPECT_EQ(readOnly->GetRecordCount(), 1);
  readOnly->Close();
  // The first open adds the rows 11, 18 and 21 to the user's one, which makes 4. The second finds
  // them stored and adds nothing.
  for (int open = 0; open < 2; ++open) {
    auto addresses = Open<TTableGeURLs>();
    EXPECT_EQ(addresses->GetRecordCount(), 4) << open;
  }
  // The first entry keeps the user's own description and port 8443, so the default row neither
  // replaced nor changed it. The name configured for row 11 ends up in its description.
  const struct {
    const char16_t* host;
    const char16_t* description;
    int32_t port;
  } expected[] = {
      {u"arion.sample.invalid", u"Eigin lýsing", 8443},
      {u"union.sample.invalid", u"Senda skilagreinar til KI", 443},
      {u"collectors.sample.invalid", u"Sækja lista yfir rafræna innheimtuaðila skilagreina", 443},
      {u"rates.sample.invalid", u"Sækja gengi frá seðlabankanum", 443},
  };
  auto addresses = Open<TTableGeURLs>();
  addresses->SetIndexNumber(1);
  for (const auto& e : expected) {
    SCOPED_TRACE(ToUtf8(e.host));
    // The key is the type followed by the host, and the four rows are all of type 1.
    ASSERT_TRUE(addresses->Findkey({Variant::Integer(1), Variant::Str(e.host)}));
    EXPECT_EQ(addresses->Obj()->Description()->GetAsString(), e.description);
    EXPECT_EQ(addresses->Obj()->Port()->GetAsInteger(), e.port);
  }
}

}  // namespace
}  // namespace brennic::test
