// The CRM person object over the upgraded old company: a person link shows its subscriber from
// the person register, and for its paying party, a number no customer and no national register
// entry has, the register's not-found text; a communication row keeps its bytes and shows its
// customer.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/cr/crm_person.h"
#include "tables/ge/communication_tables.h"
#include "tables/ge/record_link_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleCrmPerson, TheUpgradedPersonLinkShowsBothParties) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  for (const auto& [from, name] :
       {std::pair{true, u"Finnst ekki í þjóðskrá"}, std::pair{false, u"Blaðalesandi"}}) {
    SCOPED_TRACE(from);
    TTableGePersonLink links;
    links.UseCRMPerson = true;
    links.LookupFrom = from;
    links.SetDatabase(&forn);
    links.Open();
    links.CRMPerson().SetActive(true);
    links.First();
    ASSERT_FALSE(links.Eof());
    links.Refresh();
    EXPECT_EQ(links.vqFieldByName(u"_Name", true)->GetAsString(), name);
  }
}

TEST(SampleCrmPerson, TheUpgradeKeepsTheCommunicationRowWhichShowsItsCustomer) {
  const TableChanges changes = ChangesOf(u"GECOMMUN");
  EXPECT_TRUE(changes.Empty());
  EXPECT_EQ(changes.unchanged, 1u);

  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TTableGECommunication log;
  log.SetDatabase(&forn);
  log.Open();
  log.CRMPerson().SetActive(true);
  log.First();
  ASSERT_FALSE(log.Eof());
  log.Refresh();
  EXPECT_EQ(log.vqFieldByName(u"Name", true)->GetAsString(), u"Vidskiptavinur med EAN");
  EXPECT_EQ(log.vqFieldByName(u"ZipCode", true)->GetAsString(), u"101");
  // The city is the post-code register's name of the zip code, not the customer's own text.
  EXPECT_EQ(log.vqFieldByName(u"City", true)->GetAsString(), forn.PostCodeName(u"101"));
}

}  // namespace
}  // namespace brennic::test
