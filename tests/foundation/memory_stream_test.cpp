/*
 * Checks the helpers that put text into a memory stream and read it back, either as UTF-16 units
 * or as raw 8-bit text.
 */
#include "foundation/memory_stream.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(MemoryStream, TextRoundTripsTwoBytesPerUnitLowFirst) {
  auto stream = TextToMemoryStream(u"Þór€x");
  // Five units of two bytes make 10; the € is unit 3, so its bytes start at index 6.
  EXPECT_EQ(stream->Size(), 10);
  EXPECT_EQ(stream->Position(), 0);
  EXPECT_EQ(stream->Bytes()[0], 0xDE);  // Þ U+00DE
  EXPECT_EQ(stream->Bytes()[1], 0x00);
  EXPECT_EQ(stream->Bytes()[6], 0xAC);  // € U+20AC
  EXPECT_EQ(stream->Bytes()[7], 0x20);
  EXPECT_EQ(MemoryStreamToText(*stream), u"Þór€x");
}

TEST(MemoryStream, AnsiWriteKeepsTheTail) {
  auto stream = AnsiTextToMemoryStream("0123456789");
  EXPECT_EQ(stream->Size(), 10);
  stream->SetPosition(7);
  // The write starts at the beginning although the position was 7, replaces three bytes and leaves
  // the position at 0.
  WriteAnsiTextToStream("abc", *stream);
  EXPECT_EQ(stream->Size(), 10);
  EXPECT_EQ(stream->Position(), 0);
  EXPECT_EQ(MemoryStreamToAnsiText(*stream), "abc3456789");

  TMemoryStream empty;
  WriteAnsiTextToStream("\xFE\x81", empty);
  EXPECT_EQ(MemoryStreamToAnsiText(empty), "\xFE\x81");
}

TEST(MemoryStream, ReadStopsAtTheEnd) {
  auto stream = AnsiTextToMemoryStream("abc");
  char buffer[8] = {};
  stream->SetPosition(1);
  EXPECT_EQ(stream->Read(buffer, 8), 2);
  EXPECT_EQ(std::string(buffer, 2), "bc");
  EXPECT_EQ(stream->Read(buffer, 8), 0);
}

}  // namespace
}  // namespace brennic
