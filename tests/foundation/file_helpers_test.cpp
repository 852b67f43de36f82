/*
 * Checks reading, writing, copying, hashing and searching of files, and the making of unused file
 * names, against real files in a temporary folder. Names are matched without regard to case, so
 * several tests create a file in one spelling and ask for it in another. Failure is reported in
 * different ways: loading and saving raise, hashing a missing file returns an empty text, and a
 * mask search returns false.
 */
#include "foundation/file_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(FileHelpers, BytesRoundTripAndMissingFileRaises) {
  TempDir dir;
  const TBytes bytes = {0x00, 0xFF, 0x0D, 0x0A, 0x81};
  WriteBytesToFile(bytes, dir.File(u"a.bin"));
  EXPECT_EQ(LoadFileBytes(dir.File(u"A.BIN")), bytes);  // names are found case-insensitively
  // Writing replaces the old content: one byte is left of the former five.
  SaveBytesToFile({0x41}, dir.File(u"a.bin"));
  EXPECT_EQ(ReadFileBytes(dir.File(u"a.bin")), TBytes{0x41});
  EXPECT_THROW(LoadFileBytes(dir.File(u"missing.bin")), EInOutError);
  EXPECT_THROW(WriteBytesToFile(bytes, dir.File(u"no/such/folder/x")), EInOutError);
  // A missing file raises EConvertError here, not the EInOutError of the loading functions.
  EXPECT_THROW(FileModifiedTime(dir.File(u"missing.bin")), EConvertError);
  // The time counts days from 30 December 1899; 40000 falls in July 2009, so a new file has to lie
  // above it.
  EXPECT_GT(FileModifiedTime(dir.File(u"a.bin")), 40000.0);
}

// Whatever the system says of a file's size, the whole content is read: a file of several
// reads' worth, an empty one, and one whose size the system reports as 0.
TEST(FileHelpers, LoadFileBytesReadsTheWholeContent) {
  TempDir dir;
  std::string big(300 * 1024 + 7, '\0');
  // The pattern repeats every 251 bytes. A lost or repeated block of 4096 or 65536 bytes would
  // shift it and show up, as neither size is a multiple of 251.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 251);
  WriteBytes(dir.File(u"big.bin"), big);
  WriteBytes(dir.File(u"empty.bin"), "");
  EXPECT_EQ(LoadFileBytes(dir.File(u"BIG.BIN")), TBytes(big.begin(), big.end()));
  EXPECT_TRUE(LoadFileBytes(dir.File(u"empty.bin")).empty());
  const TBytes status = LoadFileBytes(u"/proc/self/status");
  EXPECT_NE(std::string(status.begin(), status.end()).find("\nPid:"), std::string::npos);
  // Opening a folder for reading can succeed on Linux, so the loader also has to fail for a path
  // that is no file.
  ForceDirectories(dir.File(u"folder"));
  EXPECT_THROW(LoadFileBytes(dir.File(u"folder")), EInOutError);
}

TEST(FileHelpers, MaskExistsFindsFilesNotFolders) {
  TempDir dir;
  WriteBytes(dir.File(u"GECOMP.DAT"), "x");
  ForceDirectories(dir.File(u"sub.dat"));
  EXPECT_TRUE(FileMaskExists(dir.File(u"gecomp.dat")));
  EXPECT_TRUE(FileMaskExists(dir.File(u"*.DAT")));
  EXPECT_TRUE(FileMaskExists(dir.File(u"GE????.*")));
  // A folder does not count even when its name matches exactly, so of the two .dat entries only
  // the file can satisfy the *.DAT mask above.
  EXPECT_FALSE(FileMaskExists(dir.File(u"sub.dat")));
  EXPECT_FALSE(FileMaskExists(dir.File(u"*.TAB")));
  EXPECT_FALSE(FileMaskExists(dir.File(u"nofolder/*.*")));
}

TEST(FileHelpers, Md5OfContent) {
  TempDir dir;
  WriteBytes(dir.File(u"abc.txt"), "abc");
  WriteBytes(dir.File(u"empty"), "");
  EXPECT_EQ(FileMD5Text(dir.File(u"abc.txt")), u"900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(FileMD5Text(dir.File(u"empty")), u"d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(FileMD5Text(dir.File(u"none")), u"");
}

TEST(FileHelpers, CopyReplacesAndLeavesAWritableTarget) {
  TempDir dir;
  WriteBytes(dir.File(u"src"), "new");
  WriteBytes(dir.File(u"dst"), "old content");
  ::chmod(NativePath(dir.File(u"src")).c_str(), 0444);
  // The source is read-only by now. A copy that took over its mode would leave a target that the
  // next copy could not replace.
  CopyFileReplacing(dir.File(u"src"), dir.File(u"dst"));
  EXPECT_EQ(ReadBytes(dir.File(u"dst")), "new");
  struct stat info {};
  ASSERT_EQ(::stat(NativePath(dir.File(u"dst")).c_str(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IWUSR);

  try {
    CopyFileReplacing(dir.File(u"none"), dir.File(u"dst2"));
    FAIL() << "no error";
  } catch (const Exception& e) {
    // The message names both paths and ends with the system's error number and text; 2 is ENOENT.
    EXPECT_EQ(e.Message(), u"Mistókst að afrita skrána\n" + dir.File(u"none") +
                               u"\nyfir í skrána\n" + dir.File(u"dst2") +
                               u"\n\nVilla númer: 2 (No such file or directory)");
  }
  EXPECT_TRUE(CopyFileUnchecked(dir.File(u"none"), dir.File(u"dst3"), false));
  EXPECT_TRUE(CopyFileUnchecked(dir.File(u"src"), dir.File(u"dst"), true));
  ::chmod(NativePath(dir.File(u"src")).c_str(), 0644);
}

TEST(FileHelpers, UniqueFileNames) {
  TempDir dir;
  EXPECT_EQ(MakeUniqueFileName(u"report.txt", dir.Path()), u"report.txt");
  WriteBytes(dir.File(u"report.txt"), "");
  WriteBytes(dir.File(u"report-001.txt"), "");
  // The check for a taken name ignores case, but the result keeps the caller's spelling.
  // report.txt and report-001.txt exist, so 002 is the first free number.
  EXPECT_EQ(MakeUniqueFileName(u"REPORT.txt", dir.Path()), u"REPORT-002.txt");
  WriteBytes(dir.File(u"noext"), "");
  // The folder gets its delimiter; a name without extension keeps the closing ".".
  String folder = dir.Path();
  // Drops the closing delimiter of the path, so that the function has to add it.
  folder.pop_back();
  EXPECT_EQ(MakeUniqueFileName(u"noext", folder), u"noext-001.");
}

TEST(FileHelpers, UniqueFileNameFailsWhenAllNumbersAreTaken) {
  TempDir dir;
  WriteBytes(dir.File(u"a.log"), "");
  // The number has three digits, so with a.log and all of 001 to 999 taken nothing is left to try,
  // and the function raises instead of reusing a name.
  for (int n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "a-%03d.log", n);
    WriteBytes(dir.File(FromAnsi(name)), "");
  }
  EXPECT_THROW(MakeUniqueFileName(u"a.log", dir.Path()), Exception);
}

TEST(FileHelpers, NoEmbeddedResources) {
  try {
    LoadResourceBytes(u"LOGO", u"RCDATA");
    FAIL() << "no error";
  } catch (const Exception& e) {
    // rfind from position 0 only tests the beginning; the rest of the message is left open.
    EXPECT_EQ(e.Message().rfind(u"Tókst ekki að lesa frá auðlind: ", 0), 0u);
  }
}

}  // namespace
}  // namespace brennic
