// The old company's links of a bank transfer to dues journals through the upgrade: no step
// converts them or the posted journal one of them names, and the upgraded links show that
// journal's values, the other link nothing.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "tables/or/bank_transfer_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleBankTransferRows, TheLinksAndThePostedJournalKeepTheirBytesAndReadThroughTheLinkClass) {
  for (const auto& [table, rows] : {std::pair{u"ORBALINK", 2u}, std::pair{u"ORPJHEAD", 1u}}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto links = forn.Factory<TTableORJournalBankTransLink>();
  links->Close();
  for (size_t i = 0; i < TTableORJournalBankTransLink::kJournalFieldCount; ++i) {
    links->JournalField(i)->SetActive(true);
  }
  links->Open();
  links->SetIndexNumber(1);
  struct Case {
    int32_t batch;
    const char16_t* employer;
    const char16_t* employerName;
  };
  for (const Case& c : {Case{9101, u"C10", u"Vinnuveitandi ehf."}, Case{9199, u"", u""}}) {
    SCOPED_TRACE(c.batch);
    ASSERT_TRUE(links->Findkey({Variant::Integer(c.batch)}));
    EXPECT_EQ(Trim(links->JournalField(0)->GetAsString()), c.employer);
    EXPECT_EQ(links->JournalField(1)->GetAsString(), c.employerName);
  }
}

}  // namespace
}  // namespace brennic::test
