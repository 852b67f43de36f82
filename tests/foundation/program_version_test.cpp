/*
 * Checks how version texts compare, what number and text the program reports for its own version,
 * the system error texts and the default date layout. The expected program version is put together
 * from the BRENNIC_VERSION macros, so it follows the build. The error cases go through errno,
 * which has to be set right before the call that reads it.
 */
#include "foundation/program_version.h"

#include <brennic_version.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/datetime.h"

namespace brennic {
namespace {

// The result is the difference of the first parts that differ, not a mere sign: 4 - 9 = -5, and
// 1.2.10 against 1.2.3 gives 10 - 3 = 7. Missing or non-numeric parts count as 0.
TEST(ProgramVersion, ComparesVersionTexts) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool ignoreBuild;
    int expected;
  } cases[] = {
      {u"1.2.3.4", u"1.2.3.9", false, -5}, {u"1.2.3.4", u"1.2.3.9", true, 0},
      {u"2.0", u"1.9.9.9", false, 1},      {u"1.x.0.0", u"1.0.0.0", false, 0},
      {u"1.3.0.0", u"1.1.7.0", true, 2},   {u"", u"0.0.0.0", false, 0},
      {u"1.2.10", u"1.2.3", false, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareVersionStrings(c.a, c.b, c.ignoreBuild), c.expected)
        << ToUtf8(c.a) << " " << ToUtf8(c.b);
}

TEST(ProgramVersion, ProgramNumberComesFromTheBuild) {
  // Version 3.4.5 gives 345; a minor or release number of 10 would carry into the place before it.
  const int expected =
      BRENNIC_VERSION_MAJOR * 100 + BRENNIC_VERSION_MINOR * 10 + BRENNIC_VERSION_RELEASE;
  // A start value other than the expected build number shows that the call really writes it.
  uint16_t build = 999;
  EXPECT_EQ(GetVersionNumber(String(), &build), expected);
  EXPECT_EQ(build, BRENNIC_VERSION_BUILD);
  EXPECT_EQ(GetVersionNumber(), expected);           // cached
  EXPECT_EQ(GetVersionNumber(u"/etc/hostname"), 0);  // no version resource
  TFileVersion v;
  GetFileVersionParts(u"/no/such/file", v);
  EXPECT_EQ(v.Major + v.Minor + v.Release + v.Build, 0);
  const std::string text =
      std::to_string(BRENNIC_VERSION_MAJOR) + "." + std::to_string(BRENNIC_VERSION_MINOR) + "." +
      std::to_string(BRENNIC_VERSION_RELEASE) + "." + std::to_string(BRENNIC_VERSION_BUILD);
  EXPECT_EQ(GetVersionText(), FromUtf8(text));
}

TEST(ProgramVersion, SystemErrorTexts) {
  EXPECT_EQ(SysErrorText(ENOENT), u"No such file or directory");
  errno = 0;
  EXPECT_EQ(GetLastErrorText(), u"");
  errno = EACCES;
  EXPECT_EQ(GetLastErrorText(), u"Permission denied");
}

TEST(ProgramVersion, DateTimeTextDefaultsToTheDayFirstLayout) {
  const TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(1, 2, 3, 0);
  EXPECT_EQ(DateTimeToText(u"", t), u"05.03.2024 01:02:03");
  EXPECT_EQ(DateTimeToText(u"yyyy", t), u"2024");
  EXPECT_GT(FileModifiedDateTime(), 0);
}

}  // namespace
}  // namespace brennic
