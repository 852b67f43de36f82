#include "foundation/zip_memo_list.h"

#include <gtest/gtest.h>

#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

TEST(ZipString, WritesMethodCrcAndRawDeflateAndReadsItBack) {
  test::TempDir dir;
  TvqZipMaster zip(dir.Path());
  const AnsiStr zipped = zip.ZipString("abc");
  // Method 8, CRC-32 0x352441C2 low byte first, then raw deflate level 9 as zlib writes it.
  EXPECT_EQ(zipped, AnsiStr("\x08\x00\xC2\x41\x24\x35\x4B\x4C\x4A\x06\x00", 11));
  EXPECT_EQ(zip.UnzipString(zipped), "abc");
  EXPECT_EQ(zip.ZipString(""), "");
  EXPECT_EQ(zip.UnzipString(""), "");
  EXPECT_FALSE(zip.ZipLoaded()) << "released after every use";
  // Stored data (method 0) is read as well.
  EXPECT_EQ(zip.UnzipString(AnsiStr("\x00\x00\xC2\x41\x24\x35"
                                    "abc",
                                    9)),
            "abc");
}

TEST(ZipString, AnythingButAWholeStreamWithItsCrcIsInvalid) {
  test::TempDir dir;
  TvqZipMaster zip(dir.Path());
  const AnsiStr good = zip.ZipString("Gagnabreyting");
  AnsiStr badCrc = good;
  badCrc[3] ^= 1;
  AnsiStr badMethod = good;
  badMethod[0] = 9;
  const AnsiStr invalid[] = {
      badCrc,
      badMethod,
      good.substr(0, good.size() - 2),  // truncated deflate data
      good + "x",                       // bytes after the end of the stream
      AnsiStr("\x08\x00\x00\x00", 4),   // shorter than the header
      AnsiStr("\x08\x00\x00\x00\x00\x00\xFF\xFF", 8),
  };
  for (const AnsiStr& data : invalid) {
    EXPECT_EQ(test::RaisedMessage([&] { zip.UnzipString(data); }), u"Zip data invalid");
  }
}

TEST(ZipMemoList, CutsTextIntoChunksAndJoinsThemBack) {
  struct Case {
    size_t length;
    std::vector<size_t> chunks;
  };
  const Case cases[] = {{4500, {2000, 2000, 500}}, {2000, {2000}}, {1, {1}}, {0, {}}};
  for (const Case& c : cases) {
    String text;
    for (size_t i = 0; i < c.length; ++i) text += static_cast<char16_t>(u'a' + i % 26);
    TZipMemoList list;
    list.Add(u"left over", 3);
    list.Add(text, 2000);
    ASSERT_EQ(list.Count(), static_cast<int>(c.chunks.size())) << c.length;
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.GetItems(i).size(), c.chunks[i]);
    EXPECT_EQ(list.AsString(), text);
  }
  TZipMemoList list;
  EXPECT_THROW(list.Add(u"x", 0), Exception);
}

TEST(ZipMemoList, EveryByteValueSurvivesCompressedChunks) {
  // Bytes that compress badly, so that the stream spans several chunks and holds every value.
  AnsiStr bytes;
  uint32_t state = 12345;
  for (int i = 0; i < 6000; ++i) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>(i < 256 ? i : state >> 24);
  }
  TZipMemoList list;
  list.AddAndZip(FromAnsi(bytes));
  ASSERT_GE(list.Count(), 3);
  EXPECT_EQ(list.GetItems(0).size(), 2000u);
  // Stored chunks go through cp1252 and back, then are joined and expanded.
  AnsiStr stored;
  for (int i = 0; i < list.Count(); ++i) stored += ToAnsi(list.GetItems(i));
  EXPECT_EQ(FromAnsi(stored), list.AsString()) << "a character without its byte";
  test::TempDir dir;
  TvqZipMaster zip(dir.Path());
  EXPECT_EQ(zip.UnzipString(stored), bytes);
}

}  // namespace
}  // namespace brennic
