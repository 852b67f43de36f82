// The CRM person object over one party per source.
#include <gtest/gtest.h>

#include "companydb/database_cache.h"
#include "tables/crm_person_fixture.h"

namespace brennic::test {
namespace {

using F = CrmPersonField;

TEST_F(CrmPersonTest, CustomerShowsItsName) {
  AddCustomer(u"100", u"Jón Jónsson");
  auto host = Host();
  host->Look(1, u"100");
  EXPECT_EQ(host->Text(F::Name), u"Jón Jónsson");
  EXPECT_EQ(host->person.TableID(), 8448);
}

}  // namespace
}  // namespace brennic::test
