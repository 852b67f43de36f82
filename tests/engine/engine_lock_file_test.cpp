// Where the engine cannot have its lock file (the hidden folder or the lock file cannot be created
// or opened), no lock is granted: an exclusive open answers 85, any other open reads only, and a
// record lock or a write answers 46.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/lock_file.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {

using namespace engine;

void RemoveLockFolder(const std::string& folder) {
  const std::string hidden = folder + "/.brennic";
  ::unlink((hidden + "/L.DAT.lck").c_str());
  ::rmdir((hidden + "/L.DAT.lck").c_str());
  ::rmdir(hidden.c_str());
  ::unlink(hidden.c_str());
}

TEST(EngineLockFile, NoLockIsGrantedWhereTheLockFileCannotBeHad) {
  struct Case {
    const char* name;
    std::function<void(const std::string& folder)> spoil;
    bool needsNonRoot;
  };
  const std::vector<Case> cases = {
      {"the hidden folder is a file",
       [](const std::string& folder) { WriteBytes(FromAnsi(folder + "/.brennic"), "x"); }, false},
      {"the lock file is a folder",
       [](const std::string& folder) {
         ::mkdir((folder + "/.brennic").c_str(), 0755);
         ::mkdir((folder + "/.brennic/L.DAT.lck").c_str(), 0755);
       },
       false},
      {"a folder the user cannot write",
       [](const std::string& folder) { ::chmod(folder.c_str(), 0555); }, true},
      // A link would put the lock, and a file made for it, wherever it leads.
      {"the hidden folder is a link to another folder",
       [](const std::string& folder) {
         ::mkdir((folder + "/elsewhere").c_str(), 0755);
         ASSERT_EQ(::symlink((folder + "/elsewhere").c_str(), (folder + "/.brennic").c_str()), 0);
       },
       false},
      {"the lock file is a link to nothing",
       [](const std::string& folder) {
         ::mkdir((folder + "/.brennic").c_str(), 0755);
         ASSERT_EQ(::symlink((folder + "/nowhere.lck").c_str(),
                             (folder + "/.brennic/L.DAT.lck").c_str()),
                   0);
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.needsNonRoot && ::geteuid() == 0) continue;  // permissions do not bind root
    EngineTempDir dir;
    const std::string path = dir.File("L.DAT");
    EngineClient c;
    const std::vector<uint32_t> pos = CreateWithPairs(c, path, 2);
    ASSERT_EQ(pos.size(), 3u);
    ASSERT_EQ(c.Stop(), 0);
    RemoveLockFolder(dir.path());
    k.spoil(dir.path());

    EXPECT_EQ(c.Open(path, kOpenExclusive), kStatusFileInUse);
    ASSERT_EQ(c.Open(path), 0);
    EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0) << "reading needs no lock";
    EXPECT_EQ(c.GetDirectLocked(pos[2], kBiasSingleNoWait), kStatusAccessDenied);
    EXPECT_EQ(c.Write(kOpInsert, Pair(3)), kStatusAccessDenied);
    EXPECT_EQ(c.Close(), 0);
    struct stat st;
    EXPECT_NE(::stat((dir.path() + "/elsewhere/L.DAT.lck").c_str(), &st), 0);
    EXPECT_NE(::stat((dir.path() + "/nowhere.lck").c_str(), &st), 0);
    ::chmod(dir.path().c_str(), 0755);
    RemoveLockFolder(dir.path());
  }
}

// A folder the process only reads (the templates) gets neither a lock file nor the hidden folder;
// its files open for reading only, exclusively too.
TEST(EngineLockFile, AFolderKeptFreeOfLockFilesGetsNone) {
  EngineTempDir dir;
  const std::string path = dir.File("L.DAT");
  EngineClient c;
  const std::vector<uint32_t> pos = CreateWithPairs(c, path, 2);
  ASSERT_EQ(pos.size(), 3u);
  ASSERT_EQ(c.Stop(), 0);
  RemoveLockFolder(dir.path());

  KeepLockFilesOutOf(dir.path());
  ASSERT_EQ(c.Open(path), 0);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
  EXPECT_EQ(c.Write(kOpInsert, Pair(3)), kStatusAccessDenied);
  EXPECT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path, kOpenExclusive), 0);
  EXPECT_EQ(c.Write(kOpInsert, Pair(3)), kStatusAccessDenied);
  EXPECT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Stop(), 0);
  struct stat st;
  EXPECT_NE(::stat((dir.path() + "/.brennic").c_str(), &st), 0) << "a hidden folder was made";
  ForgetLockFreeFolders();
}

// The folder kept free is known by where it really is: a path to it through a link is below it,
// and a neighbour whose name begins with its name is not.
TEST(EngineLockFile, AFolderKeptFreeIsKnownByWhereItIs) {
  struct Case {
    const char* name;
    const char* openedFolder;  // below the test folder; "link" names the kept folder
    bool keptFree;
  };
  const std::vector<Case> cases = {
      {"the kept folder itself", "kept", true},
      {"a folder below it", "kept/below", true},
      {"the kept folder through a link", "link", true},
      {"a folder below it through a link", "link/below", true},
      {"a neighbour whose name begins with its name", "kept-not", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EngineTempDir dir;
    ::mkdir((dir.path() + "/kept").c_str(), 0755);
    ::mkdir((dir.path() + "/kept/below").c_str(), 0755);
    ::mkdir((dir.path() + "/kept-not").c_str(), 0755);
    ASSERT_EQ(::symlink((dir.path() + "/kept").c_str(), (dir.path() + "/link").c_str()), 0);
    const std::string folder = dir.path() + "/" + k.openedFolder;
    const std::string path = folder + "/L.DAT";
    EngineClient c;
    ASSERT_EQ(CreateWithPairs(c, path, 2).size(), 3u);
    ASSERT_EQ(c.Stop(), 0);
    RemoveLockFolder(folder);

    KeepLockFilesOutOf(dir.path() + "/kept");
    ASSERT_EQ(c.Open(path), 0);
    EXPECT_EQ(c.Write(kOpInsert, Pair(3)), k.keptFree ? kStatusAccessDenied : 0);
    EXPECT_EQ(c.Close(), 0);
    ASSERT_EQ(c.Stop(), 0);
    struct stat st;
    EXPECT_EQ(::stat((folder + "/.brennic").c_str(), &st) != 0, k.keptFree);
    ForgetLockFreeFolders();
    RemoveLockFolder(folder);
  }
}

}  // namespace
}  // namespace brennic::test
