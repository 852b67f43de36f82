// The journal of the sample company with the work rows through the upgrade: no step converts
// journal heads or lines, so the head, its main line, the VAT line behind it and the offset line
// keep their bytes, and the upgraded lines show the offset line's input on the main line only.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/gl/journal_line_table.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleJournal, TheUpgradedLinesShowTheOffsetInputOnTheMainLine) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  TvqDefaultDatabase alfa;
  ConnectToCompany(alfa, copy, u"ALFA");
  auto lines = alfa.Factory<TTableGLJournalLine>();
  lines->ActivateAllCalcFields(false, true);
  lines->Refresh();
  const struct {
    int32_t sequence;
    const char16_t* offsetAccount;
    const char16_t* offsetDim1;
    double offsetBalance;
  } cases[] = {{100, u"1000", u"D1", 0}, {101, u"", u"", 0}, {102, u"", u"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    ASSERT_TRUE(lines->Findkey({Variant::Integer(1), Variant::Integer(c.sequence)}));
    EXPECT_EQ(lines->Added().OffsetAccount->GetAsString(), c.offsetAccount);
    EXPECT_EQ(lines->Added().OffsetDim1->GetAsString(), c.offsetDim1);
    EXPECT_EQ(lines->Added().OffsetBalance->GetAsFloat(), c.offsetBalance);
  }
  EXPECT_EQ(lines->GetRecordCount(), 3);
}

}  // namespace
}  // namespace brennic::test
