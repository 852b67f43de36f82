#include "upgrade/sync_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "support/dictionary_fixture.h"
#include "upgrade/brennic_program.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

// The file at path opened by the record manager for reading, closed again when it goes.
class FileProbe {
 public:
  explicit FileProbe(const String& path) {
    InitProbeClientId(reader_);
    KeyBufferType key;
    EXPECT_TRUE(PutFileName(key, path));
    uint32_t length = 0;
    EXPECT_EQ(CallBtrieve(engine::kOpOpen, block_.bytes, nullptr, length, key.bytes, 0, reader_), 0);
  }
  ~FileProbe() {
    KeyBufferType key;
    uint32_t length = 0;
    CallBtrieve(engine::kOpClose, block_.bytes, nullptr, length, key.bytes, 0, reader_);
  }
  // data's size is the buffer's length; length receives the reply's.
  int16_t Call(uint16_t op, std::vector<uint8_t>& data, uint32_t& length, KeyBufferType& key,
               int8_t keyNumber = 0) {
    length = static_cast<uint32_t>(data.size());
    return CallBtrieve(op, block_.bytes, data.data(), length, key.bytes, keyNumber, reader_);
  }

 private:
  TTableClientID reader_;
  TPositionBlock block_;
};

}  // namespace

std::string Utf8(const String& text) { return ToUtf8(text); }

SegmentSpec IdSegment() { return SegmentSpec{1, 4, 0, engine::kTypeInteger}; }
SegmentSpec CodeSegment(uint16_t flags) { return SegmentSpec{5, 11, flags, engine::kTypeZString}; }
SegmentSpec GrpSegment(uint16_t flags) { return SegmentSpec{16, 4, flags, engine::kTypeInteger}; }
SegmentSpec AmountSegment(uint16_t flags) { return SegmentSpec{20, 8, flags, engine::kTypeFloat}; }

TableLayout SampleLayout(std::vector<std::vector<SegmentSpec>> keys) {
  TableLayout layout;
  layout.fields = SampleFields();
  layout.file.recordLength = kSampleRecordSize;
  layout.file.fileVersion = 0x95;
  layout.file.keys = std::move(keys);
  return layout;
}

TableLayout ResizedSampleLayout(uint16_t recordLength) {
  TableLayout layout = SampleLayout({{IdSegment()}, {GrpSegment(), CodeSegment(engine::kKeyDuplicates)}});
  layout.file.recordLength = recordLength;
  layout.fields.back() = TabRecord(u"Filler", 1018, 31, static_cast<int16_t>(recordLength - 31));
  return layout;
}

std::vector<RecordBytes> SampleRecords(int n, uint16_t recordLength) {
  std::vector<RecordBytes> records;
  for (int id = 1; id <= n; ++id) {
    SampleRow row{id, "C" + std::to_string(id), id % 5, id * 1.5, 0};
    RecordBytes r = SampleRecord(row);
    r.resize(recordLength, 0);
    for (size_t i = 31; i < r.size(); ++i) r[i] = 0xAB;
    records.push_back(r);
  }
  return records;
}

SyncTest::SyncTest() {
  ForceDirectories(Templates());
  ForceDirectories(Company());
  FullUpgradeMarker = false;
}

SyncTest::~SyncTest() {
  FullUpgradeMarker = false;
}

void SyncTest::MakeTable(const String& folder, const String& name, const TableLayout& layout,
                         const std::vector<RecordBytes>& records) {
  CreateTableFiles(folder, name, layout.fields, layout.file);
  WriteTabFile(Templates() + name.substr(0, name.find(u'.')) + u".TAB", layout.fields);
  if (!records.empty()) InsertRecords(folder + name, records);
}

FileContent SyncTest::Read(const String& path) {
  FileContent content;
  FileProbe file(path);
  KeyBufferType key;
  std::vector<uint8_t> data(8192);
  uint32_t length = 0;
  EXPECT_EQ(file.Call(engine::kOpStat, data, length, key), 0);
  content.stat = ParseStatReply(data.data(), length);
  content.keyDefinitions.assign(data.begin() + engine::kStatFileSpecSize, data.begin() + length);
  // Every sample key 0 is a positive integer: start at the lowest one.
  key = KeyBufferType();
  key.bytes[3] = 0x80;
  std::vector<uint8_t> position(4);
  for (uint16_t op = engine::kOpGetGreaterOrEqual;; op = engine::kOpGetNext) {
    if (file.Call(op, data, length, key) != 0) break;
    content.records.emplace_back(data.begin(), data.begin() + length);
    uint32_t positionLength = 0;
    file.Call(engine::kOpGetPosition, position, positionLength, key);
    uint32_t value = 0;
    std::memcpy(&value, position.data(), sizeof value);
    content.positions.push_back(value);
  }
  return content;
}

std::vector<int32_t> SyncTest::IdsAlongKey(const String& path, int8_t keyNumber) {
  std::vector<int32_t> ids;
  FileProbe file(path);
  KeyBufferType key;
  std::vector<uint8_t> data(8192);
  uint32_t length = 0;
  for (uint16_t op = engine::kOpGetGreaterOrEqual;; op = engine::kOpGetNext) {
    if (file.Call(op, data, length, key, keyNumber) != 0) break;
    int32_t id = 0;
    std::memcpy(&id, data.data(), sizeof id);
    ids.push_back(id);
  }
  return ids;
}

TSyncTablesParams SyncTest::Params() {
  TSyncTablesParams params;
  params.Company = u"COMP";
  params.TemplateFolder = Templates();
  params.TargetFolder = Company();
  params.TableDefPath = Templates();
  params.Handlers.OnMessage = [this](const String& msg, const String& from, const String& to,
                                     int32_t count) {
    messages.push_back(Utf8(msg) + "|" + Utf8(from) + "|" + Utf8(to) + "|" + std::to_string(count));
  };
  return params;
}

bool RunInChildThatMayBeKilled(const std::function<void()>& arm, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    arm();
    try {
      work();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  const int status = WaitForChild(child);
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "the child's work failed";
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace brennic::test
