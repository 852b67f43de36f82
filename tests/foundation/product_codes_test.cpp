#include "foundation/product_codes.h"

#include <gtest/gtest.h>

#include "support/scoped_country.h"

namespace brennic {
namespace {

TEST(ProductCodes, Barcodes) {
  struct Case {
    const char16_t* text;
    bool barcode;
    bool ean;
  } cases[] = {
      {u"4006381333931", true, true},
      {u"4006381333932", false, false},
      {u"400638133393", false, false},  // zero-padded: 0400638133393
      {u"0400638133393", false, false},
      {u"036000291452", true, true},     // UPC-A read as 0036000291452
      {u"4006381 333931", false, true},  // a blank is no digit; the check ignores it
      {u"2012345000019", true, false},   // price code, check digit not tested
      {u"2712345000010", true, false},   // weight code
      {u"2812345000010", false, false},  // neither kind
      {u"   ", false, false},
      {u"", false, false},
      {u"40063813339311234567890", false, false},  // longer than 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(IsValidBarcode(c.text), c.barcode);
    EXPECT_EQ(EAN13CheckDigitValid(c.text), c.ean);
  }
}

TEST(ProductCodes, InStoreCodesCarryItemAndValue) {
  test_support::ScopedCountry iceland(u"IS");
  EXPECT_TRUE(IsPriceBarcode(u"2012345012340"));
  EXPECT_FALSE(IsWeightBarcode(u"2012345012340"));
  EXPECT_TRUE(IsWeightBarcode(u"2312345012340"));
  EXPECT_FALSE(IsPriceBarcode(u"201234501234"));
  EXPECT_EQ(BarcodeItemPart(u"2012345012340"), u"2012345000000");
  EXPECT_EQ(BarcodeItemPart(u"4006381333931"), u"4006381333931");
  EXPECT_EQ(BarcodePriceValue(u"2012345012340"), 1234);
  EXPECT_EQ(BarcodeWeightValue(u"2012345012340"), 0);
  EXPECT_EQ(BarcodeWeightValue(u"2712345009870"), 987);
  EXPECT_EQ(BarcodePriceValue(u"20123450x2340"), 0);
  EXPECT_TRUE(IsThirteenDigits("4006381333931"));
  EXPECT_FALSE(IsThirteenDigits("400638133393a"));
}

TEST(ProductCodes, Isbn) {
  EXPECT_TRUE(IsValidISBN10(u"0306406152"));
  EXPECT_FALSE(IsValidISBN10(u"0306406153"));
  EXPECT_TRUE(IsValidISBN10(u"080442957x"));  // check character X, any case
  EXPECT_FALSE(IsValidISBN10(u"03064061"));
  EXPECT_EQ(Isbn10CheckChar(u"080442957"), u'X');
  EXPECT_TRUE(IsValidISBN13(u"9780306406157"));
  EXPECT_FALSE(IsValidISBN13(u"9780306406158"));
  EXPECT_FALSE(IsValidISBN13(u"978030640615"));
  EXPECT_EQ(Ean13CheckChar(u"978030640615"), u'7');
}

TEST(ProductCodes, ContainerNumbers) {
  struct Case {
    const char16_t* text;
    bool valid;
    const char16_t* check;
    const char16_t* message;
  } cases[] = {
      {u"CSQU3054383", true, u"3", u""},
      {u"CSQU3054384", false, u"3",
       u"Gámanúmer stenst ekki vartöluprófun, vartalan ætti að vera 3"},
      {u"csQU3054383", false, u"",
       u"Gámanúmer er ekki á réttu formi, fyrstu 4 stafirnir eiga að vera bókstafir"},
      {u"CSQU305438", false, u"", u"Gámanúmer er ekki af réttri lengd(11)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    String check = u"?";
    String message = u"?";
    EXPECT_EQ(IsValidContainerNumber(c.text, check, message), c.valid);
    EXPECT_EQ(check, c.check);
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
}  // namespace brennic
