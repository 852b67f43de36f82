// What the companies of the sample installation hold: their data versions and the file shapes
// that give the table synchronisation each of its cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "db/record_bytes.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_installation.h"

namespace brennic::sample {
namespace {

using namespace engine;

// An open file of the test's own session, closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(const String& path) {
    id.ServiceAgentID[0] = 'T';
    id.ServiceAgentID[1] = 'S';
    id.ClientIdentifier = 7;
    EXPECT_TRUE(PutFileName(key, path));
    uint32_t length = 0;
    status = CallBtrieve(kOpOpen, block.bytes, none, length, key.bytes, 0, id);
  }
  ~OpenFile() {
    uint32_t length = 0;
    if (status == 0) CallBtrieve(kOpClose, block.bytes, none, length, key.bytes, 0, id);
  }
  test::StatReply Stat() {
    std::vector<uint8_t> buffer(kStatBufferSize, 0);
    uint32_t length = static_cast<uint32_t>(buffer.size());
    EXPECT_EQ(CallBtrieve(kOpStat, block.bytes, buffer.data(), length, key.bytes, 0, id), 0);
    return test::ParseStatReply(buffer.data(), length);
  }
  // Number by key text of a control-number file.
  std::map<String, int32_t> ControlNumbers(const SampleTableDef& table) {
    std::map<String, int32_t> numbers;
    std::vector<uint8_t> record(table.RecordLength());
    // From the smallest key: an empty text.
    std::fill(std::begin(key.bytes), std::end(key.bytes), 0);
    uint16_t op = kOpGetGreaterOrEqual;
    for (;;) {
      uint32_t length = static_cast<uint32_t>(record.size());
      if (CallBtrieve(op, block.bytes, record.data(), length, key.bytes, 1, id) != 0) break;
      op = kOpGetNext;
      numbers[GetZText(record.data(), table.Field(u"Key").offset, 41)] =
          GetLE<int32_t>(record.data(), table.Field(u"Number").offset);
    }
    return numbers;
  }
  int16_t status = -1;

 private:
  TTableClientID id;
  TPositionBlock block;
  KeyBufferType key;
  uint8_t none[1] = {};
};

class SampleCompanies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new test::TempDir();
    WriteSampleInstallation(dir->Path(), SampleOptions{3});
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  static String Company(const String& name) { return dir->Path() + u"Data/Company/" + name + u"/"; }
  static String Template() { return dir->Path() + u"EmptyDB/Company/Default/"; }
  static test::TempDir* dir;
};
test::TempDir* SampleCompanies::dir = nullptr;

TEST_F(SampleCompanies, EachCompanyHoldsItsDataVersionAndSubVersion) {
  const SampleTableDef& numbers = *FindSampleTable(u"GECTRLN");
  struct Case {
    const char16_t* company;
    bool lowerCase;
    int32_t subVersion;
  } cases[] = {{u"ALFA", false, 495},
               {u"BETA", true, 505},
               {u"GAMMA", false, 505},
               {u"DELTAEPSI", false, 505}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.company));
    OpenFile file(TableFile(Company(c.company), numbers, c.lowerCase));
    ASSERT_EQ(file.status, 0);
    const auto values = file.ControlNumbers(numbers);
    EXPECT_EQ(values.at(u"GE-DATAVERSION"), 30);
    EXPECT_EQ(values.at(u"GE-DATAVERSIONCONTROL"), c.subVersion);
  }
}

TEST_F(SampleCompanies, BetasFilesHaveTheirTemplatesShape) {
  for (const SampleTableDef& table : SampleTables()) {
    if (table.area != TableArea::kCompany) continue;
    SCOPED_TRACE(ToUtf8(table.tableName));
    OpenFile beta(TableFile(Company(u"BETA"), table, true));
    OpenFile model(TableFile(Template(), table));
    ASSERT_EQ(beta.status, 0);
    ASSERT_EQ(model.status, 0);
    const test::StatReply a = beta.Stat(), b = model.Stat();
    EXPECT_EQ(a.recordLength, table.RecordLength());
    EXPECT_EQ(a.recordLength, b.recordLength);
    EXPECT_EQ(a.keyCount, b.keyCount);
    EXPECT_EQ(a.keyCount, table.indexes.size());
    ASSERT_EQ(a.segments.size(), b.segments.size());
    for (size_t i = 0; i < a.segments.size(); ++i) {
      EXPECT_EQ(a.segments[i].position, b.segments[i].position);
      EXPECT_EQ(a.segments[i].flags, b.segments[i].flags);
      EXPECT_EQ(a.segments[i].type, b.segments[i].type);
    }
  }
}

TEST_F(SampleCompanies, AlfaDiffersFromItsTemplatesOncePerSynchronisationCase) {
  auto stat = [](const String& folder, const char16_t* name) {
    OpenFile file(TableFile(folder, *FindSampleTable(name)));
    EXPECT_EQ(file.status, 0) << ToUtf8(name);
    return file.status == 0 ? file.Stat() : test::StatReply{};
  };
  const String alfa = Company(u"ALFA");
  EXPECT_LT(stat(alfa, u"ARVCARD").recordLength, stat(Template(), u"ARVCARD").recordLength);
  EXPECT_EQ(stat(alfa, u"GECERT").keyCount, stat(Template(), u"GECERT").keyCount + 2);
  EXPECT_EQ(stat(alfa, u"GECTRLU").fileVersion, 0x70);
  EXPECT_NE(stat(Template(), u"GECTRLU").fileVersion, 0x70);
  const auto segment = [&](const String& folder, const char16_t* name, size_t index) {
    return stat(folder, name).segments.at(index).position;
  };
  // GLRS2045: index 0, then (Year, Shareholder), then index 2 at segment 3.
  EXPECT_EQ(segment(alfa, u"GLRS2045", 1), segment(Template(), u"GLRS2045", 1));
  EXPECT_NE(segment(alfa, u"GLRS2045", 3), segment(Template(), u"GLRS2045", 3));
  EXPECT_NE(segment(alfa, u"PRKAUPTR", 1), segment(Template(), u"PRKAUPTR", 1));
  EXPECT_EQ(segment(alfa, u"PRKAUPTR", 0), segment(Template(), u"PRKAUPTR", 0));
  EXPECT_EQ(stat(alfa, u"GENUMBER").recordCount, 3u);  // the benchmark rows
  EXPECT_EQ(stat(Company(u"BETA"), u"GENUMBER").recordCount, 0u);
  OpenFile missing(TableFile(alfa, *FindSampleTable(u"ORPJHEAD")));
  EXPECT_NE(missing.status, 0);
}

}  // namespace
}  // namespace brennic::sample
