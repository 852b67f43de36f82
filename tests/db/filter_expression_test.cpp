// Filter expressions: the tree a filter text parses to, its syntax errors, and its evaluation
// against the fields of a record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/filter/filter_expression.h"
#include "foundation/packed_dates.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

using ::testing::StartsWith;

// A record of holder fields: Name (text), Amount (float), Day (packed date), Paid (Boolean).
class FilterRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    // The filter texts depend on these settings: 150,5 has a decimal comma and 01.02.2024 is day,
    // month, year with dots.
    FormatSettings.ShortDateFormat = u"dd.mm.yyyy";
    FormatSettings.DateSeparator = u'.';
    FormatSettings.DecimalSeparator = u',';
    name = Add(u"Name", 1018, 21);
    amount = Add(u"Amount", 1011, 8);
    day = Add(u"Day", 1022, 4);
    paid = Add(u"Paid", 1023, 1);
  }

  // The returned pointer is the object the list holds, so a value set through it is what a linked
  // filter reads at its next evaluation.
  TvqField* Add(const String& fieldName, int32_t code, int32_t size) {
    auto* field = new TvqField;
    field->SetFieldName(fieldName);
    field->SetInternalDataType(code);
    field->MakeHolder(ifkBuffer, size);
    fields.Add(field);
    return field;
  }

  // Parsing needs no fields; SetDataset then ties the names in the tree to them. A field has to be
  // in the list before this call, as Limit is in the test of calculated fields. A blank text gives
  // null, which is passed on.
  std::unique_ptr<TExpressionDataset> Filter(const String& text) {
    std::unique_ptr<TExpressionDataset> filter = ParseTableFilter(text);
    if (filter) filter->SetDataset(fields, false);
    return filter;
  }

  test_support::FormatSettingsGuard guard;
  TvqFieldList fields;
  TvqField* name = nullptr;
  TvqField* amount = nullptr;
  TvqField* day = nullptr;
  TvqField* paid = nullptr;
};

// The tree has three tokens: the root, the group for the parentheses as its left child, and the
// comparison as the left child of the group. The group has no operator of its own, so its Compare
// is empty.
TEST_F(FilterRecord, ParenthesisedComparisonParsesToGroupAndComparison) {
  auto filter = Filter(u"(Amount > 100)");
  ASSERT_TRUE(filter);
  const TToken* group = filter->Root()->LeftChild();
  ASSERT_TRUE(group);
  EXPECT_EQ(filter->Root()->RightChild(), nullptr);
  EXPECT_EQ(group->Compare, u"");
  const TToken* comparison = group->LeftChild();
  ASSERT_TRUE(comparison);
  EXPECT_EQ(comparison->Parent, group);
  EXPECT_EQ(comparison->V1.AsString(), u"Amount");
  EXPECT_EQ(comparison->Compare, u">");
  EXPECT_EQ(comparison->V2.AsString(), u"100");
  EXPECT_EQ(comparison->V1Field, amount);
  // 100 is no field name, so this side stays unlinked and is compared as a value.
  EXPECT_EQ(comparison->V2Field, nullptr);
  EXPECT_EQ(filter->Tokens().size(), 3u);

  // The filter is parsed once and evaluated twice, which shows that IsTrue reads the record
  // afresh.
  amount->SetAsFloat(150);
  EXPECT_TRUE(filter->IsTrue());
  amount->SetAsFloat(100);
  EXPECT_FALSE(filter->IsTrue());
}

// Catches only the parser's error. Any other exception passes through and fails the test instead
// of being taken for a syntax error.
String ParseError(const String& text) {
  try {
    ParseTableFilter(text);
  } catch (const EvqParserError& error) {
    return error.Message();
  }
  return u"no error";
}

// The index counts characters from 1 and points at the start of the token that did not fit. In "(A
// = 1) XOR (B = 2)" the closing parenthesis is character 7 and XOR begins at 9. When the text ends
// too early, the index is one past its end: "(A = 1" has six characters and reports 7.
TEST(FilterSyntax, ErrorsNameWhatWasExpectedAndWhere) {
  EXPECT_EQ(ParseError(u"Amount > 100"),
            u"Expected \"(\" index 1. \" \"\n\"Amount > 100\"");
  struct Case {
    const char16_t* text;
    const char* message;
  } cases[] = {
      {u"(A = 1) XOR (B = 2)", "Expected AND/OR index 9."},
      {u"(A = 1) AND B = 2", "Expected \"(\" index 13."},
      {u"(A = 1", "Expected \")\" index 7."},
      {u"((A = 1)(B = 2))", "Expected \")\" index 9."},
      {u"(A = )", "Expected Number,Name,String,Date index 6."},
      {u"(A ! 1)", "Expected Compare index 4."},
      {u"(A NOT = 1)", "no error"},
      {u"(A NOT IN 1)", "Expected Compare index 8."},
      {u"(Name = '\u20AC')", "Expected Number,Name,String,Date index 9."},
      {u"()", "Expected \"(\" index 2."},
      {u"{never closed", "Expected \"(\" index 1."},
      // After the first group anything but an identifier ends the filter.
      {u"(A = 1) 5", "no error"},
      {u"(A = 1) AND (B = 2) OR (C = 3)", "no error"},
  };
  for (const Case& c : cases) {
    // Only the beginning is compared, as the message goes on with the token found and the filter
    // text, which the full comparison above covers once.
    EXPECT_THAT(ToUtf8(ParseError(c.text)), StartsWith(c.message)) << ToUtf8(c.text);
  }
}

