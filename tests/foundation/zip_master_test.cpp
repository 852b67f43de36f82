/*
 * Tests building and unpacking zip archives through files on disk and streams in memory, along
 * with progress, cancelling and error messages. Files are queued first and packed by
 * CreateArchive; ExtractFile then unpacks an archive into a target folder and returns a result
 * code. The fixture points the program-wide work path at a temporary directory, so work folders do
 * not end up elsewhere.
 */
#include "foundation/zip_master.h"

#include <gtest/gtest.h>

#include "foundation/memory_stream.h"
#include "foundation/paths_manager.h"
#include "foundation/zip_archive_files.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

class ZipMasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The work path is shared by the whole program, so the old value is kept for TearDown to put
    // back.
    savedWorkPath = ThePathsManager().WorkPath;
    ThePathsManager().WorkPath = dir.File(u"work/");
    ASSERT_TRUE(ForceDirectories(ThePathsManager().WorkPath));
  }
  void TearDown() override { ThePathsManager().WorkPath = savedWorkPath; }

  std::vector<std::pair<int, String>> messages;
  // The returned handler writes into the fixture's messages, which outlive the archive objects
  // created inside the tests.
  TZipMessageEvent Recorder() {
    return [this](void*, int code, const String& text) { messages.emplace_back(code, text); };
  }

  test::TempDir dir;
  String savedWorkPath;
};

TEST_F(ZipMasterTest, DeletesOnlyAWorkFolderItMadeItself) {
  const String given = dir.File(u"given/");
  ASSERT_TRUE(ForceDirectories(given));
  test::WriteBytes(given + u"keep.txt", "caller's");
  String made;
  {
    TvqZipMaster own;
    made = own.WorkFolder();
    EXPECT_TRUE(made.starts_with(ThePathsManager().WorkPath + u"X")) << ToUtf8(made);
    // Given a folder by the caller, the object may use it but must leave it and its files in
    // place. Both objects end with this block, before the folders are checked.
    TvqZipMaster borrowed(given);
    EXPECT_FALSE(borrowed.ArchiveString("data", "a.txt").empty());
  }
  EXPECT_FALSE(DirectoryExists(made));
  EXPECT_EQ(test::ReadBytes(given + u"keep.txt"), "caller's");
}

TEST_F(ZipMasterTest, AWorkFolderThatCannotBeMadeIsAnError) {
  test::WriteBytes(dir.File(u"file"), "");
  // The path runs through a plain file, so no folder can be made there.
  ThePathsManager().WorkPath = dir.File(u"file/work/");
  EXPECT_THROW(TvqZipMaster(), EInOutError);
  // The failed attempt must not fall back on making a work folder in the current directory.
  EXPECT_TRUE(ListDirectory(CurrentDirectory(), u"X*", EntryKind::Directories).empty());
}

TEST_F(ZipMasterTest, ArchivesQueuedFilesWithRenamesAndExtractsThem) {
  const String source = dir.File(u"src/");
  ASSERT_TRUE(ForceDirectories(source + u"sub"));
  test::WriteBytes(source + u"a.txt", "alpha");
  // The length is given explicitly because the data starts with a zero byte, which would otherwise
  // end the text at once.
  test::WriteBytes(source + u"sub/b.dat", std::string("\0\xFF", 2));
  TvqZipMaster zip;
  // Entry names are taken relative to this folder, so the second file is stored and later
  // extracted as sub/b.dat.
  zip.RootDir = source;
  zip.AddFile(source + u"a.txt");
  zip.AddFile(source + u"sub/*.dat");
  zip.AddRenameParams(u"a.txt", u"renamed.txt");
  // With no file name the archive is built in a temporary folder and handed back in memory, and
  // that folder is gone afterwards.
  const std::unique_ptr<TMemoryStream> archive = zip.CreateArchive(u"", u"");
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(zip.SuccessCnt(), 2);
  EXPECT_FALSE(DirectoryExists(ExtractFilePath(zip.ZipFilename))) << "throw-away folder kept";

  const String zipFile = dir.File(u"out.zip");
  test::WriteBytes(zipFile, MemoryStreamToAnsiText(*archive));
  const String target = dir.File(u"target/");
  EXPECT_EQ(zip.ExtractFile(zipFile, target), 0);
  EXPECT_EQ(zip.SuccessCnt(), 2);
  EXPECT_EQ(test::ReadBytes(target + u"renamed.txt"), "alpha");
  EXPECT_EQ(test::ReadBytes(target + u"sub/b.dat"), std::string("\0\xFF", 2));
}

