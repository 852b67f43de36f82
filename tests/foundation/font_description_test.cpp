/*
 * Pins the text that describes a font: name, bracketed style list and size, where no style flag
 * gives Regular and Bold comes before Italic when both are set.
 */
#include "foundation/font_description.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(FontDescription, StyleNamesBoldFirst) {
  const struct {
    uint8_t styles;
    int32_t size;
    String expected;
  } cases[] = {
      {0, 10, u"Arial; [Regular]; 10"},
      {kFontStyleBold, 16, u"Arial; [Bold]; 16"},
      {kFontStyleItalic, 8, u"Arial; [Italic]; 8"},
      {kFontStyleBold | kFontStyleItalic, 12, u"Arial; [Bold,Italic]; 12"},
  };
  for (const auto& c : cases) EXPECT_EQ(FontDescription(u"Arial", c.styles, c.size), c.expected);
}

}  // namespace
}  // namespace brennic
