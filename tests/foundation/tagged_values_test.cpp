/*
 * Checks how a tagged value is turned into text and how it is compared with a field. Small
 * builders set the kind and one payload member, while a fake field hands back fixed answers, so
 * each comparison can be steered to one branch. Kinds that a function does not accept must raise
 * an Exception whose message ends in the kind's number.
 */
#include "foundation/tagged_values.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace brennic {
namespace {

TVarRec Make(TVarRecKind kind) {
  TVarRec v;
  v.VType = kind;
  return v;
}

TVarRec Ansi(TVarRecKind kind, const char* text) {
  TVarRec v = Make(kind);
  v.ansiText = text;
  return v;
}

TVarRec Wide(TVarRecKind kind, const char16_t* text) {
  TVarRec v = Make(kind);
  v.wideText = text;
  return v;
}

class FakeField : public TVarRecComparedField {
 public:
  FakeField(int32_t i, double f, String s, bool numeric)
      : fInt(i), fFloat(f), fString(std::move(s)), fNumeric(numeric) {}
  int32_t AsInteger() const override { return fInt; }
  double AsFloat() const override { return fFloat; }
  String AsString() const override { return fString; }
  bool IsNumeric() const override { return fNumeric; }

 private:
  int32_t fInt;
  double fFloat;
  String fString;
  bool fNumeric;
};

TEST(TaggedValues, ToString) {
  // Narrow text is given as single bytes, where 0xFE must become þ and 0xD0 must become Ð, while
  // wide text passes through unchanged.
  const std::pair<TVarRec, const char16_t*> cases[] = {
      {Ansi(vtChar, "\xFE"), u"þ"},
      {Ansi(vtString, "J\xF3n"), u"Jón"},
      {Ansi(vtPChar, "abc"), u"abc"},
      {Ansi(vtAnsiString, "\xD0"), u"Ð"},
      {Wide(vtWideChar, u"ö"), u"ö"},
      {Wide(vtPWideChar, u"xyz"), u"x"},  // only the character pointed to
      {Wide(vtWideString, u"Þór"), u"Þór"},
      {Wide(vtUnicodeString, u"Ás"), u"Ás"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(TVarRecToString(value), text);
  TVarRec variant = Wide(vtVariant, u"v");
  // The kind alone is not enough for a variant: its text counts only while this flag is set.
  variant.variantHoldsString = true;
  EXPECT_EQ(TVarRecToString(variant), u"v");
}

TEST(TaggedValues, KindsWithoutTextRaiseWithTheirNumber) {
  const std::pair<TVarRecKind, const char16_t*> cases[] = {
      {vtInteger, u"Villa í TVarRecToString. 0"},
      {vtExtended, u"Villa í TVarRecToString. 3"},
      {vtVariant, u"Villa í TVarRecToString. 13"},  // a variant holding no string
      {vtInt64, u"Villa í TVarRecToString. 16"},
  };
  for (const auto& [kind, message] : cases) {
    try {
      TVarRecToString(Make(kind));
      // Reached only if the call returned normally, so a kind that stops raising cannot pass
      // unnoticed.
      ADD_FAILURE() << "not raised for kind " << int(kind);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), message);
    }
  }
}

TEST(TaggedValues, CompareWithField) {
  const FakeField text(0, 0, u"ÁSA", false);
  // The integer and text answers are 42 but the float is 12.34, so the outcome shows which of them
  // was consulted.
  const FakeField number(42, 12.34, u"42", true);
  EXPECT_TRUE(IsTVarRecCompareSameAsField(Ansi(vtString, "\xE1sa"), text));  // case ignored
  EXPECT_FALSE(IsTVarRecCompareSameAsField(Wide(vtUnicodeString, u"Asa"), text));
  TVarRec i = Make(vtInteger);
  i.integer = 42;
  EXPECT_TRUE(IsTVarRecCompareSameAsField(i, number));
  TVarRec i64 = Make(vtInt64);
  // The low 32 bits are still 42, so a comparison that narrowed the value to 32 bits would wrongly
  // match.
  i64.integer = 42 + (int64_t{1} << 32);
  EXPECT_FALSE(IsTVarRecCompareSameAsField(i64, number));
  TVarRec e = Make(vtExtended);
  // A difference of 0.00005 still counts as equal, while the 0.0002 of the next value does not.
  e.extended = 12.34005L;
  EXPECT_TRUE(IsTVarRecCompareSameAsField(e, number));
  e.extended = 12.3402L;
  EXPECT_FALSE(IsTVarRecCompareSameAsField(e, number));
  TVarRec currency = Make(vtCurrency);
  // Currency is held in ten-thousandths: 123400 / 10000 = 12.34.
  currency.integer = 123400;
  EXPECT_TRUE(IsTVarRecCompareSameAsField(currency, number));
  TVarRec variant = Wide(vtVariant, u"42");
  variant.variantHoldsString = true;
  EXPECT_FALSE(IsTVarRecCompareSameAsField(variant, number));  // 42 against 12.34
  variant.wideText = u"ÁSA";
  EXPECT_TRUE(IsTVarRecCompareSameAsField(variant, text));

  // vtWideChar is refused here although TVarRecToString accepts it, so the two functions do not
  // share one list of kinds.
  for (TVarRecKind kind : {vtBoolean, vtWideChar, vtPointer, vtClass}) {
    try {
      IsTVarRecCompareSameAsField(Make(kind), text);
      ADD_FAILURE() << "not raised for kind " << int(kind);
    } catch (const Exception& ex) {
      EXPECT_EQ(ex.Message(),
                u"Villa í IsTVarRecCompareSameAsField. " + FromAnsi(std::to_string(int(kind))));
    }
  }
}

}  // namespace
}  // namespace brennic
