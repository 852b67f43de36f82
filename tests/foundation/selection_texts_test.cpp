/*
 * Checks the selection language: parts split by commas, ranges with two dots, exclusion with !,
 * the wildcards * and ?, and double quotes around literal text. ParseSelection turns a selection
 * into a sorted entry list for one kind of value, and ShortValueInSelection or ValueInSelection
 * then tests values against it. Parsing into a list that is already filled replaces its entries. A
 * null or empty list selects everything.
 */
#include "foundation/selection_texts.h"

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "support/packed_values.h"
#include "support/pinned_clock.h"
#include "support/scoped_country.h"

namespace brennic {
namespace {

using test_support::D;

struct SelectCase {
  const char* selection;
  const char* value;
  bool selected;
};

// Parses afresh for every row, so no entry from an earlier selection can influence a later result.
void ExpectSelections(const SelectCase* begin, const SelectCase* end, int32_t kind,
                      bool rightAlign = false, int width = 0) {
  for (const SelectCase* c = begin; c != end; ++c) {
    TSelectionEntryList list;
    ParseSelection(list, c->selection, kind, rightAlign, width);
    EXPECT_EQ(ShortValueInSelection(c->value, &list), c->selected)
        << "'" << c->selection << "' with '" << c->value << "'";
  }
}

TEST(SelectionTexts, TextSelections) {
  // Letter case is ignored, and exclusions win over the ranges around them; a selection made only
  // of exclusions admits all other values. An empty first part selects everything (\",X\"), but an
  // empty last part does not (\"X,\"). In the last two rows the byte \xDE is above \xD6, yet it
  // lies inside the range, because the order is that of the Icelandic alphabet and not of the byte
  // values.
  const SelectCase cases[] = {
      {"A,C..E", "A", true},     {"A,C..E", "B", false},       {"A,C..E", "C", true},
      {"A,C..E", "D", true},     {"A,C..E", "E", true},        {"A,C..E", "Cz", true},
      {"A,C..E", "F", false},    {"A,C..E", "c", true},        {"ABC", "abc", true},
      {"!B", "A", true},         {"!B", "b", false},           {"!B", "Z", true},
      {"A..Z,!M..N", "L", true}, {"A..Z,!M..N", "Mx", false},  {"A..Z,!M*", "Mz", false},
      {"AB*", "ABC", true},      {"AB*", "AB", true},          {"AB*", "AC", false},
      {"A?C", "ABC", true},      {"A?C", "AC", false},         {"!A?C", "ABC", false},
      {"..M", "A", true},        {"..M", "M", true},           {"..M", "N", false},
      {"M..", "M", true},        {"M..", "\xFE\xF3r", true},   {"M..", "L", false},
      {"", "anything", true},    {",X", "anything", true},     {"X,", "Y", false},
      {" A , B ", "B", true},    {"\xC1..\xD6", "\xDE", true}, {"A..\xD6", "\xDE", true},
  };
  ExpectSelections(std::begin(cases), std::end(cases), kSelectionText);
}

TEST(SelectionTexts, QuotedPartsKeepCommasAndDots) {
  // A quote protects commas and dots only where it opens a value and has a closing partner before
  // a separator. In a\"b,c\" it stands inside the value, so the comma still splits and the first
  // part is a\"b. An unclosed quote is an ordinary character.
  const SelectCase cases[] = {
      {"\"a,b\"", "a,b", true},     {"\"a,b\"", "a", false},    {"\"a,b\"", "b", false},
      {"\"1..5\"", "1..5", true},   {"\"1..5\"", "3", false},   {"x,\"a,b\"", "a,b", true},
      {"a..\"m,n\"", "m,m", true},  {"a\"b,c\"", "a\"b", true}, {"\"a,b", "\"a", true},
      {"\"a\"b\",c", "a\"b", true},
  };
  ExpectSelections(std::begin(cases), std::end(cases), kSelectionText);
}

TEST(SelectionTexts, RightAlignedCodesCompareAsStored) {
  // With width 4 the bounds become \"   1\" and \"  20\", so text order agrees with numeric order.
  const SelectCase aligned[] = {
      {"1..20", "   3", true}, {"1..20", "  15", true}, {"1..20", "  21", false},
      {"!7", "   7", false},   {"!7", "   8", true},
  };
  ExpectSelections(std::begin(aligned), std::end(aligned), kSelectionText, true, 4);
  // Without alignment \"3\" sorts after \"20\", since the first characters decide, and falls
  // outside the range.
  const SelectCase unaligned[] = {{"1..20", "3", false}};
  ExpectSelections(std::begin(unaligned), std::end(unaligned), kSelectionText);
}

TEST(SelectionTexts, IntegerSelections) {
  // An open end reaches to the limit of a 32-bit integer, the limit itself included.
  const SelectCase cases[] = {
      {"1000..1999,!1500", "1000", true},
      {"1000..1999,!1500", "1500", false},
      {"1000..1999,!1500", "1999", true},
      {"1000..1999,!1500", "2000", false},
      {"!5", "5", false},
      {"!5", "4", true},
      {"..10", "-2147483648", true},
      {"10..", "2147483647", true},
      {"1,3", "2", false},
      {"", "7", true},
  };
  ExpectSelections(std::begin(cases), std::end(cases), kSelectionInteger);

  TSelectionEntryList list;
  EXPECT_THROW(ParseSelection(list, "1..x", kSelectionInteger, false, 0), EConvertError);
  ParseSelection(list, "1..5", kSelectionInteger, false, 0);
  // The tested value is converted as well, so a bad one raises even though the selection is valid.
  EXPECT_THROW(ShortValueInSelection("y", &list), EConvertError);
}

TEST(SelectionTexts, DateSelections) {
  test_support::ScopedCountry iceland(u"IS");
  test_support::PinnedClock clock{test_support::At(2024, 12, 5), 0, "UTC0"};
  TSelectionEntryList list;
  // Dates contain single dots, so only a double dot may separate the two ends of a range.
  ParseSelection(list, "01.03.2024..31.03.2024,!15.03.2024", kSelectionDate, false, 0);
  EXPECT_TRUE(ValueInSelection(D(2024, 3, 1), &list));
  EXPECT_FALSE(ValueInSelection(D(2024, 3, 15), &list));
  EXPECT_FALSE(ValueInSelection(D(2024, 4, 1), &list));
  ParseSelection(list, "..01.01.2000", kSelectionDateAlt, false, 0);
  EXPECT_TRUE(ValueInSelection(D(1999, 12, 31), &list));
  EXPECT_FALSE(ValueInSelection(D(2000, 1, 2), &list));

  // Any other kind is read as dates that never match.
  ParseSelection(list, "01.03.2024", 1001, false, 0);
  EXPECT_FALSE(ValueInSelection(D(2024, 3, 1), &list));
  // Excluding something that never matches excludes nothing, so every date is selected.
  ParseSelection(list, "!01.03.2024", 1001, false, 0);
  EXPECT_TRUE(ValueInSelection(D(2024, 3, 1), &list));
}

TEST(SelectionTexts, EntriesAreSortedPlainFirst) {
  TSelectionEntryList list;
  // Entries are ordered by their lower end with the exclusions last, whatever order they were
  // written in: !B comes first in the text but ends up as entry 3.
  ParseSelection(list, "!B,\xDE,C..D,A*", kSelectionText, false, 0);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].From, "A");
  EXPECT_TRUE(list[0].Wildcard);
  // A trailing * is held as a range whose upper end is the prefix followed by twenty bytes of the
  // highest value.
  EXPECT_EQ(list[0].To, "A" + AnsiStr(20, '\xFF'));
  EXPECT_EQ(list[1].From, "C");
  EXPECT_EQ(list[1].To, "D");
  EXPECT_EQ(list[2].From, "\xDE");
  EXPECT_TRUE(list[3].Negated);
  EXPECT_EQ(list[3].From, "B");
  EXPECT_EQ(list[3].To, "B");

  // The open lower end becomes INT32_MIN, which moves ..3 ahead of 5.. in the list.
  ParseSelection(list, "5..,..3", kSelectionInteger, false, 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Low, INT32_MIN);
  EXPECT_EQ(list[0].High, 3);
  EXPECT_EQ(list[1].Low, 5);
  EXPECT_EQ(list[1].High, INT32_MAX);
}

TEST(SelectionTexts, ClearAndFree) {
  auto list = std::make_unique<TSelectionEntryList>();
  ParseSelection(*list, "A", kSelectionText, false, 0);
  EXPECT_FALSE(ShortValueInSelection("B", list.get()));
  // Clearing empties the list but keeps the object, while freeing also resets the pointer. Both
  // accept a pointer that is already null.
  ClearSelection(list);
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->empty());
  EXPECT_TRUE(ShortValueInSelection("B", list.get()));
  FreeSelection(list);
  EXPECT_FALSE(list);
  FreeSelection(list);
  ClearSelection(list);
  EXPECT_TRUE(ShortValueInSelection("B", nullptr));
}

}  // namespace
}  // namespace brennic
