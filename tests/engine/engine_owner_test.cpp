// Owner names (Set / Clear Owner and the check at open) and Stat Extended 4, 5 and 6.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// Drives the engine through raw client calls to check who may open a file that has an owner name,
// and what the extended stat replies contain. The helpers lay out a request in a client's data,
// key and length fields, make the call and hand back its status. The fixture gives every test a
// new file with two records, held open by one client, plus a second client with its own id that
// plays the other user. Tests depend on which of the two holds the file at each step, so their
// opens and closes cannot be reordered freely.
int16_t OpenAs(EngineClient& c, const std::string& path, const std::string& owner) {
  c.block.fill(0);
  c.SetPath(path);
  c.data.assign(8192, 0);
  std::memcpy(c.data.data(), owner.data(), owner.size());
  c.length = owner.empty() ? 0 : static_cast<uint32_t>(owner.size() + 1);
  return c.Call(kOpOpen, kOpenNormal);
}

// Sends the name in both the data and the key buffer, as the two must agree. The length counts the
// terminating zero, so even an empty name goes out with length 1.
int16_t SetOwner(EngineClient& c, const std::string& owner, int8_t mode,
                 uint16_t op = kOpSetOwner) {
  c.data.assign(8192, 0);
  std::memcpy(c.data.data(), owner.data(), owner.size());
  c.key.fill(0);
  std::memcpy(c.key.data(), owner.data(), owner.size());
  c.length = static_cast<uint32_t>(owner.size() + 1);
  return c.Call(op, mode);
}

// Puts the tag and the sub-function number in the first eight data bytes. The length is the
// reply's capacity going in and its actual size coming back; a failed call leaves the reply empty.
int16_t StatExtended(EngineClient& c, uint32_t sub, std::string& reply) {
  c.data.assign(8192, 0);
  std::memcpy(c.data.data(), "ExSt", 4);
  std::memcpy(c.data.data() + 4, &sub, 4);
  c.length = 264;
  const int16_t st = c.Call(kOpStatExtended);
  reply.assign(c.data.begin(), c.data.begin() + (st == 0 ? c.length : 0));
  return st;
}

// Copies instead of casting, since the offset may be unaligned. It does no bounds check: four
// bytes must exist from the offset on.
uint32_t U32(const std::string& s, size_t at) {
  uint32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

class EngineOwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("O.DAT");
    // The result has one entry more than there are records, so 2 pairs give 3.
    ASSERT_EQ(CreateWithPairs(c, path, 2).size(), 3u);
  }
  void TearDown() override {
    c.Stop();
    other.Stop();
  }
  // Declared first and therefore destroyed last, after both clients.
  EngineTempDir dir;
  std::string path;
  EngineClient c;
  EngineClient other{MakeClientId('A', 'C', 3)};
};

TEST_F(EngineOwnerTest, AnOwnedFileOpensOnlyWithItsName) {
  const std::string name = "Leyndarm\xe1l-24-stafir-xxx";
  ASSERT_EQ(name.size(), 24u);
  ASSERT_EQ(SetOwner(c, name, 0, kOpSetOwnerLongName), 0);
  EXPECT_EQ(SetOwner(c, "ANNAD", 0), kStatusOwnerAlreadySet);
  ASSERT_EQ(c.Close(), 0);
  // The near misses are no name at all, a name differing only in the case of its first letter, and
  // one of 25 bytes; only the exact 24 bytes open the file.
  struct Case {
    std::string name;
    int16_t status;
  } cases[] = {{"", kStatusInvalidOwner},
               {"leyndarm\xe1l-24-stafir-xxx", kStatusInvalidOwner},
               {name + "x", kStatusInvalidOwner},
               {name, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(OpenAs(other, path, t.name), t.status);
    if (t.status == 0) {
      EXPECT_EQ(other.Close(), 0);
    }
  }
  // The name is nowhere in the file.
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.find("stafir"), std::string::npos);
  // Cleared, it opens with any name again.
  ASSERT_EQ(OpenAs(c, path, name), 0);
  c.key.fill(0);
  c.length = 0;
  ASSERT_EQ(c.Call(kOpClearOwner), 0);
  EXPECT_EQ(OpenAs(other, path, ""), 0);
}

// The kernel reads 85 as "in use" and 51 as "owner": an exclusive open without the name of a file
// that another handle holds must say in use first.
TEST_F(EngineOwnerTest, ExclusiveOpenWithoutOwnerAnswersInUseBeforeOwner) {
  ASSERT_EQ(SetOwner(c, "EIGANDI", 0), 0);
  EngineClient third{MakeClientId('A', 'D', 4)};
  // The fixture's client still has the file open. That conflicts with the exclusive open only, so
  // the normal open gets as far as the owner check.
  for (int mode : {kOpenExclusive, kOpenNormal}) {
    third.block.fill(0);
    third.SetPath(path);
    third.length = 0;
    EXPECT_EQ(third.Call(kOpOpen, static_cast<int8_t>(mode)),
              mode == kOpenExclusive ? kStatusFileInUse : kStatusInvalidOwner)
        << mode;
  }
  // With the last handle gone nothing is in use, and the same exclusive open now fails on the
  // missing name.
  ASSERT_EQ(c.Close(), 0);
  third.block.fill(0);
  third.SetPath(path);
  third.length = 0;
  EXPECT_EQ(third.Call(kOpOpen, kOpenExclusive), kStatusInvalidOwner) << "a free file";
  third.Stop();
}

