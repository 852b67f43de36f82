#include "foundation/business_rules.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(BusinessRules, TableSides) {
  struct Case {
    int32_t id;
    bool customer;
    bool vendor;
  } cases[] = {
      {8448, true, false},  {8960, true, false}, {9001, true, false}, {9002, false, false},
      {8959, false, false}, {8704, false, true}, {9472, false, true}, {9498, false, true},
      {9499, false, false}, {0, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCustomerTableId(c.id), c.customer) << c.id;
    EXPECT_EQ(IsVendorTableId(c.id), c.vendor) << c.id;
  }
}

TEST(BusinessRules, QualityNotes) {
  constexpr int32_t kSales = 8960, kPurchase = 9472, kGeneral = 256;
  struct Case {
    int32_t type;
    int32_t table;
    const char16_t* text;
  } cases[] = {
      {1, kSales, u"Goods to be inspected prior to despatch"},
      {1, kPurchase, u"Inspection required (QA2 /QA3)"},
      {1, kGeneral, u""},
      {3, kPurchase, u"Quality documentation to be approved prior to bulk delivery receipt"},
      {6, kSales, u"Specific packaging required"},
      {6, kPurchase, u""},
      {7, kGeneral, u"Miscellaneous"},
      {8, kPurchase, u"Quality"},
      {0, kSales, u""},
      {9, kSales, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PurchaseQualityNoteText(c.type, c.table), c.text) << c.type << " " << c.table;
  }
}

TEST(BusinessRules, PriceOriginsAndFieldTypes) {
  for (int32_t code = 0; code <= 20; ++code) {
    EXPECT_EQ(PriceOriginSkipsDiscount(code), code == 5 || (code >= 11 && code <= 13)) << code;
    EXPECT_EQ(PriceOriginSkipsDiscountBySetting(code), code == 6 || (code >= 14 && code <= 16))
        << code;
  }
  const int32_t zstrings[] = {1018, 1025, 1030, 1033, 1037, 1039, 1041, 1043, 1045, 1047, 1051};
  const int32_t others[] = {1000, 1017, 1020, 1024, 1029, 1034, 1040, 1042, 1046, 1052};
  for (int32_t code : zstrings) EXPECT_TRUE(IsZStringFieldType(code)) << code;
  for (int32_t code : others) EXPECT_FALSE(IsZStringFieldType(code)) << code;
  EXPECT_TRUE(IsCollatedTextFieldType(1020));
  EXPECT_TRUE(IsCollatedTextFieldType(1024));
  EXPECT_TRUE(IsCollatedTextFieldType(1041));
  EXPECT_FALSE(IsCollatedTextFieldType(1000));
}

