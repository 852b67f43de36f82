// The full name SQLite opens a database by (and makes its journal's from), as the engine's file
// layer spells it from what an earlier open of the same folder found: the file of the folder the
// name leads to now, never the one a link led to before.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "engine/fault_points.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace brennic::engine {
namespace {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// A database at path whose one row says marker.
void WriteDatabase(const std::string& path, const std::string& marker) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const std::string sql = "CREATE TABLE t(v TEXT); INSERT INTO t VALUES ('" + marker + "')";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

struct Opened {
  std::string fullName;  // as SQLite holds it
  std::string marker;    // the row read through it
};

Opened OpenAndRead(const std::string& path) {
  Opened opened;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    opened.fullName = sqlite3_db_filename(db, "main");
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT v FROM t", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
      opened.marker = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return opened;
}

TEST(DatabaseFullNames, AnOpenGoesToTheFolderTheNameLeadsToNow) {
  InstallFaultVfs();
  test::TempDir dir;
  const std::string root = RealPath(ToUtf8(dir.Path())) + "/";
  for (const char* folder : {"C", "D", "P"}) ASSERT_EQ(::mkdir((root + folder).c_str(), 0777), 0);
  WriteDatabase(root + "C/f.db", "C");
  WriteDatabase(root + "D/f.db", "D");
  WriteDatabase(root + "P/f.db", "P before");

  // Through a link: the file of the link's folder, spelt as SQLite spells it.
  ASSERT_EQ(::symlink("C", (root + "A").c_str()), 0);
  Opened opened = OpenAndRead(root + "A/f.db");
  EXPECT_EQ(opened.marker, "C");
  EXPECT_EQ(opened.fullName, root + "C/f.db");
  // The same name again, the link pointing elsewhere now.
  ASSERT_EQ(::unlink((root + "A").c_str()), 0);
  ASSERT_EQ(::symlink("D", (root + "A").c_str()), 0);
  opened = OpenAndRead(root + "A/f.db");
  EXPECT_EQ(opened.marker, "D");
  EXPECT_EQ(opened.fullName, root + "D/f.db");

  // The name still leads to the folder of the first open, but that folder's spelling leads to
  // another one now: the folder was moved (E) and a new one made where it was.
  ASSERT_EQ(::unlink((root + "A").c_str()), 0);
  ASSERT_EQ(::symlink("C", (root + "A").c_str()), 0);
  EXPECT_EQ(OpenAndRead(root + "A/f.db").fullName, root + "C/f.db");
  ASSERT_EQ(::rename((root + "C").c_str(), (root + "E").c_str()), 0);
  ASSERT_EQ(::unlink((root + "A").c_str()), 0);
  ASSERT_EQ(::symlink("E", (root + "A").c_str()), 0);
  ASSERT_EQ(::mkdir((root + "C").c_str(), 0777), 0);
  WriteDatabase(root + "C/f.db", "new C");
  opened = OpenAndRead(root + "A/f.db");
  EXPECT_EQ(opened.marker, "C");
  EXPECT_EQ(opened.fullName, root + "E/f.db");

  // A plain folder moved away and another made under its name.
  opened = OpenAndRead(root + "P/f.db");
  EXPECT_EQ(opened.marker, "P before");
  EXPECT_EQ(opened.fullName, root + "P/f.db");
  ASSERT_EQ(::rename((root + "P").c_str(), (root + "Old").c_str()), 0);
  ASSERT_EQ(::symlink("D", (root + "P").c_str()), 0);
  opened = OpenAndRead(root + "P/f.db");
  EXPECT_EQ(opened.marker, "D");
  EXPECT_EQ(opened.fullName, root + "D/f.db");

  // A linked file: its journal belongs beside its target.
  ASSERT_EQ(::symlink("../E/f.db", (root + "D/linked.db").c_str()), 0);
  opened = OpenAndRead(root + "D/linked.db");
  EXPECT_EQ(opened.marker, "C");
  EXPECT_EQ(opened.fullName, root + "E/f.db");
}

}  // namespace
}  // namespace brennic::engine
