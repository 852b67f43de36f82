#include "foundation/password_unscrambler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// The scrambling side, written out from its definition, so that the test can make stored data.
AnsiStr Scramble(const AnsiStr& plain, uint16_t key, uint16_t multiplier, uint16_t addend) {
  AnsiStr out(plain.size(), '\0');
  uint16_t state = key;
  for (size_t i = 0; i < plain.size(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(plain[i]) ^ (state >> 8);
    out[i] = static_cast<char>(byte);
    state = static_cast<uint16_t>((byte + state) * multiplier + addend);
  }
  return out;
}

String WriteSettings(const test::TempDir& dir, const std::string& body, mode_t mode) {
  const String file = dir.File(u"secrets.ini");
  WriteFileBytes(NativePath(file), body);
  chmod(NativePath(file).c_str(), mode);
  return file;
}

TEST(PasswordUnscrambler, RestoresWhatTheScramblerWrote) {
  SetUnscrambleSettings(40503, 12345, 4242);
  const AnsiStr plain = "Lykilor\xF0 1!";
  const AnsiStr stored = Scramble(plain, 4242, 40503, 12345);
  ASSERT_NE(stored, plain);
  AnsiStr output;
  UnscrambleShort(stored, UnscrambleKeySetting(), output);
  EXPECT_EQ(output, plain);
  UnscrambleShort(stored, 4243, output);
  EXPECT_NE(output, plain);
  UnscrambleShort("", 1, output);
  EXPECT_EQ(output, "");
}

TEST(PasswordUnscrambler, SettingsComeFromAnOwnerOnlyFile) {
  test::TempDir dir;
  const String file = WriteSettings(
      dir, "[Secrets]\nUnscrambleMultiplier=3\nUnscrambleAddend=5\nUnscrambleKey=258\n", 0600);
  LoadUnscrambleSettings(file);
  EXPECT_EQ(UnscrambleKeySetting(), 258);
  AnsiStr output;
  UnscrambleShort(Scramble("abc", 258, 3, 5), 258, output);
  EXPECT_EQ(output, "abc");

  const struct {
    std::string body;
    mode_t mode;
    const char* hint;
  } bad[] = {
      {"[Secrets]\nUnscrambleMultiplier=3\nUnscrambleAddend=5\nUnscrambleKey=258\n", 0644,
       "may be read by others"},
      {"[Secrets]\nUnscrambleMultiplier=3\nUnscrambleKey=258\n", 0600, "UnscrambleAddend"},
      {"[Secrets]\nUnscrambleMultiplier=70000\nUnscrambleAddend=5\nUnscrambleKey=1\n", 0600,
       "UnscrambleMultiplier"},
  };
  for (const auto& c : bad) {
    test::TempDir other;
    const String badFile = WriteSettings(other, c.body, c.mode);
    try {
      LoadUnscrambleSettings(badFile);
      ADD_FAILURE() << c.hint;
    } catch (const Exception& e) {
      EXPECT_NE(ToUtf8(e.Message()).find(c.hint), std::string::npos) << ToUtf8(e.Message());
      EXPECT_EQ(ToUtf8(e.Message()).find("70000"), std::string::npos);  // no value in the text
    }
  }
  EXPECT_THROW(ReadInstallationSecret(dir.File(u"missing.ini"), u"UnscrambleKey"), Exception);
}

}  // namespace
}  // namespace brennic