// The two results differ for the caller: a blank text gives null, which must be tested before use,
// while a comment alone gives a filter whose root has no child and lets every record through.
TEST(FilterSyntax, BlankTextGivesNoFilterAndACommentOnlyFilterIsAlwaysTrue) {
  EXPECT_EQ(ParseTableFilter(u""), nullptr);
  EXPECT_EQ(ParseTableFilter(u" \t "), nullptr);
  for (const char16_t* text : {u"{no filter yet}", u"(* none *)"}) {
    auto filter = ParseFilterExpression(text, std::make_unique<TExpression>());
    ASSERT_TRUE(filter) << ToUtf8(text);
    EXPECT_EQ(filter->Root()->LeftChild(), nullptr);
    EXPECT_TRUE(filter->IsTrue());
  }
  auto table = ParseTableFilter(u"{no filter yet}");
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->IsTrue());
}

// All rows run against one record: Jón, 150.5, 1 February 2024 and True. Operators such as >< and
// BETWEEN pass the parser but compare as false, so getting a filter back does not mean that its
// operator has an effect.
TEST_F(FilterRecord, ComparisonsAgainstTheRecord) {
  name->SetAsString(u"Jón");
  amount->SetAsFloat(150.5);
  day->SetAsDate(PackDateRec(2024, 2, 1));
  paid->SetAsBoolean(true);
  struct Case {
    const char16_t* filter;
    bool expected;
  } cases[] = {
      {u"(Name = 'jón')", true},  // Icelandic order, case ignored
      {u"(Name <> 'Jóna')", true},
      {u"(Name < 'Jóna')", true},
      {u"(Amount >= 150,5)", true},
      {u"(Amount <= 150)", false},
      {u"(100 < Amount)", true},
      {u"(Day >= 01.02.2024)", true},
      {u"(Day > 01.02.2024)", false},
      {u"(Paid = True)", true},
      // A value that cannot be read as the field's type compares as false, whatever the operator.
      {u"(Amount > abc)", false},
      {u"(Amount <> abc)", false},
      {u"(Day = '45.99.2024')", false},
      {u"(Amount >< 100)", false},
      {u"(Amount BETWEEN 100)", false},
      {u"(Amount NOT > 100)", true},  // NOT only negates LIKE
  };
  for (const Case& c : cases) {
    auto filter = Filter(c.filter);
    ASSERT_TRUE(filter) << ToUtf8(c.filter);
    EXPECT_EQ(filter->IsTrue(), c.expected) << ToUtf8(c.filter);
  }
}

// The asterisk stands for any run of characters and the question mark for exactly one: 'A?'
// matches ab but not abc, so NOT LIKE turns these into false and true.
TEST_F(FilterRecord, LikeMatchesWildcardsIgnoringCase) {
  struct Case {
    const char16_t* filter;
    const char16_t* value;
    bool expected;
  } cases[] = {
      {u"(Name LIKE 'Jó*')", u"Jón", true},
      {u"(Name like 'Jó*')", u"JÓHANNA", true},
      {u"(Name LIKE 'Jó*')", u"Björn", false},
      {u"(Name NOT LIKE 'A?')", u"ab", false},
      {u"(Name NOT LIKE 'A?')", u"abc", true},
      {u"(Name LIKE 'a(b)*')", u"a(b)c", true},  // brackets in quotes are plain characters
  };
  for (const Case& c : cases) {
    name->SetAsString(c.value);
    EXPECT_EQ(Filter(c.filter)->IsTrue(), c.expected) << ToUtf8(c.filter) << " " << ToUtf8(c.value);
  }
}

