// The one-shot calls and the file-release wait against the real record manager.
#include <gtest/gtest.h>

#include <cstring>

#include "db/engine_file.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using namespace engine;

// Uses two sessions: one-shot calls take the default id, so files held through the second id are
// held by somebody else.
class EngineCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    file = dir.File(u"GECTRLS.DAT");
    test::CreateKeyedFile(file);
    AcquireClientId(other);
  }
  void TearDown() override {
    // Stop comes before release, because a release empties the id that the stop has to send.
    StopEngine(other);
    ReleaseClientId(other);
  }
  test::TempDir dir;
  String file;
  TTableClientID other;
};

TEST_F(EngineCalls, AFileOpenInAnotherSessionIsNotReleased) {
  EXPECT_EQ(GetEngineMajorVersion(), kEngineMajorVersion);
  {
    // The inner block closes this handle before the second wait, which then finds the file free.
    test::OpenEngineFile open(file, other);
    ASSERT_EQ(open.status(), 0);
    EXPECT_FALSE(WaitForFileRelease(file));
  }
  EXPECT_TRUE(WaitForFileRelease(file));
  EXPECT_TRUE(WaitForFileRelease(dir.File(u"MISSING.DAT")));
}

TEST_F(EngineCalls, OneShotReadAndUpdate) {
  {
    test::OpenEngineFile open(file, other);
    ASSERT_EQ(open.Insert(7), 0);
  }
  KeyBufferType key;
  int32_t seven = 7;
  // The key is the integer's four raw bytes, as they stand in the record.
  std::memcpy(key.bytes, &seven, 4);
  uint8_t record[16] = {};
  EXPECT_TRUE(ReadFileRecord(kOpGetEqual, file, 0, record, sizeof record, key));
  EXPECT_EQ(std::memcmp(record, &seven, 4), 0);
  EXPECT_FALSE(
      ReadFileRecord(kOpGetEqual, dir.File(u"MISSING.DAT"), 0, record, sizeof record, key));

  // Byte 8 lies outside the key in bytes 0 to 3, so the record is still found under 7.
  record[8] = 0x5A;
  EXPECT_TRUE(UpdateFileRecord(file, 0, key, record, sizeof record));
  // A new zeroed buffer, so that the 0x5A can only come from the file.
  uint8_t again[16] = {};
  EXPECT_TRUE(ReadFileRecord(kOpGetEqual, file, 0, again, sizeof again, key));
  EXPECT_EQ(again[8], 0x5A);
  int32_t eight = 8;
  std::memcpy(key.bytes, &eight, 4);
  EXPECT_FALSE(UpdateFileRecord(file, 0, key, record, sizeof record));
}

}  // namespace
}  // namespace brennic