TEST(BusinessRules, SplitAmountAtCeiling) {
  TAmountSplit below{1, 2, 3, 4, 5, 6, 7};
  SplitAmountAtCeiling(10, 20, 150, 50, 25, 8, 4, below);  // ceiling 200 covers the amount
  EXPECT_DOUBLE_EQ(below.ceiling, 150);
  EXPECT_DOUBLE_EQ(below.first, 150);
  EXPECT_DOUBLE_EQ(below.second, 0);
  EXPECT_DOUBLE_EQ(below.partOut, 50);
  EXPECT_DOUBLE_EQ(below.secondPart, 0);
  EXPECT_DOUBLE_EQ(below.y1, 10);
  EXPECT_DOUBLE_EQ(below.y2, 5);

  TAmountSplit above;
  SplitAmountAtCeiling(10, 10, 225, 45, 25, 8, 4, above);  // ceiling 100, k = 1.25
  EXPECT_DOUBLE_EQ(above.ceiling, 100);
  EXPECT_DOUBLE_EQ(above.second, 25);  // (225 - 100) - 125 / 1.25
  EXPECT_DOUBLE_EQ(above.first, 200);
  EXPECT_DOUBLE_EQ(above.y1, 8 * 1.8);    // s = (225 - 180) / 25
  EXPECT_DOUBLE_EQ(above.secondPart, 5);  // v = 45 / 225
  EXPECT_DOUBLE_EQ(above.partOut, 40);
  EXPECT_DOUBLE_EQ(above.y2, 8 * 1.8 * 0.2);

  // A credit mirrors its sale on both sides of the ceiling.
  TAmountSplit creditBelow;
  SplitAmountAtCeiling(10, 20, -150, -50, 25, 8, 4, creditBelow);
  EXPECT_DOUBLE_EQ(creditBelow.ceiling, -150);
  EXPECT_DOUBLE_EQ(creditBelow.first, -150);
  EXPECT_DOUBLE_EQ(creditBelow.second, 0);
  EXPECT_DOUBLE_EQ(creditBelow.partOut, -50);
  TAmountSplit creditAbove;
  SplitAmountAtCeiling(10, 10, -225, -45, 25, 8, 4, creditAbove);
  EXPECT_DOUBLE_EQ(creditAbove.ceiling, -100);
  EXPECT_DOUBLE_EQ(creditAbove.second, -25);
  EXPECT_DOUBLE_EQ(creditAbove.first, -200);
  EXPECT_DOUBLE_EQ(creditAbove.y1, 8 * 1.8);
  EXPECT_DOUBLE_EQ(creditAbove.partOut, -40);

  TAmountSplit untouched{1, 2, 3, 4, 5, 6, 7};
  SplitAmountAtCeiling(0, 10, 225, 45, 25, 8, 4, untouched);
  EXPECT_EQ(untouched.ceiling, 0);
  EXPECT_EQ(untouched.first, 2);
  EXPECT_EQ(untouched.y2, 7);
}

TEST(BusinessRules, SplitExemptTaxAmount) {
  // Exempt 100 covers the amount with VAT 80: no VAT, the discounts take VAT on.
  double discount = 10, curDiscount = 1;
  TExemptTaxSplit whole;
  ASSERT_TRUE(SplitExemptTaxAmount(50, 2, 25, 80, 8, discount, curDiscount, whole));
  EXPECT_DOUBLE_EQ(whole.netAmount, 80);
  EXPECT_DOUBLE_EQ(whole.tax, 0);
  EXPECT_DOUBLE_EQ(whole.curTaxAmount, 0);
  EXPECT_DOUBLE_EQ(whole.netCurAmount, 8);
  EXPECT_DOUBLE_EQ(whole.exemptTotal, 80);
  EXPECT_DOUBLE_EQ(discount, 12.5);
  EXPECT_DOUBLE_EQ(curDiscount, 1.25);

  // Exempt 100 of 225 at 25 %: VAT on 125 only.
  discount = 10;
  curDiscount = 1;
  TExemptTaxSplit part;
  ASSERT_TRUE(SplitExemptTaxAmount(50, 2, 25, 225, 22.5, discount, curDiscount, part));
  EXPECT_DOUBLE_EQ(part.tax, 25);  // 125 - 125 / 1.25
  EXPECT_DOUBLE_EQ(part.netAmount, 200);
  EXPECT_DOUBLE_EQ(discount, 10 * 45.0 / 25);  // (225 - 180) / 25
  EXPECT_DOUBLE_EQ(part.curTaxAmount, 2.5);    // v = 22.5 / 225
  EXPECT_DOUBLE_EQ(part.netCurAmount, 20);
  EXPECT_DOUBLE_EQ(curDiscount, discount * 0.1);
  EXPECT_DOUBLE_EQ(part.exemptTotal, 100);

  // A credit line mirrors the sale: VAT on -125 of -225.
  TExemptTaxSplit credit;
  ASSERT_TRUE(SplitExemptTaxAmount(50, 2, 25, -225, -225, discount, curDiscount, credit));
  EXPECT_DOUBLE_EQ(credit.tax, -25);
  EXPECT_DOUBLE_EQ(credit.netAmount, -200);
  EXPECT_DOUBLE_EQ(credit.exemptTotal, -100);
  TExemptTaxSplit wholeCredit;
  ASSERT_TRUE(SplitExemptTaxAmount(50, 2, 25, -80, -80, discount, curDiscount, wholeCredit));
  EXPECT_DOUBLE_EQ(wholeCredit.tax, 0);
  EXPECT_DOUBLE_EQ(wholeCredit.exemptTotal, -80);

  TExemptTaxSplit untouched{1, 2, 3, 4, 5};
  discount = 10;
  EXPECT_FALSE(SplitExemptTaxAmount(50, 2, 0, 225, 225, discount, curDiscount, untouched));
  EXPECT_FALSE(SplitExemptTaxAmount(0.00001, 2, 25, 225, 225, discount, curDiscount, untouched));
  EXPECT_EQ(untouched.tax, 2);
  EXPECT_EQ(discount, 10);
}