// No precedence: a chain groups to the right, so A AND B OR C is A AND (B OR C).
TEST_F(FilterRecord, AndOrChainGroupsToTheRight) {
  auto filter = Filter(u"(Amount > 1) AND (Amount > 2) OR (Amount > 3)");
  const TToken* first = filter->Root()->LeftChild();
  // The operator sits on the group to its left, and the rest of the chain hangs below that group
  // as its right child.
  EXPECT_EQ(first->Op, u"AND");
  EXPECT_EQ(first->RightChild()->Op, u"OR");
  struct Case {
    double amount;
    bool expected;
  } cases[] = {{0, false}, {1.5, false}, {2.5, true}, {10, true}};
  // At 1.5 the first comparison holds but neither of the others does, so the result is false. At
  // 2.5 the second one holds as well and the whole is true.
  for (const Case& c : cases) {
    amount->SetAsFloat(c.amount);
    EXPECT_EQ(filter->IsTrue(), c.expected) << c.amount;
  }
  // (A AND B) OR C would let 10 through with A false; with the right grouping it stays out.
  auto left = Filter(u"(Amount < 0) AND (Amount > 2) OR (Amount > 3)");
  amount->SetAsFloat(10);
  EXPECT_FALSE(left->IsTrue());
}

// A tail inside a group, after a comparison, counts with that comparison.
TEST_F(FilterRecord, TailAfterAComparisonInsideAGroupCounts) {
  // The row with 50 and Jón passes only because of the tail: the amount fails and the name makes
  // up for it. The last row shows that the outer AND still applies, as the first two conditions
  // hold there and Paid does not.
  auto filter = Filter(u"((Amount > 100 OR (Name = 'Jón')) AND (Paid = True))");
  struct Case {
    double amount;
    const char16_t* name;
    bool paidValue;
    bool expected;
  } cases[] = {
      {150, u"Anna", true, true},
      {50, u"Jón", true, true},
      {50, u"Anna", true, false},
      {150, u"Jón", false, false},
  };
  for (const Case& c : cases) {
    amount->SetAsFloat(c.amount);
    name->SetAsString(c.name);
    paid->SetAsBoolean(c.paidValue);
    EXPECT_EQ(filter->IsTrue(), c.expected) << c.amount << " " << ToUtf8(c.name);
  }
}

// Before anything is written, the text, the date and the amount all equal NULL. The same three
// filters turn false once each field has a value.
TEST_F(FilterRecord, NullStandsForTheEmptyValueOfTheFieldsType) {
  auto emptyName = Filter(u"(Name = NULL)");
  auto emptyDay = Filter(u"(Day = NULL)");
  auto zeroAmount = Filter(u"(Amount = NULL)");
  EXPECT_TRUE(emptyName->IsTrue());
  EXPECT_TRUE(emptyDay->IsTrue());
  EXPECT_TRUE(zeroAmount->IsTrue());
  name->SetAsString(u"Jón");
  day->SetAsDate(PackDateRec(2024, 2, 1));
  amount->SetAsFloat(1);
  EXPECT_FALSE(emptyName->IsTrue());
  EXPECT_FALSE(emptyDay->IsTrue());
  EXPECT_FALSE(zeroAmount->IsTrue());
}

TEST_F(FilterRecord, FieldNamesLinkOnEitherSideAndCalculatedFieldsAreReported) {
  amount->SetAsFloat(5);
  TvqField* limit = Add(u"Limit", 1011, 8);
  limit->SetFieldKind(fkCalculated);
  limit->SetAsFloat(10);
  // Names are matched without regard to case, and both sides may be fields, so this compares 5
  // with 10 and later 5 with 2.
  auto filter = Filter(u"(amount < LIMIT)");
  const TToken* comparison = filter->Root()->LeftChild()->LeftChild();
  EXPECT_EQ(comparison->V1Field, amount);
  EXPECT_EQ(comparison->V2Field, limit);
  EXPECT_TRUE(filter->CalcFieldInExpression());
  EXPECT_TRUE(filter->IsTrue());
  limit->SetAsFloat(2);
  EXPECT_FALSE(filter->IsTrue());
  // Limit is still in the field list here, so the report depends on the fields the filter uses,
  // not on those the record has.
  EXPECT_FALSE(Filter(u"(Amount < 10)")->CalcFieldInExpression());
}

TEST(FilterExpression, SetValueFillsNamedOperands) {
  auto filter = ParseFilterExpression(u"(Limit > 5)", std::make_unique<TExpression>());
  filter->SetValue(u"limit", Variant::Integer(7));
  EXPECT_TRUE(filter->IsTrue());
  // The first call replaced the operand Limit by 7, so there is nothing left to match. Had 3 been
  // taken, 3 > 5 would be false.
  filter->SetValue(u"Limit", Variant::Integer(3));  // the operand is no longer the name
  EXPECT_TRUE(filter->IsTrue());
}

TEST(FilterExpression, ATokenTakesTwoChildrenAtMost) {
  TExpression expression;
  expression.NewToken(expression.Root());
  expression.NewToken(expression.Root());
  EXPECT_THROW(expression.NewToken(expression.Root()), Exception);
}

}  // namespace
}  // namespace brennic
