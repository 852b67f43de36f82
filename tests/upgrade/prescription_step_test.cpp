// The totals of the posted prescription heads rebuilt from their lines.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/record_bytes.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/program_version.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/base/head_line_fillers.h"
#include "support/bare_customer.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_variants.h"
#include "tools/sample/step_rows.h"
#include "upgrade/data_update.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

const std::vector<String> kStepTables = {
    u"SOPHPRS", u"SOPLPRS", u"ARCUST",  u"GESPERSN", u"SOHMISC", u"GETASKS",
    u"USERS",   u"INCPWH",  u"CURHEADS", u"GECURHE", u"USERCOMP", u"GEEMPL",
    // every line read shows values of its extended row; its look-ups open with it
    u"SOLINEX", u"INITEMS", u"INITMWH"};

std::unique_ptr<TvqTable> HeadsOf(StepInstallation& company) {
  return company.database.Factory(IDTABLESOPOSTEDHEADPRESCRIPTION, u"COMPANY");
}

TEST(PrescriptionStep, WithoutPostedPrescriptionsThereIsNothingToRebuild) {
  StepInstallation alfa(AlfaAt(257), kStepTables);
  EXPECT_NO_THROW(alfa.Run(258));
  EXPECT_EQ(HeadsOf(alfa)->GetRecordCount(), 0);
}

// The heads as an older release left them, written as record images: their customer is gone.
TEST(PrescriptionStep, AHeadOfAMissingCustomerStopsTheCompanyWithItsHeadsAsTheyWere) {
  StepInstallation alfa(sample::CompanyWithPostedPrescriptionHeads(u"ALFA", 257), kStepTables);
  FakeCompanyData data;
  data.versionRows = {{6, 500}, {64, 257}};
  data.releaseStamp = GetVersionNumber();
  DatabaseCompany company(alfa.database, data);
  try {
    RunDataUpdate(company, false, TUpgradeHandlers{});
    FAIL() << "the company went past the prescription totals";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message().rfind(u"Villa við gagnabreytingu 258 - þín útgáfa er 257\n\n", 0), 0u)
        << ToUtf8(error.Message());
    EXPECT_NE(error.Message().find(u"er ekki til"), String::npos) << ToUtf8(error.Message());
  }
  EXPECT_EQ(data.versionRows[64], 257);
  const auto heads = HeadsOf(alfa);
  std::vector<double> netAmounts;
  for (heads->First(); !heads->Eof(); heads->Next()) {
    netAmounts.push_back(heads->vqFieldByName(u"NetAmount")->GetAsFloat());
  }
  EXPECT_EQ(netAmounts, (std::vector<double>{100, 40}));
}

TEST(PrescriptionStep, EveryHeadsTotalsAreRebuiltFromItsLines) {
  StepInstallation alfa(AlfaAt(257), kStepTables);
  AddBareCustomer(alfa.database, u"C1");
  const auto heads = HeadsOf(alfa);
  const auto lines = alfa.database.Factory(IDTABLESOPOSTEDLINEPRESCRIPTION, u"COMPANY");
  alfa.AddRow(*heads, {{u"InvoiceNumber", u"7"}, {u"SalesType", u"8"}, {u"Customer", u"          C1"},
                       {u"CurrencyCode", u"ISK"}, {u"Exchange", u"1"}, {u"NetAmount", u"999"},
                       {u"TotalAmount", u"999"}, {u"LineCounter", u"2"}, {u"LineIdentifier", u"2"}});
  const int32_t headId = heads->RecordId()->GetAsInteger();
  const struct {
    const char16_t* sequence;
    const char16_t* net;
    const char16_t* tax;
    const char16_t* withTax;
  } added[] = {{u"1", u"100", u"24", u"124"}, {u"2", u"40", u"10", u"50"}};
  for (const auto& line : added) {
    alfa.AddRow(*lines, {{u"HeadId", IntToStr(headId)}, {u"SequenceNumber", line.sequence},
                         {u"SalesType", u"8"}, {u"Customer", u"          C1"}, {u"Quantity", u"1"},
                         {u"NetAmount", line.net}, {u"Tax", line.tax},
                         {u"NetAmountWithTax", line.withTax}, {u"CurrencyCode", u"ISK"},
                         {u"Exchange", u"1"}});
  }
  alfa.Run(258);
  heads->First();
  const auto number = [&](const char16_t* name) { return heads->vqFieldByName(name)->GetAsFloat(); };
  EXPECT_DOUBLE_EQ(number(u"NetAmount"), 140);
  EXPECT_DOUBLE_EQ(number(u"TotalTax"), 34);
  EXPECT_DOUBLE_EQ(number(u"TotalAmount"), 174);
  EXPECT_EQ(heads->vqFieldByName(u"LineCounter")->GetAsInteger(), 2);
  // Every stored line counts as new: the identifier grows by the number of lines.
  EXPECT_EQ(heads->vqFieldByName(u"LineIdentifier")->GetAsInteger(), 4);
  std::vector<double> lineAmounts;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    lineAmounts.push_back(lines->vqFieldByName(u"NetAmount")->GetAsFloat());
  }
  EXPECT_EQ(lineAmounts, (std::vector<double>{100, 40}));
}

