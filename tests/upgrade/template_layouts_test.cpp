// A template's layout kept from one company's synchronisation to the next: a template changed in
// between is read again, however it was changed.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
