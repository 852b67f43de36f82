// The old company's CRM and payer-share rows through the upgrade: no step converts them, so they
// keep their bytes; then, on the upgraded data, the prospect converts into a customer, or is
// deleted and takes exactly the rows that hang on it, and the payer group's share answers for an
// item.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleCrmRows, TheUpgradeKeepsTheProspectItsRowsAndThePayerShares) {
  // INPAYERS also holds the shares the sales-price and price-offer rows give their customer's
  // items.
  // CRPROSP and CRATLNK also hold the prospect and the customer attributes the CRM person reads.
  // The group files hold the member groups too: their rows are counted with the members'.
  const struct {
    const char16_t* table;
    size_t rows;
  } kept[] = {{u"CRPROSP", 2},  {u"CRCONTCT", 1}, {u"CRATLNK", 5},  {u"CRATTRHE", 3},
              {u"CRATTRLI", 4}, {u"CRSAMPHE", 1}, {u"CRSAMPLI", 2}, {u"CRCAMPGN", 1},
              {u"CRCMTYPE", 1}, {u"CRGROUPS", 1}, {u"CROLDSAL", 1}, {u"ARPAYERG", 1},
              {u"INPAYERS", 3}};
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
  // The document links change in the upgrade; the prospect's is not among them.
  const TableChanges fileLinks = ChangesOf(u"GEFILELI");
  for (const auto& [before, after] : fileLinks.changed) {
    EXPECT_NE(FieldText(*fileLinks.table, before, u"TableId"), u"11264");
  }
  for (const Record& removed : fileLinks.removed) {
    EXPECT_NE(FieldText(*fileLinks.table, removed, u"TableId"), u"11264");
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
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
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
  // Both of the prospect's attribute links.
  EXPECT_EQ(Count(tables::CRAttributeLinkTable(forn), 2, {Variant::Integer(1), Variant::Str(number)}), 2);
  EXPECT_EQ(Count(tables::CRSampleLineTable(forn), 4, {Variant::Integer(1), Variant::Str(u"6601")}), 1);
}

// The table's rows in the company's file, in file order.
std::vector<Record> FileRows(const TestInstallation& installation, const String& table) {
  return TableFileReader(installation.CompanyTableFile(u"FORN", table)).Records();
}

TEST(SampleCrmRows, DeletingTheUpgradedProspectTakesExactlyTheRowsThatHangOnIt) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  const String number = u"        6601";
  // Each table the prospect's rows are in, with the rows of it the delete must take, each by a
  // field that names the prospect. The sample head and its count stay as they were.
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
    size_t gone;
  } cases[] = {
      {u"CRPROSP", u"IdNumber", number, 1},
      {u"GEMEMO", u"TableId", u"11264", 1},
      {u"GEFILELI", u"TableId", u"11264", 1},
      {u"GEACTLNK", u"LinkNumber", number, 1},
      {u"CRATLNK", u"CRMNumber", number, 2},
      {u"CRSAMPLI", u"Member", u"6601", 1},
      {u"ORGRLINK", u"Member", u"6601", 1},
      {u"CRCONTCT", u"Prospect", number, 0},
      {u"CRSAMPHE", u"Sample", u"HAUST", 0},
      {u"CRATTRHE", u"Attribute", u"LITUR", 0},
      {u"CRATTRLI", u"ValueString", u"Rautt", 0},
      {u"ORGRHEAD", u"Group", u"VIDSK", 0},
  };
  std::vector<std::vector<Record>> before;
  for (const auto& c : cases) before.push_back(FileRows(copy, c.table));
  {
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    TvqTable& prospects = tables::CRProspectTable(forn);
    prospects.SetIndexNumber(1);
    ASSERT_TRUE(prospects.Findkey({Variant::Str(number)}));
    prospects.Delete();
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(ToUtf8(c.table));
    const sample::SampleTableDef& definition = sample::SampleTable(c.table);
    std::vector<Record> left = FileRows(copy, c.table);
    std::vector<Record> gone;
    for (const Record& row : before[i]) {
      const auto kept = std::find(left.begin(), left.end(), row);
      if (kept == left.end()) {
        gone.push_back(row);
      } else {
        left.erase(kept);
      }
    }
    EXPECT_TRUE(left.empty()) << "no row is changed or added";
    EXPECT_EQ(gone.size(), c.gone);
    for (const Record& row : gone) EXPECT_EQ(FieldText(definition, row, c.field), c.value);
  }
}

TEST(SampleCrmRows, ThePayerGroupsShareOfTheUpgradedItem) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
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