TEST_F(EngineOwnerTest, RefusedNamesAndModes) {
  EXPECT_EQ(SetOwner(c, std::string(25, 'a'), 0), kStatusInvalidOwner);
  EXPECT_EQ(SetOwner(c, "", 0), kStatusInvalidOwner);
  EXPECT_EQ(SetOwner(c, "abc", 4), kStatusInvalidOwner);
  // Data and key must name the same owner.
  c.data.assign(8192, 0);
  std::memcpy(c.data.data(), "abc", 3);
  c.key.fill(0);
  std::memcpy(c.key.data(), "abd", 3);
  // Three characters and the terminator, so the differing third character lies within the length.
  c.length = 4;
  EXPECT_EQ(c.Call(kOpSetOwner, 0), kStatusInvalidOwner);
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  EXPECT_EQ(SetOwner(c, "abc", 0), kStatusOperationNotAllowed);
  ASSERT_EQ(c.Transaction(kOpAbortTransaction), 0);
  // An arbitrary name opens the file, which shows that none of the refused calls left an owner
  // behind.
  EXPECT_EQ(OpenAs(other, path, "anything"), 0);
}

TEST_F(EngineOwnerTest, ReadOnlyModesOpenWithoutTheName) {
  ASSERT_EQ(SetOwner(c, "Eigandi", 3), 0);  // read-only without the name, "data encrypted"
  // A wrong name is refused even in this mode; only giving no name leads to the read-only open.
  EXPECT_EQ(OpenAs(other, path, "Rangt"), kStatusInvalidOwner);
  ASSERT_EQ(OpenAs(other, path, ""), 0);
  // The update below acts on the record this get makes current.
  ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), 0);
  EXPECT_EQ(other.Record(), Pair(1));  // recorded, not encrypted
  EXPECT_EQ(other.Write(kOpUpdate, Pair(1, 5)), kStatusAccessDenied);
  EXPECT_EQ(other.Write(kOpInsert, Pair(3)), kStatusAccessDenied);
}

TEST_F(EngineOwnerTest, FileInformationAndUsageCount) {
  std::string r;
  ASSERT_EQ(StatExtended(c, 4, r), 0);
  ASSERT_EQ(r.size(), 20u);
  EXPECT_EQ(U32(r, 4), 1u);  // handles
  EXPECT_GT(U32(r, 8), 1700000000u);
  uint32_t usage = U32(r, 12);
  ASSERT_EQ(OpenAs(other, path, ""), 0);
  // Compares the usage count with the last one seen and then stores the new one, so each call
  // reports only what changed since the call before it.
  auto changed = [&](EngineClient& by) {
    std::string now;
    EXPECT_EQ(StatExtended(by, 4, now), 0);
    const bool differs = U32(now, 12) != usage;
    usage = U32(now, 12);
    return differs;
  };
  // The second open alone does not move the count.
  EXPECT_FALSE(changed(other));
  ASSERT_EQ(c.Write(kOpInsert, Pair(5)), 0);
  // Asked through the other client, so a write by one session must show in the count another one
  // reads.
  EXPECT_TRUE(changed(other));
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(5)), 0);
  ASSERT_EQ(c.Write(kOpUpdate, Pair(5, 1)), 0);
  EXPECT_TRUE(changed(other));
  ASSERT_EQ(c.Write(kOpDelete, Pair(5, 1)), 0);
  EXPECT_TRUE(changed(c));
  ASSERT_EQ(StatExtended(other, 4, r), 0);
  EXPECT_EQ(U32(r, 4), 2u);
  ASSERT_EQ(StatExtended(c, 5, r), 0);
  ASSERT_EQ(r.size(), 264u);
  // The major version is in the first two bytes, low byte first.
  EXPECT_EQ(r[0] | (r[1] << 8), kEngineMajorVersion);
  EXPECT_EQ(StatExtended(c, 9, r), kStatusInvalidFunction);
}

TEST_F(EngineOwnerTest, LockInformationOfTheLast84And85) {
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
  const uint32_t position = c.Position();
  ASSERT_EQ(c.GetDirectLocked(position, kBiasSingleNoWait), 0);
  ASSERT_EQ(OpenAs(other, path, ""), 0);
  // This refusal is what the next stat call reports on.
  ASSERT_EQ(other.GetDirectLocked(position, kBiasSingleNoWait), kStatusRecordInUse);
  std::string r;
  ASSERT_EQ(StatExtended(other, 6, r), 0);
  ASSERT_EQ(r.size(), 104u);
  // Bytes 12 to 15 of the reply match the tail of the holder's client id, not that of the client
  // asking.
  EXPECT_EQ(r.substr(12, 4), std::string(c.client.begin() + 12, c.client.end()));
  EXPECT_TRUE(U32(r, 16) & 0x40);   // record
  EXPECT_TRUE(U32(r, 16) & 0x800);  // same process
  ASSERT_EQ(other.Close(), 0);
  // The probe: an exclusive holder, and a fresh block whose open failed with 85.
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path, kOpenExclusive), 0);
  EngineClient probe{MakeClientId('Z', 'Z', 1)};
  ASSERT_EQ(probe.Open(path), kStatusFileInUse);
  // The probe has no open file; the block left by its failed open is enough to ask with.
  ASSERT_EQ(StatExtended(probe, 6, r), 0);
  EXPECT_EQ(r.substr(12, 4), std::string(c.client.begin() + 12, c.client.end()));
  EXPECT_TRUE(U32(r, 16) & 0x10);  // file
  // A copy of the block answers the same; a block that never saw an open does not.
  EngineClient copy{probe.client};
  copy.block = probe.block;
  EXPECT_EQ(StatExtended(copy, 6, r), 0);
  EngineClient none;
  EXPECT_EQ(StatExtended(none, 6, r), kStatusFileNotOpen);
}

}  // namespace
}  // namespace brennic::test
