// The old company's CRM and payer-share rows through the upgrade: no step converts them, so they
// keep their bytes; then the prospect converts into a customer on the upgraded data and the
// payer group's share answers for an item.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "support/row_insert.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleCrmRows, TheUpgradeKeepsTheProspectItsRowsAndThePayerShares) {
  // INPAYERS also holds the share the sales-price rows give their customer's item.
  // CRPROSP and CRATLNK also hold the prospect and the customer attributes the CRM person reads.
  const struct {
    const char16_t* table;
    size_t rows;
  } kept[] = {{u"CRPROSP", 2}, {u"CRCONTCT", 1}, {u"CRATLNK", 4}, {u"CRSAMPHE", 1},
              {u"CRSAMPLI", 1}, {u"ARPAYERG", 1}, {u"INPAYERS", 2}};
  for (const auto& [table, rows] : kept) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  for (const char16_t* table : {u"GEMEMO", u"GEACTLNK"}) {
    SCOPED_TRACE(ToUtf8(table));
    EXPECT_TRUE(ChangesOf(table).Empty());
  }
}

int32_t Count(TvqTable& table, int32_t index, const std::vector<Variant>& key) {
  table.SetIndexNumber(index);
  table.SetRange(key);
  int32_t count = 0;
  for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next()) ++count;
  table.CancelRange();
  return count;
}

TEST(SampleCrmRows, TheUpgradedProspectBecomesACustomerWithItsRows) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  forn.MakeCRProspectARCustomer(u"6601", false);
  TvqTable& customers = tables::ARCustomerTable(forn);
  ASSERT_TRUE(lookups::FindExact(customers, 1, {Variant::Str(u"6601")}));
  EXPECT_EQ(lookups::FieldText(customers, u"Name"), u"Kaupandi ehf.");
  EXPECT_EQ(lookups::FieldText(customers, u"City"), u"Akureyri");
  const int32_t customerId = lookups::FieldInteger(customers, u"RecordId");
  const String number = lookups::FieldText(customers, u"Number");
  EXPECT_FALSE(forn.CRProspectExists(u"6601", false));
  EXPECT_EQ(Count(tables::CRContactTable(forn), 1, {Variant::Str(u"6601")}), 0);
  EXPECT_EQ(Count(tables::ARContactTable(forn), 1, {Variant::Str(u"6601")}), 1);
  EXPECT_EQ(Count(tables::GeMemoTable(forn), 1, {Variant::Integer(IDTABLEARCUSTOMERS), Variant::Integer(customerId)}), 1);
  EXPECT_EQ(Count(tables::GeMemoTable(forn), 1, {Variant::Integer(IDTABLECRMPROSPECTS), Variant::Integer(8801)}), 0);
  EXPECT_EQ(Count(tables::GeActivityLinkTable(forn), 2, {Variant::Integer(1), Variant::Str(number)}), 1);
  EXPECT_EQ(Count(tables::GeActivityLinkTable(forn), 2, {Variant::Integer(6), Variant::Str(u"        6601")}), 0);
  EXPECT_EQ(Count(tables::CRAttributeLinkTable(forn), 2, {Variant::Integer(1), Variant::Str(number)}), 1);
  EXPECT_EQ(Count(tables::CRSampleLineTable(forn), 4, {Variant::Integer(1), Variant::Str(u"6601")}), 1);
}

TEST(SampleCrmRows, ThePayerGroupsShareOfTheUpgradedItem) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  InsertRowInto(tables::ARCustomerTable(forn), {{u"Number", Variant::Str(u"7701")},
                                                {u"PayerNumber", Variant::Str(u"7702")},
                                                {u"PayerGroup", Variant::Str(u"SJUKRA")}});
  bool useAmount = true;
  const int32_t may2024 = static_cast<int32_t>(PackDateRec(2024, 5, 1));
  EXPECT_DOUBLE_EQ(forn.ARPayerShareByPercent(u"7701", u"VERD1", may2024, useAmount), 60);
  EXPECT_FALSE(useAmount);
  // Another item: no row, so the group's flat share.
  EXPECT_DOUBLE_EQ(forn.ARPayerShareByPercent(u"7701", u"VERD2", may2024, useAmount), 25);
  const int32_t after2030 = static_cast<int32_t>(PackDateRec(2031, 1, 1));
  EXPECT_DOUBLE_EQ(forn.ARPayerShareByPercent(u"7701", u"VERD1", after2030, useAmount), 25);
}

}  // namespace
}  // namespace brennic::test
