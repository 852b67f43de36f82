// The old company's register rows through the upgrade: no step converts the system payment types
// or the card authorisation with its receipt, so they keep their bytes and the register services
// read them on the upgraded data.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleRegisterPaymentRows, TheUpgradeKeepsTheModesAndTheAuthorisation) {
  for (const auto& [table, rows] : {std::pair{u"SORUPM", 2u}, std::pair{u"SOPAAUTH", 1u}}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
}

TEST(SampleRegisterPaymentRows, TheServicesReadTheUpgradedRows) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  forn.InitSORUPaymentModes();  // both system types are there already
  EXPECT_EQ(forn.GetNextSORUPaymentTypeID(), 100);
  int32_t transaction = 0;
  String number, card;
  double amount = 0;
  ASSERT_TRUE(forn.GetLastSOPaymentAuthorisationInfo(TComboBox_vqPosAuthorisationType::_cbvqPosCTInvoice,
                                                     1, transaction, number, amount, card));
  EXPECT_EQ(transaction, 4711);
  EXPECT_EQ(number, u"A4711");
  EXPECT_EQ(forn.GetSOPaymentAuthorisationTransactionId(sample::kSampleAuthorisation),
            u"5b0e2f4a-6c1d-4e8f-9a37-0d2c8b1e6f50");
  EXPECT_EQ(forn.GetGeMemo(IDTABLESOPAYMENTAUTHORISATIONS, sample::kSampleAuthorisation, 100, 0),
            u"<receipt>2500 kr.</receipt>\r\n");
}

}  // namespace
}  // namespace brennic::test
