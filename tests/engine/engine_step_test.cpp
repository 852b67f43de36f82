// Step First (33) and Step Next (24): every record in the order of its position, whatever the
// keys hold, with the currency a Get Position reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "damaged_file.h"
#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

TEST(EngineStep, EveryRecordInPositionOrderAlsoOneNoKeyHolds) {
  EngineTempDir dir;
  const std::string path = dir.File("S.DAT");
  EngineClient c;
  EXPECT_EQ(c.Get(kOpStepNext, 0), kStatusFileNotOpen);
  const std::vector<uint32_t> pos = CreateWithPairs(c, path, 5);
  ASSERT_EQ(pos.size(), 6u);
  // Deleted records leave gaps in the positions.
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(2)), 0);
  ASSERT_EQ(c.Write(kOpDelete, c.Record()), 0);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Stop(), 0);
  Damage(path, "DELETE FROM key_0 WHERE pos = " + std::to_string(pos[4]));

  ASSERT_EQ(c.Open(path), 0);
  EXPECT_EQ(c.Get(kOpStepNext, 0), kStatusInvalidPositioning) << "nothing read yet";
  std::vector<int32_t> ids;
  std::vector<uint32_t> positions;
  for (int16_t st = c.Get(kOpStepFirst, 0); st == 0; st = c.Get(kOpStepNext, 0)) {
    ids.push_back(IdOf(c.Record()));
    EXPECT_EQ(c.Record(), Pair(ids.back()));
    positions.push_back(c.Position());
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 4, 5}));
  EXPECT_EQ(positions, (std::vector<uint32_t>{pos[1], pos[3], pos[4], pos[5]}));
  EXPECT_EQ(c.Get(kOpStepNext, 0), kStatusEndOfFile) << "stays at the end";
  // A step leaves no key path: Get Next along a key needs a get by key first.
  EXPECT_EQ(c.Get(kOpGetNext, 0), kStatusInvalidPositioning);
  ASSERT_EQ(c.Close(), 0);
}

}  // namespace
}  // namespace brennic::test
