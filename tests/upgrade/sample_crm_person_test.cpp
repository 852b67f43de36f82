// The CRM person object over the upgraded old company: a person link shows its subscriber from
// the person register, and for its paying party, a number no customer and no national register
// entry has, the register's not-found text.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/cr/crm_person.h"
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

}  // namespace
}  // namespace brennic::test
