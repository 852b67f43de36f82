// A template's layout kept from one company's synchronisation to the next: a template changed in
// between is read again, however it was changed. A template whose file cannot be opened stops the
// synchronisation with the open's own error, the company's table as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_sync.h"

namespace brennic::test {
namespace {

struct ChangeCase {
  const char* name;
  // Gives the template file at path the bytes of the file at newer.
  void (*change)(const String& path, const String& newer);
};

class TemplateChanged : public SyncTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TemplateChanged, BetweenTwoCompaniesIsReadAgainForTheSecond) {
  const String second = dir.File(u"COMP2/");
  ForceDirectories(second);
  const TableLayout oneKey = SampleLayout({{IdSegment()}});
  MakeTable(Templates(), u"SAMPLE.DAT", oneKey);
  MakeTable(Company(), u"SAMPLE.DAT", oneKey, SampleRecords(3));
  MakeTable(second, u"SAMPLE.DAT", oneKey, SampleRecords(3));
  MakeTable(dir.File(u""), u"NEWER.DAT", SampleLayout({{IdSegment()}, {CodeSegment()}}));
  // Past the file system clock's tick, so that the first company's read is kept.
  std::this_thread::sleep_for(std::chrono::milliseconds(120));

  EXPECT_EQ(Sync(), 0);
  GetParam().change(Templates() + u"SAMPLE.DAT", dir.File(u"NEWER.DAT"));
  TSyncTablesParams params = Params();
  params.TargetFolder = second;
  EXPECT_EQ(SyncDatabaseTables(params), 1);

  EXPECT_EQ(Read(second + u"SAMPLE.DAT").stat.keyCount, 2);
  EXPECT_EQ(Read(second + u"SAMPLE.DAT").records, Read(Company() + u"SAMPLE.DAT").records);
}

class TemplateUnreadable : public SyncTest {};

TEST_F(TemplateUnreadable, StopsTheSyncWithTheOpensErrorAndLeavesTheCompanysTable) {
  const TableLayout twoKeys = SampleLayout({{IdSegment()}, {CodeSegment()}});
  MakeTable(Templates(), u"SAMPLE.DAT", twoKeys);
  MakeTable(Company(), u"SAMPLE.DAT", twoKeys, SampleRecords(3));
  const FileContent before = Read(Company() + u"SAMPLE.DAT");
  WriteBytes(Templates() + u"SAMPLE.DAT", std::string(8192, 'x'));

  String raised;
  try {
    Sync();
  } catch (const Exception& error) {
    raised = error.Message();
  }
  EXPECT_NE(raised.find(u"Open error in table: SAMPLE.DAT"), String::npos) << Utf8(raised);
  const FileContent after = Read(Company() + u"SAMPLE.DAT");
  EXPECT_EQ(after.records, before.records);
  EXPECT_EQ(after.keyDefinitions, before.keyDefinitions);
}

INSTANTIATE_TEST_SUITE_P(Cases, TemplateChanged,
                         ::testing::Values(ChangeCase{"RewrittenInPlace",
                                                      [](const String& path, const String& newer) {
                                                        WriteBytes(path, ReadBytes(newer));
                                                      }},
                                           ChangeCase{"ReplacedByARename",
                                                      [](const String& path, const String& newer) {
                                                        ASSERT_TRUE(RenameFileAt(newer, path));
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brennic::test