// A credit line may carry its minus on the quantity, the amount or both: the exempt total and the
// ceiling follow the amount's sign whatever the quantity's.
TEST(BusinessRules, TheExemptTotalAndTheCeilingFollowTheAmountsSign) {
  struct ExemptCase {
    const char* name;
    double quantity;
    double amount;
    double exemptTotal;
    double tax;
  };
  const ExemptCase exemptCases[] = {
      {"credit, quantity negative", -2, -225, -100, -25},
      {"credit, quantity positive", 2, -225, -100, -25},
      {"credit, quantity negative, exempt as a whole", -2, -80, -80, 0},
      {"sale, quantity negative", -2, 225, 100, 25},
      {"credit, amount at the exempt total", -2, -100, -100, 0},
  };
  for (const ExemptCase& c : exemptCases) {
    SCOPED_TRACE(c.name);
    double discount = 0, curDiscount = 0;
    TExemptTaxSplit split;
    ASSERT_TRUE(SplitExemptTaxAmount(50, c.quantity, 25, c.amount, c.amount, discount,
                                     curDiscount, split));
    EXPECT_DOUBLE_EQ(split.exemptTotal, c.exemptTotal);
    EXPECT_DOUBLE_EQ(split.tax, c.tax);
    EXPECT_DOUBLE_EQ(split.netAmount, c.amount - c.tax);
    EXPECT_DOUBLE_EQ(split.curTaxAmount, c.tax);
  }

  struct CeilingCase {
    const char* name;
    double q;
    double unitValue;
    double amount;
    double ceiling;
    double second;
  };
  const CeilingCase ceilingCases[] = {
      {"credit above the ceiling, q negative", -10, 10, -225, -100, -25},
      {"credit above the ceiling, q positive", 10, 10, -225, -100, -25},
      {"credit under the ceiling, q negative", -10, 20, -150, -150, 0},
      {"sale above the ceiling, q negative", -10, 10, 225, 100, 25},
  };
  for (const CeilingCase& c : ceilingCases) {
    SCOPED_TRACE(c.name);
    TAmountSplit split;
    SplitAmountAtCeiling(c.q, c.unitValue, c.amount, c.amount / 5, 25, 8, 4, split);
    EXPECT_DOUBLE_EQ(split.ceiling, c.ceiling);
    EXPECT_DOUBLE_EQ(split.second, c.second);
    EXPECT_DOUBLE_EQ(split.first, c.amount - c.second);
  }
}

TEST(BusinessRules, FontDescriptionAndJobInvoiceName) {
  EXPECT_EQ(FontDescription(u" Arial ", 0, 10), "Arial; [Regular]; 10");
  EXPECT_EQ(FontDescription(u"Arial", 1, 8), "Arial; [Bold]; 8");
  EXPECT_EQ(FontDescription(u"Arial", 2, 8), "Arial; [Italic]; 8");
  EXPECT_EQ(FontDescription(u"Arial", 3, 12), "Arial; [Bold,Italic]; 12");
  EXPECT_EQ(FontDescription(u"Arial", 4, 12), "Arial; []; 12");
  EXPECT_EQ(JobInvoicePdfName(u"A:1/2", 7), u"Job-A_1_2-Iv-7.PDF");
}

}  // namespace
}  // namespace brennic
