// -X through the program over a copy of the sample: every entry must name a table of the company
// template that the synchronisation takes, by the synchronisation's own rule, or the run stops
// before any company; a table's name synchronises that table. -INFO's selection keeps its
// patterns.
#include <gtest/gtest.h>

#include <string>

#include "platform/filesystem.h"
#include "support/sample/table_file_reader.h"
#include "support/text_has.h"
#include "upgrade/installation_image.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

uint16_t RecordLength(const String& file) {
  TableFileReader reader(file);
  return reader.OpenStatus() == 0 ? reader.Stat().recordLength : 0;
}

TEST(FileListSwitch, AnEntryThatNamesNoTemplateTableStopsTheRunWithNothingWritten) {
  const TestInstallation installation = TestInstallation::CopyOfCompany(SharedSampleInstallation(),
                                                                        u"ALFA");
  const String cards = installation.CompanyTableFile(u"ALFA", u"ARVCARD");
  const uint16_t templateLength = RecordLength(installation.TemplateFolder() + u"ARVCARD.DAT");
  ASSERT_NE(RecordLength(cards), templateLength);  // the table a run with -X:ARVCARD syncs
  // A template table whose name the registry maps to no table id: never synchronised.
  ASSERT_TRUE(CopyFileAt(installation.TemplateFolder() + u"ARVCARD.DAT",
                         installation.TemplateFolder() + u"ZZNOREG.DAT", true));
  const InstallationImage before = ImageOf(installation);
  for (const char16_t* list : {u"-X:*", u"-X:?", u"-X:..", u"-X:,", u"-X:A..Z", u"-X:ARV*",
                               u"-X:NOPE", u"-X:ARVCARD,ARV*", u"-X:REBCMAT",
                               u"-X:ARVCARD,REBCMAT", u"-X:ZZNOREG"}) {
    SCOPED_TRACE(ToUtf8(list));
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), list}, output), 255) << output;
    EXPECT_TRUE(Has(output, "-X takes table names")) << output;
    EXPECT_FALSE(Has(output, "Update:")) << output;
    const InstallationImage after = ImageOf(installation);
    EXPECT_TRUE(after == before) << Differences(before, after);
  }
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), u"-INFO", u"-X:ARV*"}, output), 0)
      << output;
  EXPECT_TRUE(Has(output, " FileVersion: ")) << output;
  EXPECT_TRUE(Has(output, " ARVCARD.DAT")) << output;
  EXPECT_FALSE(Has(output, "Error:")) << output;
  const InstallationImage afterInfo = ImageOf(installation);
  EXPECT_TRUE(afterInfo == before) << Differences(before, afterInfo);

  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), u"-X:ARVCARD"}, output), 0) << output;
  EXPECT_TRUE(Has(output, " Update:ALFA OK.")) << output;
  EXPECT_EQ(RecordLength(cards), templateLength);
}

}  // namespace
}  // namespace brennic::test
