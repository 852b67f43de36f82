/*
 * Tests IniFile by comparing what it reads with known file bytes, and the bytes it leaves on disk
 * with exact expected contents. Working at byte level lets the tests pin down encoding, line ends,
 * byte order mark and the place of new lines, which reading back through IniFile would not show.
 * The later tests cover two objects sharing a file and writes that have to fail without changing
 * anything.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/exception.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/without_file_privileges.h"

namespace brennic {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using test::WithoutFilePrivileges;

class IniFileTest : public ::testing::Test {
 protected:
  // Writes the bytes unconverted and returns the name, so a test can create the file inside the
  // constructor call of IniFile and be sure it exists first.
  String Ini(std::string_view bytes) {
    WriteBytes(fileName, bytes);
    return fileName;
  }
  TempDir dir;
  // Built from dir, so dir has to be declared above it: members are initialised in the order of
  // their declaration.
  const String fileName = dir.File(u"brennic.ini");
};

TEST_F(IniFileTest, AWrittenKeyRoundTripsAndTheFirstWriteCreatesTheFile) {
  {
    // The file does not exist yet. Opening and reading must cope with that, and the read falls
    // back to its default.
    IniFile ini(fileName);
    EXPECT_EQ(ini.ReadString(u"Paths", u"Data", u"none"), u"none");
    ini.WriteString(u"Paths", u"Data", u"Company\\ABC");
    ini.WriteInteger(u"Paths", u"Count", -12);
    ini.WriteBool(u"Flags", u"Ready", true);
  }
  // Sections and keys stand in the order they were first written, and true is stored as 1.
  EXPECT_EQ(ReadBytes(fileName), "[Paths]\nData=Company\\ABC\nCount=-12\n[Flags]\nReady=1\n");
  const IniFile again(dir.File(u"BRENNIC.INI"));  // the existing file, found case-insensitively
  EXPECT_EQ(again.ReadString(u"paths", u"DATA", u""), u"Company\\ABC");
  EXPECT_EQ(again.ReadInteger(u"Paths", u"Count", 0), -12);
  EXPECT_TRUE(again.ReadBool(u"FLAGS", u"ready", false));
}

TEST_F(IniFileTest, CaseInsensitiveNamesFirstMatchWinsValuesTrimmed) {
  // The text holds a repeated key, a repeated section in another case, a commented key, an empty
  // value and a line without "=".
  const IniFile ini(
      Ini("; comment=x\n"
          "[Ísland]\n"
          "  Nafn =  Reykjavík  \n"
          "nafn=second\n"
          "Empty=\n"
          ";Hidden=1\n"
          "[ÍSLAND]\n"
          "Other=in the second section\n"
          "[Tail]\n"
          "Key\n"));
  EXPECT_EQ(ini.ReadString(u"ísland", u"NAFN", u"-"), u"Reykjavík");
  EXPECT_EQ(ini.ReadString(u"Ísland", u"Other", u"-"), u"-");  // only the first section counts
  // A key with an empty value is present, so the result is the empty string and not the default.
  // "Key" without "=" below counts as no value at all.
  EXPECT_EQ(ini.ReadString(u"Ísland", u"Empty", u"-"), u"");
  EXPECT_EQ(ini.ReadString(u"Ísland", u"Hidden", u"-"), u"-");
  EXPECT_EQ(ini.ReadString(u"Tail", u"Key", u"-"), u"-");
  EXPECT_EQ(ini.ReadString(u"None", u"Nafn", u"-"), u"-");
  EXPECT_TRUE(ini.SectionExists(u"tail"));
  EXPECT_FALSE(ini.ValueExists(u"Ísland", u"Other"));
  EXPECT_EQ(ini.ReadSections(), (std::vector<String>{u"Ísland", u"Tail"}));
  // Repeats are listed once, in the spelling met first, and the commented line is not listed.
  EXPECT_EQ(ini.ReadSection(u"ÍSLAND"), (std::vector<String>{u"Nafn", u"Empty"}));
}

TEST_F(IniFileTest, NumbersAndBooleans) {
  const IniFile ini(Ini("[N]\na=42\nb=+7\nc=-0\nd=0x10\ne=12abc\nf=\ng=99999999999\nh= 3 \n"));
  // A number has to fill the whole value and fit an int: "12abc", "0x10" and 99999999999 all give
  // the fallback. ReadBool takes nonzero as true and falls back for the same values that
  // ReadInteger refuses.
  struct Case {
    const char16_t* key;
    int integer;   // with fallback -1
    bool boolean;  // with fallback true
  } cases[] = {{u"a", 42, true}, {u"b", 7, true},  {u"c", 0, false},
               {u"d", -1, true}, {u"e", -1, true}, {u"f", -1, true},
               {u"g", -1, true}, {u"h", 3, true},  {u"none", -1, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadInteger(u"N", c.key, -1), c.integer) << ToUtf8(c.key);
    EXPECT_EQ(ini.ReadBool(u"N", c.key, true), c.boolean) << ToUtf8(c.key);
  }
  // With true as the fallback, a missing key cannot be told from a stored nonzero number; the
  // opposite fallback shows that it is the fallback that comes back.
  EXPECT_FALSE(ini.ReadBool(u"N", u"none", false));
}

TEST_F(IniFileTest, Cp1252FileIsReadAndWrittenBackAsCp1252WithItsLineEnds) {
  // The byte CD followed by 's' is not valid UTF-8, which marks the file as not being UTF-8; in
  // CP1252 it is "Í".
  IniFile ini(Ini("[Land]\r\nNafn=\xCDsland\r\n\r\n[Annad]\r\nx=1\r\n"));
  EXPECT_EQ(ini.ReadString(u"LAND", u"nafn", u""), u"Ísland");
  ini.WriteString(u"land", u"Borg", u"Akureyri ÞÆÖ");
  ini.WriteString(u"Ný", u"Gildi", u"é");
  // A new key goes at the end of its section, before the blank line; a new section at the end.
  EXPECT_EQ(ReadBytes(fileName),
            "[Land]\r\nNafn=\xCDsland\r\nBorg=Akureyri \xDE\xC6\xD6\r\n\r\n[Annad]\r\nx=1\r\n"
            "[N\xFD]\r\nGildi=\xE9\r\n");
}

TEST_F(IniFileTest, Utf8FileKeepsItsByteOrderMark) {
  IniFile ini(Ini("\xEF\xBB\xBF[Land]\nNafn=\xC3\x8Dsland\n"));
  EXPECT_EQ(ini.ReadString(u"Land", u"Nafn", u""), u"Ísland");
  // "Þ" must be written as the two bytes C3 9E, not as the single CP1252 byte DE, and the mark
  // must stay in front.
  ini.WriteString(u"Land", u"Nafn", u"Þingvellir");
  EXPECT_EQ(ReadBytes(fileName), "\xEF\xBB\xBF[Land]\nNafn=\xC3\x9Eingvellir\n");
}

TEST_F(IniFileTest, EraseSectionAndDeleteKeyRemoveEveryShadowedDuplicate) {
  IniFile ini(Ini("[A]\nk=1\nK=2\nj=3\n[B]\nx=1\n[a]\nk=4\n"));
  // Both k=1 and K=2 have to go; removing just the first would bring the second to light. The k=4
  // under [a] stays, because lookups stop at the first matching section.
  ini.DeleteKey(u"a", u"K");
  EXPECT_FALSE(ini.ValueExists(u"A", u"k"));
  EXPECT_EQ(ReadBytes(fileName), "[A]\nj=3\n[B]\nx=1\n[a]\nk=4\n");
  // Here the later [a] is removed too, or it would become the visible section once [A] is gone.
  ini.EraseSection(u"A");
  EXPECT_FALSE(ini.SectionExists(u"a"));
  EXPECT_EQ(ReadBytes(fileName), "[B]\nx=1\n");
  ini.EraseSection(u"none");  // no change, no write
  EXPECT_EQ(ReadBytes(fileName), "[B]\nx=1\n");
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
  IniFile first(fileName), second(fileName);
  first.WriteString(u"S", u"a", u"1");
  // second was constructed before the file existed, so it cannot answer from what it knew then.
  EXPECT_EQ(second.ReadString(u"S", u"A", u""), u"1");
  second.WriteString(u"S", u"b", u"2");
  // Writing back what first last knew would lose b=2, so the write has to start from the present
  // file.
  first.WriteString(u"S", u"c", u"3");  // must not drop second's key
  EXPECT_EQ(ReadBytes(fileName), "[S]\na=1\nb=2\nc=3\n");
}

TEST_F(IniFileTest, AFailedWriteThrowsNamingTheFile) {
  WriteBytes(dir.File(u"plain.txt"), "not a folder");
  // Two ways for the folder to be unusable: its parent is a plain file, or it is missing. Reading
  // treats both like an absent file and gives the default; writing must throw.
  for (const String& name :
       {dir.File(u"plain.txt/brennic.ini"), dir.File(u"missing/brennic.ini")}) {
    IniFile ini(name);
    EXPECT_EQ(ini.ReadString(u"S", u"k", u"-"), u"-");
    try {
      ini.WriteString(u"S", u"k", u"v");
      ADD_FAILURE() << "no exception for " << ToUtf8(name);
    } catch (const EInOutError& e) {
      EXPECT_NE(e.Message().find(name), String::npos) << e.what();
    }
  }
}

TEST_F(IniFileTest, AReadOnlyFileIsNotReplaced) {
  IniFile ini(Ini("[S]\nk=1\n"));
  // The folder itself stays writable, so putting a new file in place by renaming would succeed
  // despite the mode 0444. The write has to respect the file's own mode.
  ASSERT_EQ(::chmod(ToUtf8(fileName).c_str(), 0444), 0);
  // Root is not held back by permission bits, so the write is tried without that privilege.
  ASSERT_TRUE(WithoutFilePrivileges(
      [&] { EXPECT_THROW(ini.WriteString(u"S", u"k", u"2"), EInOutError); }));
  EXPECT_EQ(ReadBytes(fileName), "[S]\nk=1\n");
}

// A folder stands for any file that cannot be read (root reads files of any mode).
TEST_F(IniFileTest, AFileThatCannotBeReadIsNeitherWrittenNorReportedAsAWriteFailure) {
  const String folder = dir.File(u"folder.ini");
  ASSERT_EQ(::mkdir(ToUtf8(folder).c_str(), 0700), 0);
  IniFile ini(folder);
  try {
    ini.WriteString(u"S", u"k", u"2");
    ADD_FAILURE() << "an unreadable file was written";
  } catch (const EInOutError& e) {
    // The cause has to be reported as a failed read: writing without knowing the old content would
    // throw that content away.
    EXPECT_TRUE(e.Message().starts_with(u"Unable to read")) << e.what();
  }
  struct stat st;
  ASSERT_EQ(::stat(ToUtf8(folder).c_str(), &st), 0);
  // The folder must still be there, not swapped for a new file under its name.
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(IniFileTest, ALineBreakCannotAddLinesToTheFile) {
  IniFile ini(Ini("[S]\nk=1\n"));
  // Written as it stands, this value would end the line and start a section [Other] with a key of
  // its own.
  EXPECT_THROW(ini.WriteString(u"S", u"k", u"2\n[Other]\nkey=x"), EInOutError);
  // A "=" inside a key name would blur where the key ends and the value begins, so it is refused
  // as well.
  EXPECT_THROW(ini.WriteString(u"S", u"a=b", u"2"), EInOutError);
  EXPECT_EQ(ReadBytes(fileName), "[S]\nk=1\n");
  // The rejected writes must leave the object's own view unchanged too, not just the file.
  EXPECT_EQ(ini.ReadString(u"S", u"k", u""), u"1");
}

}  // namespace
}  // namespace brennic