TEST_F(ZipMasterTest, ProgressTellsEachFileAndCancellingThereStopsBeforeTheNext) {
  const String source = dir.File(u"src/");
  ASSERT_TRUE(ForceDirectories(source));
  for (const char16_t* name : {u"a.txt", u"b.txt", u"c.txt"}) test::WriteBytes(source + name, "x");
  TvqZipMaster zip;
  zip.RootDir = source;
  for (const char16_t* name : {u"a.txt", u"b.txt", u"c.txt"}) zip.AddFile(source + name);
  std::vector<std::pair<int, int>> told;
  int cancelAt = 1;
  zip.OnProgress = [&](void* sender, const String&, int index, int count) {
    EXPECT_EQ(sender, &zip);
    told.emplace_back(index, count);
    // Cancelling takes effect between files: the file just announced is still finished. With
    // cancelAt 1, a.txt and b.txt are packed and c.txt is never announced.
    if (index == cancelAt) zip.Cancel = true;
  };
  const String zipFile = dir.File(u"two.zip");
  // A cancelled run still returns the archive with the files packed so far.
  ASSERT_NE(zip.CreateArchive(zipFile, u""), nullptr);
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}}));
  EXPECT_EQ(zip.SuccessCnt(), 2);

  // The same object is used again, so the flag and the log are reset first.
  zip.Cancel = false;
  told.clear();
  cancelAt = 0;
  // The archive holds two entries. Cancelling at the first gives a result code of its own, and
  // SuccessCnt is 1 and not 3, as it starts afresh with each run.
  EXPECT_EQ(zip.ExtractFile(zipFile, dir.File(u"target/")), kArchiveCancelled);
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 2}}));
  EXPECT_EQ(zip.SuccessCnt(), 1);
}

TEST_F(ZipMasterTest, RefusesArchivesWhoseEntriesLeaveTheTarget) {
  // The names leave the target in different ways: a step up, a step down followed by two up, an
  // absolute path, a backslash, and a drive letter.
  const String names[] = {u"../evil.txt", u"sub/../../evil.txt", u"/tmp/evil.txt", u"..\\evil.txt",
                          u"C:evil.txt"};
  for (const String& name : names) {
    EXPECT_FALSE(IsSafeEntryName(name)) << ToUtf8(name);
    const String zipFile = dir.File(u"evil.zip");
    String error;
    ASSERT_TRUE(WriteSingleEntryArchive(zipFile, name, "x", error)) << ToUtf8(error);
    TvqZipMaster zip;
    zip.OnMessage = Recorder();
    // From the target t/a/ the first two names would land in t/, which is why t/evil.txt is
    // checked below.
    EXPECT_EQ(zip.ExtractFile(zipFile, dir.File(u"t/a/")), kArchiveEntryUnsafe);
    EXPECT_FALSE(FileExists(dir.File(u"t/evil.txt")));
    EXPECT_FALSE(FileExists(dir.File(u"evil.txt")));
  }
  // Two dots inside a longer name are not a step up and must stay allowed.
  EXPECT_TRUE(IsSafeEntryName(u"a..b/c.txt"));
  // Each refused archive reports exactly one message; all the objects write to the same list.
  EXPECT_EQ(messages.size(), std::size(names));
}

TEST_F(ZipMasterTest, ReportsAnInvalidArchiveAndAMissingFile) {
  test::WriteBytes(dir.File(u"not.zip"), "no archive");
  TvqZipMaster zip;
  zip.OnMessage = Recorder();
  // The problem is told twice over, by the result code and by one message through OnMessage,
  // without an exception.
  EXPECT_EQ(zip.ExtractFile(dir.File(u"not.zip"), dir.File(u"t/")), kArchiveNotValid);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            std::make_pair(1, String(u"ZipMaster: This archive is not a valid Zip archive")));

  const String missing = dir.File(u"none.txt");
  // A missing input file does raise, unlike an invalid archive.
  EXPECT_EQ(test::RaisedMessage([&] { zip.ZipFile(missing); }),
            u"File \"" + missing + u"\" does not exist.");
  test::WriteBytes(dir.File(u"one.txt"), "one");
  const TMemoryStream& single = zip.ZipFile(dir.File(u"one.txt"));
  // A zip archive with an entry starts with the local file header signature, so these four bytes
  // show that real zip data was written.
  EXPECT_EQ(AnsiStr(single.Bytes().begin(), single.Bytes().begin() + 4), "PK\x03\x04");
}

}  // namespace
}  // namespace brennic
