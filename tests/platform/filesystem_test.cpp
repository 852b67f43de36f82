/*
 * Checks path resolution, file queries and file operations against real files in temporary
 * folders, then the mask, listing and path-name functions. Fixture tests begin with a small tree
 * in mixed case, name its entries in other spellings, and compare the answers with the names on
 * disk. Raw system calls prepare or inspect that tree, so the functions under test are not their
 * own witness. Two tests fork: one changes a folder from outside this process, the other kills a
 * copy midway. The expectations need a file system that tells upper from lower case, since some
 * tests keep two spellings side by side.
 */
#include "platform/filesystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/child_wait.h"

namespace brennic {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A company folder as an installation copied from Windows has it: names in mixed case.
class CaseInsensitiveFiles : public ::testing::Test {
 protected:
  // Company must come before Company/abc because mkdir makes one level at a time. The six bytes of
  // "gecomp" are what the size checks elsewhere count on. A failed ASSERT here keeps the test body
  // from running on half a tree.
  void SetUp() override {
    ASSERT_EQ(::mkdir(Native(u"Company").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir(Native(u"Company/abc").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir(Native(u"Ísland").c_str(), 0777), 0);
    WriteBytes(dir.File(u"Company/abc/GECOMP.DAT"), "gecomp");
    WriteBytes(dir.File(u"Ísland/Þór.txt"), "thor");
    WriteBytes(dir.File(u"x×"), "times");
  }
  // Gives raw system calls the path in exactly the spelling passed in, without ResolvePath.
  // ForceDirectoriesReusesExistingFolders needs this to show that no folder named "company"
  // exists.
  std::string Native(const String& relative) const { return ToUtf8(dir.File(relative)); }

  // GoogleTest builds a new fixture object for each test, so files that one test adds or renames
  // never reach the next.
  TempDir dir;
};

TEST_F(CaseInsensitiveFiles, ResolvePathSpellsExistingComponentsAsOnDisk) {
  // Both paths are relative to the temporary folder. Backslashes come back as slashes, while ".",
  // "..", doubled and trailing delimiters stay in place instead of being collapsed, and lookup
  // goes on after them: in "company/./ABC/../ABC/gecomp.dat" both ABC parts still become "abc".
  struct Case {
    const char16_t* written;
    const char16_t* resolved;
  } cases[] = {
      {u"Company\\ABC\\gecomp.dat", u"Company/abc/GECOMP.DAT"},
      {u"company/Abc/Gecomp.Dat", u"Company/abc/GECOMP.DAT"},
      {u"COMPANY\\abc\\", u"Company/abc/"},
      // From the first missing component on, the path stays as written.
      {u"company/ABC/New.dat", u"Company/abc/New.dat"},
      {u"COMPANY/Missing/gecomp.dat", u"Company/Missing/gecomp.dat"},
      {u"company/./ABC/../ABC/gecomp.dat", u"Company/./abc/../abc/GECOMP.DAT"},
      {u"ísland/þÓR.TXT", u"Ísland/Þór.txt"},
      {u"Company//ABC/gecomp.dat", u"Company//abc/GECOMP.DAT"},
      {u"Company/abc/gecomp.DAT", u"Company/abc/GECOMP.DAT"},
      {u"company/missing/./x/", u"Company/missing/./x/"},
      // A file is no folder: the path goes on as written after it.
      {u"company/ABC/gecomp.dat/", u"Company/abc/GECOMP.DAT/"},
      {u"company/ABC/gecomp.dat/x", u"Company/abc/GECOMP.DAT/x"},
      {u"Company/abc/GECOMP.DAT/../GECOMP.DAT", u"Company/abc/GECOMP.DAT/../GECOMP.DAT"},
      // × and ÷ differ by the case bit but are no letters.
      {u"x÷", u"x÷"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvePath(dir.File(c.written)), dir.File(c.resolved)) << ToUtf8(c.written);
    // NativePath has to agree with ResolvePath and differ just in giving UTF-8 bytes for system
    // calls.
    EXPECT_EQ(NativePath(dir.File(c.written)), Native(c.resolved));
  }
}

TEST_F(CaseInsensitiveFiles, ExactSpellingWinsThenTheSmallestName) {
  // The folder now holds two names that are equal once case is folded, so case folding alone
  // cannot choose between them.
  WriteBytes(dir.File(u"Company/abc/gecomp.dat"), "lower");
  EXPECT_EQ(ResolvePath(dir.File(u"Company/abc/gecomp.dat")), dir.File(u"Company/abc/gecomp.dat"));
  EXPECT_EQ(ResolvePath(dir.File(u"Company/abc/GECOMP.DAT")), dir.File(u"Company/abc/GECOMP.DAT"));
  // Also after a component that had to be looked up.
  EXPECT_EQ(ResolvePath(dir.File(u"company/abc/gecomp.dat")), dir.File(u"Company/abc/gecomp.dat"));
  // "Gecomp.dat" matches neither name exactly. "GECOMP.DAT" wins because 'G' (0x47) sorts before
  // 'g' (0x67), whatever order the folder is read in. Asking three times checks that repeated
  // lookups keep giving the same answer.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ResolvePath(dir.File(u"Company/abc/Gecomp.dat")),
              dir.File(u"Company/abc/GECOMP.DAT"));
}

// Runs change in a process of its own and waits for it.
void InAnotherProcess(const std::function<void()>& change) {
  const pid_t child = ::fork();
  // The child leaves through _exit, which runs no destructors or exit handlers. Its copies of the
  // parent's objects, a TempDir among them, therefore do no cleanup while the parent still uses
  // the folder.
  if (child == 0) {
    change();
    ::_exit(0);
  }
  // WIFEXITED is false when a signal ended the child, so a crash inside change fails the test
  // instead of passing for a finished change.
  const int status = test::WaitForChild(child);
  ASSERT_TRUE(WIFEXITED(status));
}

// Folders that have not changed for a while are read once; what another process then does in
// them is still seen by the next lookup.
TEST(FolderSpellings, LookupsSeeWhatAnotherProcessChangesInAFolderReadBefore) {
  using Native = std::function<std::string(const char16_t*)>;
  // change is a plain function pointer, which a lambda converts to only when it captures nothing.
  // That is why the path builder comes in as a parameter.
  struct Case {
    const char* name;
    void (*change)(const Native& native);
    // What "ABC/gecomp.dat" must resolve to after the change. Once the file is removed, the folder
    // is still spelled "abc" but the file name stays as written. With GECOMP.DAt and gecomp.DAT
    // both present, the one with capital 'G' is the smaller and wins. The replaced folder keeps
    // its name but is a different directory, so recognising it by name alone would give the old
    // listing.
    const char16_t* resolved;
  } cases[] = {
      {"renamed to another case",
       [](const Native& native) {
         ::rename(native(u"abc/GECOMP.DAT").c_str(), native(u"abc/Gecomp.Dat").c_str());
       },
       u"abc/Gecomp.Dat"},
      {"removed", [](const Native& native) { ::unlink(native(u"abc/GECOMP.DAT").c_str()); },
       u"abc/gecomp.dat"},
      {"a smaller spelling added",
       [](const Native& native) {
         ::close(::open(native(u"abc/GECOMP.DAt").c_str(), O_CREAT | O_WRONLY, 0666));
         ::rename(native(u"abc/GECOMP.DAT").c_str(), native(u"abc/gecomp.DAT").c_str());
       },
       u"abc/GECOMP.DAt"},
      {"the folder replaced",
       [](const Native& native) {
         ::rename(native(u"abc").c_str(), native(u"old").c_str());
         ::mkdir(native(u"abc").c_str(), 0777);
         ::close(::open(native(u"abc/GeComp.dat").c_str(), O_CREAT | O_WRONLY, 0666));
       },
       u"abc/GeComp.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that no earlier change or lookup affects the next one.
    TempDir dir;
    const Native native = [&](const char16_t* relative) { return ToUtf8(dir.File(relative)); };
    ASSERT_EQ(::mkdir(native(u"abc").c_str(), 0777), 0);
    WriteBytes(dir.File(u"abc/GECOMP.DAT"), "gecomp");
    ::usleep(100'000);  // long past the clock tick of the last change
    // This lookup makes the folder one that has been read before. Without it the final check would
    // be a first read and would prove nothing about remembered spellings.
    ASSERT_EQ(ResolvePath(dir.File(u"ABC/gecomp.dat")), dir.File(u"abc/GECOMP.DAT"));
    // The change runs in a child so that nothing in this process's memory learns of it; the next
    // lookup can find out from the file system alone.
    InAnotherProcess([&] { c.change(native); });
    EXPECT_EQ(ResolvePath(dir.File(u"ABC/gecomp.dat")), dir.File(c.resolved));
  }
}

TEST_F(CaseInsensitiveFiles, RelativePathsResolveAgainstTheCurrentFolderAndStayRelative) {
  // The current folder belongs to the whole process. Results are kept in locals and checked after
  // the return to the old folder, so a failed expectation cannot leave later tests running inside
  // a temporary folder.
  const String before = CurrentDirectory();
  ASSERT_EQ(::chdir(Native(u"").c_str()), 0);
  const String resolved = ResolvePath(u"company\\ABC\\gecomp.dat");
  const bool exists = FileExists(u"COMPANY/abc/gecomp.DAT");
  ASSERT_EQ(::chdir(ToUtf8(before).c_str()), 0);
  // No folder is put in front: a relative path comes back relative, with just spelling and
  // delimiters changed.
  EXPECT_EQ(resolved, u"Company/abc/GECOMP.DAT");
  EXPECT_TRUE(exists);
}

TEST_F(CaseInsensitiveFiles, QueriesFindCaseVariants) {
  EXPECT_TRUE(FileExists(dir.File(u"company\\abc\\gecomp.dat")));
  // The path exists but is a folder, so FileExists says no; DirectoryExists likewise says no to a
  // file below.
  EXPECT_FALSE(FileExists(dir.File(u"company\\abc")));
  EXPECT_FALSE(FileExists(dir.File(u"x÷")));
  EXPECT_FALSE(FileExists(u""));
  EXPECT_TRUE(DirectoryExists(dir.File(u"COMPANY/ABC")));
  EXPECT_FALSE(DirectoryExists(dir.File(u"company/abc/gecomp.dat")));
  EXPECT_EQ(FileSizeOf(dir.File(u"company/abc/gecomp.dat")), 6);
  // A missing file is reported by value, not by exception: -1 for the size, which an empty file
  // cannot have, and 0 for the time.
  EXPECT_EQ(FileSizeOf(dir.File(u"company/abc/none.dat")), -1);
  EXPECT_EQ(FileModified(dir.File(u"company/abc/none.dat")), 0);
}

TEST_F(CaseInsensitiveFiles, LinksAnswerForWhatTheyPointTo) {
  // Relative link targets are looked up from the folder that holds the link, here the temporary
  // folder, not from the current one.
  ASSERT_EQ(::symlink("Company/abc", Native(u"FolderLink").c_str()), 0);
  ASSERT_EQ(::symlink("Company/abc/GECOMP.DAT", Native(u"FileLink").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", Native(u"Dangling").c_str()), 0);
  // size is -1 whenever file is false, for folders as well as for dangling links. A trailing slash
  // asks for a folder, so "FolderLink/" still answers as one while "FileLink/" is neither file nor
  // folder.
  struct Case {
    const char16_t* path;
    bool file, folder;
    int64_t size;
  } cases[] = {
      // As written and in another case.
      {u"FolderLink", false, true, -1},
      {u"folderlink", false, true, -1},
      {u"FolderLink/", false, true, -1},
      {u"FileLink", true, false, 6},
      {u"FILELINK", true, false, 6},
      {u"FileLink/", false, false, -1},
      {u"Dangling", false, false, -1},
      {u"dangling", false, false, -1},
      {u"FolderLink/GECOMP.DAT", true, false, 6},
      {u"folderlink/gecomp.dat", true, false, 6},
      {u"folderlink/GECOMP.DAT/", false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.path));
    EXPECT_EQ(FileExists(dir.File(c.path)), c.file);
    EXPECT_EQ(DirectoryExists(dir.File(c.path)), c.folder);
    EXPECT_EQ(FileSizeOf(dir.File(c.path)), c.size);
  }
}

TEST_F(CaseInsensitiveFiles, FileModifiedIsLocalTime) {
  const char* oldTz = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer that getenv returned. After this, oldTz
  // serves just to tell an unset TZ from one that was set, even to an empty value.
  const std::string savedTz = oldTz ? oldTz : "";
  ::setenv("TZ", "EET-2", 1);  // two hours east of UTC, no daylight saving
  ::tzset();
  // utimes takes the access time first and the modification time second. Both are equal here, so
  // the order cannot matter.
  const struct timeval times[2] = {{1700000000, 0}, {1700000000, 0}};  // 2023-11-14 22:13:20 UTC
  ASSERT_EQ(::utimes(Native(u"Company/abc/GECOMP.DAT").c_str(), times), 0);
  // Must be read before TZ is put back, since the conversion to local time depends on it. The
  // fraction expected is 13 minutes 20 seconds, 800 / 86400 of a day.
  const TDateTime modified = FileModified(dir.File(u"company/abc/gecomp.dat"));
  if (oldTz)
    ::setenv("TZ", savedTz.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
  // 2023-11-15 00:13:20 local: day 45245 since 1899-12-30.
  EXPECT_NEAR(modified, 45245 + (13 * 60 + 20) / 86400.0, 1e-9);
}

TEST_F(CaseInsensitiveFiles, ForceDirectoriesReusesExistingFolders) {
  // Only New and Deeper are to be made; "company\ABC" must be recognised as the existing
  // Company/abc.
  EXPECT_TRUE(ForceDirectories(dir.File(u"company\\ABC\\New\\Deeper\\")));
  EXPECT_EQ(::access(Native(u"Company/abc/New/Deeper").c_str(), F_OK), 0);
  // A second folder spelled "company" would mean that the path had been created as written,
  // splitting the data over two trees.
  EXPECT_NE(::access(Native(u"company").c_str(), F_OK), 0);
  EXPECT_TRUE(ForceDirectories(dir.File(u"company/abc/new")));  // exists already
  // GECOMP.DAT is a file, so nothing can be created below it and the call reports failure.
  EXPECT_FALSE(ForceDirectories(dir.File(u"Company/abc/GECOMP.DAT/sub")));
  EXPECT_FALSE(ForceDirectories(u""));
}

// A copy killed at any moment: the target's name holds the old content or the whole new one,
// never a part of it.
TEST_F(CaseInsensitiveFiles, AKilledCopyNeverLeavesAPartialTarget) {
  // 16 MiB, so that a copy takes long enough for some of the delays below to strike while bytes
  // are being written.
  const std::string whole(16 << 20, 'n');
  const String source = dir.File(u"big.dat");
  WriteBytes(source, whole);
  for (const bool replacing : {false, true}) {
    for (int delayUs : {0, 2000, 8000, 20000}) {
      SCOPED_TRACE(testing::Message() << "replacing " << replacing << " after " << delayUs);
      const String target = dir.File(u"target.dat");
      // An earlier round may have left a finished target or a ".~copy" file beside it. Both go, so
      // that whatever is found afterwards comes from this round.
      DeleteFileAt(target);
      DeleteFileAt(target + String(u".~copy"));
      if (replacing) WriteBytes(target, "old");
      // Even if the copy finishes before the delay is over, the child keeps its process id until
      // waitpid collects it, so the kill cannot hit an unrelated process.
      const pid_t child = ::fork();
      if (child == 0) {
        // The third argument set to true refuses an existing target, so it has to be false when
        // "old" is to be replaced.
        CopyFileAt(source, target, !replacing);
        ::_exit(0);
      }
      ::usleep(delayUs);
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      // Without an old file the target may rightly be absent: the child can be killed before the
      // new content gets its name.
      if (FileExists(target)) {
        const std::string now = ReadBytes(target);
        // A plain comparison with the size as message keeps a failure from printing 16 MiB of
        // text.
        EXPECT_TRUE(now == whole || (replacing && now == "old")) << now.size() << " bytes";
      }
    }
  }
}

TEST_F(CaseInsensitiveFiles, CopyRenameAndDelete) {
  const String source = dir.File(u"company/abc/gecomp.dat");
  WriteBytes(dir.File(u"Company/abc/OLD.DAT"), "old");
  // The target exists under another spelling, OLD.DAT, and that counts as existing: the copy is
  // refused and the content stays.
  EXPECT_FALSE(CopyFileAt(source, dir.File(u"company/abc/old.dat"), true));
  EXPECT_EQ(ReadBytes(dir.File(u"Company/abc/OLD.DAT")), "old");
  // Replacing goes to the file already there, so the new bytes are read back under OLD.DAT rather
  // than under a second name old.dat.
  EXPECT_TRUE(CopyFileAt(source, dir.File(u"company/abc/old.dat"), false));
  EXPECT_EQ(ReadBytes(dir.File(u"Company/abc/OLD.DAT")), "gecomp");
  EXPECT_TRUE(CopyFileAt(source, dir.File(u"company/abc/copy.dat"), true));
  EXPECT_EQ(ReadBytes(dir.File(u"Company/abc/copy.dat")), "gecomp");
  // A copy onto itself must not truncate it.
  EXPECT_FALSE(CopyFileAt(source, dir.File(u"COMPANY/ABC/GECOMP.dat"), false));
  EXPECT_EQ(ReadBytes(dir.File(u"Company/abc/GECOMP.DAT")), "gecomp");
  EXPECT_FALSE(CopyFileAt(dir.File(u"none.dat"), dir.File(u"other.dat"), false));
  // A copy whose source is missing must not leave an empty target behind.
  EXPECT_FALSE(FileExists(dir.File(u"other.dat")));

  // The source is found in any case. The new name has no match on disk, so it keeps the spelling
  // given, "Moved.dat", inside the existing Company/abc.
  EXPECT_TRUE(RenameFileAt(dir.File(u"COMPANY/abc/copy.DAT"), dir.File(u"company/ABC/Moved.dat")));
  EXPECT_EQ(ReadBytes(dir.File(u"Company/abc/Moved.dat")), "gecomp");
  EXPECT_FALSE(RenameFileAt(dir.File(u"company/none.dat"), dir.File(u"company/x.dat")));
  EXPECT_TRUE(DeleteFileAt(dir.File(u"company/abc/moved.DAT")));
  EXPECT_FALSE(FileExists(dir.File(u"Company/abc/Moved.dat")));
  EXPECT_FALSE(DeleteFileAt(dir.File(u"company/abc/moved.DAT")));
  EXPECT_FALSE(DeleteFileAt(dir.File(u"company/abc")));  // not a file
}

TEST(MatchesMask, WindowsWildcardsWithCaseFolding) {
  // The mask has to cover the whole name, so "*.dat" refuses "a.dat.bak". "*.*" and "gecomp.*"
  // also accept names without a dot, and "*." accepts nothing but those. "*abd" on "abcabd" needs
  // backtracking: the first "ab" is followed by 'c', so the star has to take in "abc" before the
  // rest fits.
  struct Case {
    const char16_t* name;
    const char16_t* mask;
    bool matches;
  } cases[] = {
      {u"GECOMP.DAT", u"*.dat", true},
      {u"gecomp.dat", u"GE*.DAT", true},
      {u"README", u"*.*", true},
      {u"README", u"*", true},
      {u"README", u"*.", true},
      {u"read.me", u"*.", false},
      {u"GECOMP", u"gecomp.*", true},
      {u"GECOMP.DAT", u"gecomp.*", true},
      {u"GE01.DAT", u"GE??.DAT", true},
      {u"GE1.DAT", u"GE??.DAT", false},
      {u"GECOMP.DAT", u"*.DA", false},
      {u"a.dat.bak", u"*.dat", false},
      {u"a.dat.bak", u"*.dat*", true},
      {u"ÍSLAND.TXT", u"ísland.*", true},
      {u"x×", u"X÷", false},
      {u"abcabd", u"*abd", true},
      {u"", u"*.dat", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << ToUtf8(c.name) << " " << ToUtf8(c.mask);
  EXPECT_TRUE(SameFileName(u"Þór.TXT", u"þÓr.txt"));
  // A common beginning is not enough; the lengths must agree too.
  EXPECT_FALSE(SameFileName(u"a", u"ab"));
}

TEST(ListDirectory, FiltersByMaskAndKindSortedByFoldedName) {
  TempDir dir;
  ASSERT_EQ(::mkdir(ToUtf8(dir.File(u"Sub.dat")).c_str(), 0777), 0);
  WriteBytes(dir.File(u"b.DAT"), "bb");
  WriteBytes(dir.File(u"A.dat"), "a");
  WriteBytes(dir.File(u"c.txt"), "");
  WriteBytes(dir.File(u"_x.dat"), "");
  // A link is listed as what it points to: link.dat counts as a folder, while dangling.dat, which
  // leads nowhere, is listed among the files.
  ASSERT_EQ(::symlink("Sub.dat", ToUtf8(dir.File(u"link.dat")).c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", ToUtf8(dir.File(u"dangling.dat")).c_str()), 0);

  // Joins a listing into one string, a slash marking folders, so that one comparison checks names,
  // kinds and order together.
  auto names = [](const std::vector<DirEntry>& entries) {
    String all;
    for (const DirEntry& e : entries) all += e.name + (e.isDirectory ? u"/ " : u" ");
    return all;
  };
  // Folded to upper case, "_" sorts after the letters.
  EXPECT_EQ(names(ListDirectory(dir.Path(), u"*.dat", EntryKind::Both)),
            u"A.dat b.DAT dangling.dat link.dat/ Sub.dat/ _x.dat ");
  EXPECT_EQ(names(ListDirectory(dir.Path(), u"*.DAT", EntryKind::Files)),
            u"A.dat b.DAT dangling.dat _x.dat ");
  EXPECT_EQ(names(ListDirectory(dir.Path(), u"*.*", EntryKind::Directories)),
            u"link.dat/ Sub.dat/ ");
  EXPECT_EQ(names(ListDirectory(dir.Path(), u"B.*", EntryKind::Files)), u"b.DAT ");

  ASSERT_TRUE(ForceDirectories(dir.File(u"Sub.dat/Inner")));
  // The folder itself is found despite its case and the trailing backslash. "Inner/" being the
  // whole result also shows that "." and ".." are left out.
  EXPECT_EQ(names(ListDirectory(dir.File(u"SUB.DAT\\"), u"*", EntryKind::Both)), u"Inner/ ");
  EXPECT_TRUE(ListDirectory(dir.File(u"missing"), u"*", EntryKind::Both).empty());
}

TEST(PathNames, AcceptBothDelimiters) {
  // filePath followed by fileName gives path again in each row. The extension begins at the last
  // dot of the file name, so the dots in "ge.comp/" and "a.b\" do not count. Without an extension
  // ChangeFileExt appends: "dir/" becomes "dir/.bak".
  struct Case {
    const char16_t* path;
    const char16_t* filePath;
    const char16_t* fileName;
    const char16_t* ext;
    const char16_t* changed;  // ChangeFileExt(path, ".bak")
  } cases[] = {
      {u"Company\\ABC\\gecomp.dat", u"Company\\ABC\\", u"gecomp.dat", u".dat",
       u"Company\\ABC\\gecomp.bak"},
      {u"/data/ge.comp/file", u"/data/ge.comp/", u"file", u"", u"/data/ge.comp/file.bak"},
      {u"a.b\\c", u"a.b\\", u"c", u"", u"a.b\\c.bak"},
      {u"name.tar.gz", u"", u"name.tar.gz", u".gz", u"name.tar.bak"},
      {u"dir/", u"dir/", u"", u"", u"dir/.bak"},
      {u"file.", u"", u"file.", u".", u"file.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.path));
    EXPECT_EQ(ExtractFilePath(c.path), c.filePath);
    EXPECT_EQ(ExtractFileName(c.path), c.fileName);
    EXPECT_EQ(ExtractFileExt(c.path), c.ext);
    EXPECT_EQ(ChangeFileExt(c.path, u".bak"), c.changed);
  }
  EXPECT_EQ(NormalizeDelimiters(u"a\\b/c\\"), u"a/b/c/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"a"), u"a/");
  // A backslash already counts as a trailing delimiter and is kept as it is; a slash is added just
  // when neither is there.
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"a\\"), u"a\\");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"a\\"), u"a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"a/b"), u"a/b");
}

}  // namespace
}  // namespace brennic
