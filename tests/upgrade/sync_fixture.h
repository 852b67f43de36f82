// Table files for the synchronisation tests: a template folder (which also holds the ".TAB"
// definitions) and a company folder, with files made through the engine's Create; reads of what a
// file holds afterwards; the handlers' messages as one list.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/database.h"
#include "engine/engine_codes.h"
#include "support/table_fixture.h"
#include "support/temp_dir.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/table_sync.h"

namespace brennic::test {

struct TableLayout {
  std::vector<TTableFieldDefRec> fields;
  FileSpecBuilder file;
};

// The sample layout (40 bytes, table_fixture.h) with the given keys; fileVersion 0x95.
TableLayout SampleLayout(std::vector<std::vector<SegmentSpec>> keys);
// Key segments of the sample layout.
SegmentSpec IdSegment();                    // RecordId, unique integer
SegmentSpec CodeSegment(uint16_t flags = 0);  // Code, text
SegmentSpec GrpSegment(uint16_t flags = engine::kKeyDuplicates);
SegmentSpec AmountSegment(uint16_t flags = engine::kKeyDuplicates);
// The sample layout grown or shrunk to recordLength: Filler takes up the difference.
TableLayout ResizedSampleLayout(uint16_t recordLength);

// Rows id 1..n with Code "C<id>", Grp id % 5, a distinct Amount, and the Filler bytes 0xAB.
std::vector<RecordBytes> SampleRecords(int n, uint16_t recordLength = kSampleRecordSize);

struct FileContent {
  std::vector<RecordBytes> records;  // in key-0 order
  std::vector<uint32_t> positions;
  StatReply stat;
  // The stat reply's key definitions as they come: segments, then the collating sequence when a
  // key uses it.
  std::vector<uint8_t> keyDefinitions;
};

class SyncTest : public ::testing::Test {
 protected:
  SyncTest();
  ~SyncTest() override;

  String Templates() const { return dir.File(u"Default/"); }
  String Company() const { return dir.File(u"COMP/"); }
  // Creates folder + name with the layout (its ".TAB" goes into the template folder) and records.
  void MakeTable(const String& folder, const String& name, const TableLayout& layout,
                 const std::vector<RecordBytes>& records = {});
  FileContent Read(const String& path);
  // The RecordId of each record along key (whose lowest value is all zero bytes).
  std::vector<int32_t> IdsAlongKey(const String& path, int8_t key);
  TSyncTablesParams Params();
  int32_t Sync() { return SyncDatabaseTables(Params()); }

  TempDir dir;
  std::vector<std::string> messages;  // "msg|from|to|count"
};

std::string Utf8(const String& text);

// Runs work in a forked child that arm() first prepares to die; true when SIGKILL ended it. A
// child whose work threw fails the calling test.
bool RunInChildThatMayBeKilled(const std::function<void()>& arm, const std::function<void()>& work);

}  // namespace brennic::test