// The old company's posted prescription invoices on their own, with the files a line's post
// reads or writes beside them.
const std::vector<String> kSampleRowTables = {
    u"SOPHPRS", u"SOPLPRS",  u"ARCUST",  u"GESPERSN", u"SOHMISC",  u"GETASKS", u"USERS",
    u"INCPWH",  u"CURHEADS", u"GECURHE", u"USERCOMP", u"GEEMPL",   u"INITEMS", u"SOLINEX",
    u"GEMEMO",  u"INTRANS",  u"SOTOTALS", u"GELINKS", u"INWHOUSE", u"INITMWH"};

using Records = std::vector<std::vector<uint8_t>>;

Records FileRecords(StepInstallation& company, const char16_t* table) {
  TableFileReader reader(company.installation.CompanyTableFile(u"ALFA", table));
  return reader.Records();
}

// The records with their posting stamps blanked.
Records WithoutPostingStamps(const char16_t* table, Records records) {
  const sample::SampleTableDef& def = sample::SampleTable(table);
  for (std::vector<uint8_t>& record : records) {
    for (const char16_t* stamp : {u"RecordModified", u"RecordModifier"}) {
      const sample::SampleFieldDef& field = def.Field(stamp);
      std::memset(record.data() + field.offset, 0, static_cast<size_t>(field.size));
    }
  }
  return records;
}

// What the lines add up to, worked out from the head total rules: the tax round-offs are summed
// and applied to the tax once they reach a unit (0.01), a payer share by percent is that part of
// the amount with tax, one by amount is the amount; local currency: the currency totals are
// copies; the identifier grows by one per stored line.
struct ExpectedHead {
  const char16_t* field;
  String first, second;
};
const ExpectedHead kRebuiltHeads[] = {
    {u"NetAmount", u"150", u"300"},          {u"TotalDiscount", u"5", u"0"},
    {u"TaxRoundOff", u"0.007", u"0.008"},    {u"TotalTax", u"36.01", u"59.01"},
    {u"TotalAmount", u"186.01", u"359.01"},  {u"NetCurAmount", u"150", u"300"},
    {u"TotalCurDiscount", u"5", u"0"},       {u"CurTaxRoundOff", u"0.007", u"0.008"},
    {u"TotalCurTaxAmount", u"36.01", u"59.01"}, {u"TotalCurAmount", u"186.01", u"359.01"},
    {u"TotalSelfShare", u"53", u"303.5"},    {u"TotalPayerShare", u"133", u"55.5"},
    {u"DiscountRoundOff", u"0", u"0"},       {u"CurrencyCode", u"ISK", u"ISK"},
    {u"Exchange", u"1", u"1"},               {u"LineIdentifier", u"4", u"7"},
    {u"LineCounter", u"2", u"2"},
};

