// The old company's payables rows through the upgrade: no step converts them and each carries its
// modification stamp, so every one keeps its bytes; on the upgraded company a vendor's delete
// takes its contacts along, and a vendor with ledger rows is refused.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/ap/vendor_table.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/step_rows.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleVendorRows, ThePayablesRowsComeThroughTheUpgradeByteEqual) {
  const struct {
    const char16_t* table;
    size_t rows;  // the rows of the file the upgrade leaves as they were
  } cases[] = {
      {u"APCONTCT", 2}, {u"APLCODES", 1}, {u"APGROUPS", 1}, {u"APINTRST", 1},
      {u"APINTDAT", 2}, {u"APINHEAD", 1}, {u"APINLINE", 2}, {u"APRSK201", 1},
      {u"APRS2065", 1}, {u"APPUBL", 1},   {u"APVBAL", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.table));
    const TableChanges changes = ChangesOf(c.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, c.rows);
  }
}

// Files that other rows of the sample share: the vendors' own rows are there, unchanged.
TEST(SampleVendorRows, TheVendorsMemoAndFileLinkKeepTheirBytes) {
  const TestInstallation& after = SharedUpgradedSample().after;
  const TestInstallation& before = SharedUpgradedSample().before;
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
  } cases[] = {
      {u"APVEND", u"Number", Justified(sample::kSampleMemoVendor)},
      {u"APVEND", u"Number", Justified(sample::kSampleLedgerVendor)},
      {u"GEMEMO", u"TableId", u"8704"},
      {u"GEFILELI", u"TableId", u"8704"},
      {u"SOHMISC", u"TableId", u"8704"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.table) + " " + ToUtf8(c.value));
    const std::vector<Record> was = RowsWhere(before, c.table, c.field, c.value);
    ASSERT_EQ(was.size(), 1u);
    EXPECT_EQ(RowsWhere(after, c.table, c.field, c.value), was);
  }
}

class UpgradedVendors : public ::testing::Test {
 protected:
  UpgradedVendors() { ConnectToCompany(forn, copy, u"FORN"); }

  std::unique_ptr<TTableAPVendor> Find(const String& number) {
    auto vendors = forn.Factory<TTableAPVendor>();
    vendors->SetIndexNumber(1);
    EXPECT_TRUE(vendors->Findkey({Variant::Str(Justified(number))})) << ToUtf8(number);
    return vendors;
  }
  int32_t Rows(int32_t tableId) {
    auto table = forn.Factory(tableId, u"COMPANY");
    int32_t count = 0;
    for (table->First(); !table->Eof(); table->Next()) ++count;
    return count;
  }
  // The rows of a memo, note or link table that belong to a vendor.
  int32_t VendorRows(int32_t tableId) {
    auto table = forn.Factory(tableId, u"COMPANY");
    int32_t count = 0;
    for (table->First(); !table->Eof(); table->Next()) {
      if (table->vqFieldByName(u"TableId", true)->GetAsInteger() == IDTABLEAPVENDORS) ++count;
    }
    return count;
  }

  TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
};

TEST_F(UpgradedVendors, AVendorsDeleteTakesItsContactsMemoQualityNoteAndFileLinkAlong) {
  const int32_t kVendorsRows[] = {IDTABLEGEMEMO, IDTABLESOHEADMISC, IDTABLEGEFILELINKS};
  ASSERT_EQ(Rows(IDTABLEAPCONTACTS), 2);
  for (const int32_t table : kVendorsRows) ASSERT_EQ(VendorRows(table), 1) << table;
  auto vendor = Find(sample::kSampleMemoVendor);
  String why;
  ASSERT_TRUE(vendor->CanDelete(why)) << ToUtf8(why);
  vendor->Delete();
  EXPECT_EQ(Rows(IDTABLEAPCONTACTS), 0);
  for (const int32_t table : kVendorsRows) EXPECT_EQ(VendorRows(table), 0) << table;
  auto vendors = forn.Factory<TTableAPVendor>();
  vendors->SetIndexNumber(1);
  EXPECT_FALSE(vendors->Findkey({Variant::Str(Justified(sample::kSampleMemoVendor))}));
}

TEST_F(UpgradedVendors, AVendorWithLedgerRowsIsRefused) {
  auto vendor = Find(sample::kSampleLedgerVendor);
  String why;
  EXPECT_FALSE(vendor->CanDelete(why));
  EXPECT_NE(why.find(u"Lánardrottinn á sér hreyfingar og því má ekki fella hann!"), String::npos)
      << ToUtf8(why);
}

}  // namespace
}  // namespace brennic::test
