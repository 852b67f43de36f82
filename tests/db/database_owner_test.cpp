// The owner seed of a company's owner-protected files, read from and marked in the owner-control
// record through the application's helper; and the copies of a database.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "db/database.h"
#include "db/database_helper.h"
#include "db/engine_file.h"
#include "db/owner_name_hash.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

constexpr int32_t kOwnerKey = 5;
constexpr size_t kSeedAt = 4, kMarkAt = 15;

// The owner-control record: key 5 of a 16-byte keyed file, the seed from byte 4, a mark at 15.
class SampleHelper : public TDatabaseHelperClass {
 public:
  std::unique_ptr<TDatabaseHelperClass> NewOfSameClass() const override {
    return std::make_unique<SampleHelper>();
  }
  bool SkipTranslate(int32_t) const override { return false; }
  String TableIdToFilename(int32_t) const override { return String(); }
  int32_t FileNameToTableId(const String&) const override { return 0; }
  String OwnerControlFileName() const override { return u"GECTRL.DAT"; }
  KeyBufferType OwnerKey() const override {
    KeyBufferType key;
    std::memcpy(key.bytes, &kOwnerKey, sizeof kOwnerKey);
    return key;
  }
  int8_t OwnerKeyNumber() const override { return 0; }
  bool IsOwnerRecord(const uint8_t* buffer) const override {
    return std::memcmp(buffer, &kOwnerKey, sizeof kOwnerKey) == 0;
  }
  String OwnerFromBuffer(const uint8_t* buffer) const override {
    return FromAnsi(reinterpret_cast<const char*>(buffer + kSeedAt));
  }
  bool UseTableOwner(int32_t) const override { return false; }
  void FlaggTableOwner(bool setOn, uint8_t* buffer) const override {
    buffer[kMarkAt] = setOn ? 'X' : 0;
  }
  bool LogTableChanges(int32_t) const override { return false; }
};

class OwnerRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFixedSalt(u"_Test_");
    ASSERT_TRUE(ForceDirectories(dir.File(u"COMPANY/0001")));
    test::CreateKeyedFile(controlFile);
    TTableClientID writer;
    InitProbeClientId(writer);
    test::OpenEngineFile file(controlFile, writer);
    ASSERT_EQ(file.Insert(kOwnerKey, "seed"), 0);
    db.SetDirectory(dir.Path());
    db.SetCompany(u"0001");
  }
  test::TempDir dir;
  String controlFile = dir.File(u"COMPANY/0001/GECTRL.DAT");
  TvqDatabase db{std::make_unique<SampleHelper>()};
};

TEST_F(OwnerRecord, ConnectingToACompanyTakesItsOwnerSeed) {
  db.SetConnected(true);
  EXPECT_EQ(db.LoadTableOwner(), u"seed");
  EXPECT_EQ(db.TableOwner(), HashWithFixedSalt(u"seed").substr(0, 8));
  db.SetConnected(false);
  EXPECT_EQ(db.TableOwner(), u"");
}

TEST_F(OwnerRecord, FlaggTableOwnerMarksTheRecordAndClearsTheMark) {
  uint8_t record[8192];
  SampleHelper helper;
  for (bool setOn : {true, false}) {
    db.FlaggTableOwner(setOn);
    ASSERT_TRUE(ReadFileRecord(engine::kOpGetEqual, controlFile, 0, record, sizeof record,
                               helper.OwnerKey()));
    EXPECT_EQ(record[kMarkAt], setOn ? 'X' : 0);
    EXPECT_EQ(helper.OwnerFromBuffer(record), u"seed");
  }
}

TEST_F(OwnerRecord, WithoutHelperOrControlFileThereIsNoSeed) {
  TvqDatabase bare;
  bare.SetDirectory(dir.Path());
  bare.SetCompany(u"0001");
  EXPECT_EQ(bare.LoadTableOwner(), u"");
  db.SetCompany(u"0002");
  EXPECT_EQ(db.LoadTableOwner(), u"");
}

TEST_F(OwnerRecord, NoSeedIsReadFromAFolderACompanyIdWouldLeadTo) {
  ASSERT_TRUE(ForceDirectories(dir.File(u"OUT")));
  std::filesystem::copy_file(ToUtf8(controlFile), ToUtf8(dir.File(u"OUT/GECTRL.DAT")));
  for (const char16_t* company : {u"../OUT", u"..\\OUT"}) {
    db.SetCompany(company);
    EXPECT_EQ(db.LoadTableOwner(), u"") << ToUtf8(company);
  }
}

TEST_F(OwnerRecord, ACloneIsConnectedToItsOwnCompanyWithTheSamePaths) {
  db.SetTableDefPath(dir.File(u"defs"));
  db.UserId = u"anna";
  db.SetConnected(true);
  std::unique_ptr<TvqDatabase> clone = db.CloneDatabase(u"0002");
  EXPECT_TRUE(clone->Connected());
  EXPECT_EQ(clone->Company(), u"0002");
  EXPECT_EQ(clone->Directory(), db.Directory());
  EXPECT_EQ(clone->TableDefPath(), db.TableDefPath());
  EXPECT_EQ(clone->UserId, u"anna");
  EXPECT_NE(clone->HelperClass(), nullptr);
  EXPECT_EQ(clone->DatabaseName().rfind(u"vqDatabase", 0), 0u);
  EXPECT_NE(std::string(clone->ClientID().ServiceAgentID, 2),
            std::string(db.ClientID().ServiceAgentID, 2));
  TvqDatabase copy;
  db.AssignProperties(copy);
  EXPECT_EQ(copy.Company(), u"0001");
  EXPECT_EQ(copy.UserId, u"anna");
}

}  // namespace
}  // namespace brennic