TEST(PrescriptionStep, TheOldCompanysInvoicesAreRebuiltFromLinesThatKeepTheirBytes) {
  StepInstallation alfa(sample::CompanyWithPrescriptionStepRows(u"ALFA", 257), kSampleRowTables);
  const Records linesBefore = FileRecords(alfa, u"SOPLPRS");
  const char16_t* const kept[] = {u"SOLINEX", u"GEMEMO", u"SOHMISC", u"ARCUST",
                                  u"INTRANS", u"SOTOTALS", u"GELINKS"};
  std::vector<Records> keptBefore;
  for (const char16_t* table : kept) keptBefore.push_back(FileRecords(alfa, table));
  alfa.Run(258);

  const sample::SampleTableDef& def = sample::SampleTable(u"SOPHPRS");
  const Records heads = FileRecords(alfa, u"SOPHPRS");
  ASSERT_EQ(heads.size(), 2u);
  for (const ExpectedHead& e : kRebuiltHeads) {
    EXPECT_EQ(ToUtf8(FieldText(def, heads[0], e.field)), ToUtf8(e.first)) << ToUtf8(e.field);
    EXPECT_EQ(ToUtf8(FieldText(def, heads[1], e.field)), ToUtf8(e.second)) << ToUtf8(e.field);
  }
  // The next line's number after the head type in the filler: as it was.
  const size_t filler = static_cast<size_t>(def.Field(u"FixedFiller").offset);
  EXPECT_EQ(GetLE<uint32_t>(heads[0].data(), filler + 4), 3u);
  EXPECT_EQ(GetLE<uint32_t>(heads[1].data(), filler + 4), 4u);

  EXPECT_EQ(WithoutPostingStamps(u"SOPLPRS", FileRecords(alfa, u"SOPLPRS")),
            WithoutPostingStamps(u"SOPLPRS", linesBefore));
  for (size_t i = 0; i < std::size(kept); ++i) {
    EXPECT_EQ(FileRecords(alfa, kept[i]), keptBefore[i]) << ToUtf8(kept[i]);
  }
}

// The second invoice's totals were never added up, so zeroing them stores nothing; the write of
// its first line's figures meets its row held by another program.
TEST(PrescriptionStep, AFailureAtTheSecondInvoicesFirstLineLeavesBothInvoicesAsTheyWere) {
  sample::CompanyPlan plan = sample::CompanyWithPrescriptionStepRows(u"ALFA", 257);
  const sample::SampleTableDef& def = sample::SampleTable(u"SOPHPRS");
  for (sample::TableRows& rows : plan.rows) {
    if (rows.table != u"SOPHPRS") continue;
    for (const char16_t* total : {u"NetAmount", u"TotalTax", u"TaxRoundOff", u"TotalAmount",
                                  u"NetCurAmount", u"TotalCurTaxAmount", u"CurTaxRoundOff",
                                  u"TotalCurAmount", u"TotalSelfShare"}) {
      PutLE<double>(rows.rows[1].data(), static_cast<size_t>(def.Field(total).offset), 0);
    }
  }
  StepInstallation alfa(plan, kSampleRowTables);
  const Records headsBefore = FileRecords(alfa, u"SOPHPRS");
  const Records linesBefore = FileRecords(alfa, u"SOPLPRS");
  // Index 0 is the integer RecordId: its key text is the integer's low bytes (cp1252).
  const int32_t second = sample::kSamplePrescriptionHeads[1];
  const String key = {static_cast<char16_t>(second & 0xFF), static_cast<char16_t>(second >> 8)};
  HeldResource held = HoldRecordLock(
      ResolvePath(alfa.installation.CompanyTableFile(u"ALFA", u"SOPHPRS")), 0, key);
  FakeCompanyData data;
  data.versionRows = {{6, 500}, {64, 257}};
  data.releaseStamp = GetVersionNumber();
  DatabaseCompany company(alfa.database, data);
  try {
    RunDataUpdate(company, false, TUpgradeHandlers{});
    FAIL() << "the company went past the prescription totals";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message().rfind(u"Villa við gagnabreytingu 258 - þín útgáfa er 257\n\n", 0), 0u)
        << ToUtf8(error.Message());
    EXPECT_NE(error.Message().find(u"Update error 84"), String::npos) << ToUtf8(error.Message());
  }
  held.Release();
  EXPECT_EQ(data.versionRows[64], 257);
  EXPECT_EQ(FileRecords(alfa, u"SOPHPRS"), headsBefore);
  EXPECT_EQ(FileRecords(alfa, u"SOPLPRS"), linesBefore);
}

}  // namespace
}  // namespace brennic::test
