#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// A file replaced whole never writes through a symbolic link at its name: the link gives way to
// the new file, and what it led to (a file, or nothing) stays as it was.
TEST(ReplaceFileBytes, ReplacesALinkInsteadOfWritingWhereItLeads) {
  const test::TempDir dir;
  test::WriteBytes(dir.File(u"kept.txt"), "kept");
  for (const char16_t* target : {u"kept.txt", u"made.txt"}) {
    SCOPED_TRACE(ToUtf8(target));
    const std::string link = ToUtf8(dir.File(u"link.txt"));
    ASSERT_EQ(::symlink(ToUtf8(dir.File(target)).c_str(), link.c_str()), 0);
    EXPECT_EQ(ReplaceFileBytes(link, "new"), 0);
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(test::ReadBytes(FromUtf8(link)), "new");
    EXPECT_EQ(test::ReadBytes(dir.File(u"kept.txt")), "kept");
    EXPECT_FALSE(FileExists(dir.File(u"made.txt")));
    ::unlink(link.c_str());
  }
}

}  // namespace
}  // namespace brennic
