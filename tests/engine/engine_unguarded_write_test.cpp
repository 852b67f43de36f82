// Updates in a bundle run without a savepoint unless a duplicate can still refuse them after their
// first write. One that fails after that write anyway (a damaged index) leaves no trace and loses
// no earlier write of its bundle: the bundle is committed again from its redo entries. One that a
// duplicate of its unique key refuses has taken its savepoint before it wrote, so the same answer
// costs its bundle nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "damaged_file.h"
#include "engine/bundle_limits.h"
#include "engine/fault_points.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

int recommits = 0;

void CountRecommits(Fault fault) {
  if (fault == Fault::kBundleRecommitted) ++recommits;
}

int32_t ValueOf(const EngineClient& c) {
  int32_t value;
  std::memcpy(&value, c.data.data() + 4, 4);
  return value;
}

TEST(EngineUnguardedWrite, AnUpdateRefusedAfterOrBeforeItsFirstWriteLeavesNoTraceInItsBundle) {
  struct Case {
    const char* name;
    const char* damage;  // done to the closed file, or nullptr
    int32_t id, value;   // record 2 is updated to these
    int expectedRecommits;
  };
  // The damage: an entry of the value key at 9 (record 9's, at position 4) and record 2's
  // position, which the update's new entry meets after the update has taken away the old one.
  const Case cases[] = {
      {"damaged value index", "INSERT INTO key_1(k, pos) SELECT k, 2 FROM key_1 WHERE pos = 4", 2,
       9, 1},
      {"duplicate id", nullptr, 3, 0, 0},
  };
  SetFaultPointNotice(CountRecommits);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineTempDir dir;
    const std::string path = dir.File("U.DAT");
    EngineClient writer;
    FileSpecBuilder file = PairSpec();
    file.keys[0][0].flags = kKeyModifiable;
    ASSERT_EQ(CreateWithPairs(writer, path, 3, file).size(), 4u);
    ASSERT_EQ(writer.Write(kOpInsert, Pair(9, 9)), 0);  // the value 9 for the damage to copy
    ASSERT_EQ(writer.Close(), 0);
    if (c.damage) Damage(path, c.damage);
    ASSERT_EQ(writer.Open(path), 0);
    ASSERT_EQ(writer.Write(kOpInsert, Pair(100)), 0);  // begins the bundle
    ASSERT_EQ(writer.Get(kOpGetEqual, 0, Int32(2)), 0);
    recommits = 0;
    EXPECT_NE(writer.Write(kOpUpdate, Pair(c.id, c.value)), 0);
    EXPECT_EQ(recommits, c.expectedRecommits);
    ASSERT_EQ(writer.Write(kOpInsert, Pair(101)), 0);
    ASSERT_EQ(writer.Close(), 0);
    EngineClient reader;
    reader.client = MakeClientId('U', 'G', 1);
    ASSERT_EQ(reader.Open(path), 0);
    for (int32_t id : {1, 2, 3, 9, 100, 101}) {
      ASSERT_EQ(reader.Get(kOpGetEqual, 0, Int32(id)), 0) << id;
      EXPECT_EQ(ValueOf(reader), id == 9 ? 9 : 0) << id << ": no trace of the update";
    }
    reader.Stop();
    writer.Stop();
  }
  SetFaultPointNotice(nullptr);
}

}  // namespace
}  // namespace brennic::test
