// The old company's workplace, member-count and statement rows through the upgrade: no step
// converts them, so they keep their bytes, and the upgraded rows read through their classes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/ar/statement_tables.h"
#include "tables/ar/workplace_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleWorkplaceRows, TheUpgradeKeepsTheWorkplaceMemberCountAndStatementRows) {
  for (const char16_t* table : {u"ARWORKPL", u"ARWORKPD", u"ARCMCOUNT", u"ARSTHEAD", u"ARSTLINE"}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, 1u);
  }
}

TEST(SampleWorkplaceRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto divisions = forn.Factory<TTableARWorkPlaceDivision>();
  divisions->vqFieldByName(u"WorkplaceName", true)->SetActive(true);
  divisions->First();
  EXPECT_EQ(divisions->vqFieldByName(u"WorkplaceName", true)->GetAsString(), u"Frystihúsið");
  auto counts = forn.Factory<TTableARCustMemCount>();
  counts->vqFieldByName(u"TotalMemberCount", true)->SetActive(true);
  counts->First();
  EXPECT_EQ(counts->vqFieldByName(u"TotalMemberCount", true)->GetAsInteger(), 22);
  // The customer's only statement is its newest: printed, it may still go.
  auto statements = forn.Factory<TTableARStatementHead>();
  statements->First();
  String errorText;
  EXPECT_TRUE(statements->CanDelete(errorText)) << ToUtf8(errorText);
}

}  // namespace
}  // namespace brennic::test
