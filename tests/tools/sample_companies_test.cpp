// What the companies of the sample installation hold: their data versions and the file shapes
// that give the table synchronisation each of its cases.
#include <gtest/gtest.h>

#include <map>

#include "support/sample/table_file_reader.h"
#include "support/sample/test_installation.h"
#include "tools/sample/remittance_journal_rows.h"

namespace brennic::sample {
namespace {

// Number by key text of a control-number file.
std::map<String, int32_t> ControlNumbers(test::TableFileReader& file) {
  const SampleTableDef& table = SampleTable(u"GECTRLN");
  std::map<String, int32_t> numbers;
  // Reads along the file's second key, since key numbers count from 0. The order does not matter
  // to the map, but should two records carry the same key text, the one read later replaces the
  // earlier.
  for (const auto& record : file.Records(1)) {
    numbers[test::TextField(table, record, u"Key")] = test::IntegerField(table, record, u"Number");
  }
  return numbers;
}

// Reads the shared installation only.
class SampleCompanies : public ::testing::Test {
 protected:
  static String Company(const String& name) {
    return test::SharedSampleInstallation().CompanyFolder(name);
  }
  static String Template() { return test::SharedSampleInstallation().TemplateFolder(); }
};

TEST_F(SampleCompanies, EachCompanyHoldsItsDataVersionAndSubVersion) {
  const SampleTableDef& numbers = *FindSampleTable(u"GECTRLN");
  struct Case {
    const char16_t* company;
    bool lowerCase;
    int32_t subVersion;
  } cases[] = {{u"ALFA", false, 495},
               {u"BETA", true, 505},
               {u"GAMMA", false, 505},
               {u"DELTAEPSI", false, 505},
               {u"FORN", false, 246},
               {kRemittanceCompany, false, kRemittanceCompaniesSubVersion},
               {kNoRemittanceCompany, false, kRemittanceCompaniesSubVersion}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.company));
    // The flag decides the spelling of the file name: BETA's files are in lower case
    // (gectrln.dat), the others' in upper case.
    test::TableFileReader file(TableFile(Company(c.company), numbers, c.lowerCase));
    ASSERT_EQ(file.OpenStatus(), 0);
    const auto values = ControlNumbers(file);
    // at() throws for an absent key, so a company without its version row fails here instead of
    // being compared as 0.
    EXPECT_EQ(values.at(u"GE-DATAVERSION"), 30);
    EXPECT_EQ(values.at(u"GE-DATAVERSIONCONTROL"), c.subVersion);
  }
}

TEST_F(SampleCompanies, BetasFilesHaveTheirTemplatesShape) {
  for (const SampleTableDef& table : SampleTables()) {
    if (table.area != TableArea::kCompany) continue;
    SCOPED_TRACE(ToUtf8(table.tableName));
    test::TableFileReader beta(TableFile(Company(u"BETA"), table, true));
    test::TableFileReader model(TableFile(Template(), table));
    ASSERT_EQ(beta.OpenStatus(), 0);
    ASSERT_EQ(model.OpenStatus(), 0);
    const test::StatReply a = beta.Stat(), b = model.Stat();
    // The length is held against the definition as well as the template's file, so two files that
    // agree with each other but not with the definition still fail.
    EXPECT_EQ(a.recordLength, table.RecordLength());
    EXPECT_EQ(a.recordLength, b.recordLength);
    EXPECT_EQ(a.keyCount, b.keyCount);
    EXPECT_EQ(a.keyCount, table.indexes.size());
    // The loop indexes b's segments by a's count, so unequal counts have to end the test before
    // it.
    ASSERT_EQ(a.segments.size(), b.segments.size());
    for (size_t i = 0; i < a.segments.size(); ++i) {
      EXPECT_EQ(a.segments[i].position, b.segments[i].position);
      EXPECT_EQ(a.segments[i].flags, b.segments[i].flags);
      EXPECT_EQ(a.segments[i].type, b.segments[i].type);
    }
  }
}

TEST_F(SampleCompanies, AlfaDiffersFromItsTemplatesOncePerSynchronisationCase) {
  // ASSERT_ macros cannot be used in a function that returns a value. A file that does not open is
  // therefore recorded as a failure and answered with an empty reply, and the comparisons below
  // still run.
  auto stat = [](const String& folder, const char16_t* name) {
    test::TableFileReader file(TableFile(folder, *FindSampleTable(name)));
    EXPECT_EQ(file.OpenStatus(), 0) << ToUtf8(name);
    return file.OpenStatus() == 0 ? file.Stat() : test::StatReply{};
  };
  const String alfa = Company(u"ALFA");
  EXPECT_LT(stat(alfa, u"ARVCARD").recordLength, stat(Template(), u"ARVCARD").recordLength);
  EXPECT_EQ(stat(alfa, u"GECERT").keyCount, stat(Template(), u"GECERT").keyCount + 2);
  EXPECT_EQ(stat(alfa, u"GECTRLU").fileVersion, 0x70);
  EXPECT_NE(stat(Template(), u"GECTRLU").fileVersion, 0x70);
  // Segments are numbered straight through all keys of the file, not per key. at() throws when the
  // file has fewer, as with the empty reply of a file that did not open.
  const auto segment = [&](const String& folder, const char16_t* name, size_t index) {
    return stat(folder, name).segments.at(index).position;
  };
  // GLRS2045: index 0, then (Year, Shareholder), then index 2 at segment 3.
  EXPECT_EQ(segment(alfa, u"GLRS2045", 1), segment(Template(), u"GLRS2045", 1));
  // Segment 1 opens the second index and is the same in both files; segment 3 opens the third
  // index, whose field lies elsewhere in ALFA's records. One moved segment is enough to tell the
  // two files apart.
  EXPECT_NE(segment(alfa, u"GLRS2045", 3), segment(Template(), u"GLRS2045", 3));
  EXPECT_NE(segment(alfa, u"PRKAUPTR", 1), segment(Template(), u"PRKAUPTR", 1));
  EXPECT_EQ(segment(alfa, u"PRKAUPTR", 0), segment(Template(), u"PRKAUPTR", 0));
  // The case of a file the company lacks altogether: opening it must report a status other than 0.
  test::TableFileReader missing(TableFile(alfa, *FindSampleTable(u"ORPJHEAD")));
  EXPECT_NE(missing.OpenStatus(), 0);
}

}  // namespace
}  // namespace brennic::sample
