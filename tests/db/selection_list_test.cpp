// Selection lists: how a selection text becomes ranges, which values they select, and the
// lowest and highest selected value.
#include <gtest/gtest.h>

#include <limits>

#include "db/selection_list.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"

namespace brennic {
namespace {

using VT = TSelectionValueType;

TEST(SelectionList, TextSelectionsSelectTheirItems) {
  // An item is valid if some range holds it and no exclusion does. With "1000..1999,!1500", 1200
  // passes, 1500 is excluded and 2000 is outside. Where only exclusions are given, everything else
  // is selected, so "!1500" accepts 1499.
  struct Case {
    const char16_t* selection;
    const char16_t* item;
    bool valid;
  } cases[] = {
      {u"1000..1999,!1500", u"1200", true},
      {u"1000..1999,!1500", u"1500", false},
      {u"1000..1999,!1500", u"2000", false},
      {u"30*", u"3055", true},
      {u"30*", u"31", false},
      {u"*", u"anything", true},
      {u"!1500", u"1499", true},
      {u"!1500", u"1500", false},
      {u"!15*", u"1555", false},
      {u"A?C", u"ABC", true},
      {u"A?C", u"axc", true},
      {u"A?C", u"ABCD", false},
      {u"a,,b", u"zzz", true},  // the empty middle element is unbounded
      {u"   ", u"zzz", true},
      {u"b..d", u"C", true},  // case ignored
      {u"þ..ö", u"Æ", true},  // Icelandic alphabet order
      {u"\"a,b\",c", u"a,b", true},
      {u"\"a,b\",c", u"a", false},
      {u"", u"whatever", true},
  };
  for (const Case& c : cases) {
    // A new list for each case, since a list remembers its last settings and may skip the parsing.
    TSelectionList list;
    list.SetSelection(c.selection, VT::vtString, false);
    EXPECT_EQ(list.Valid(String(c.item)), c.valid)
        << ToUtf8(c.selection) << " ? " << ToUtf8(c.item);
  }
}

TEST(SelectionList, RangesAreParsedAndSorted) {
  TSelectionList list;
  // Comes out as 1000..1999, 30*, !1500: blanks around a part are dropped, text order puts "1000"
  // before "30", and the exclusion goes last although it was written first.
  list.SetSelection(u"!1500, 30*,1000..1999", VT::vtString, false);
  ASSERT_EQ(list.SelectionCount(), 3);
  const TSelectionRange& first = list.GetSelectionRange(0);
  EXPECT_EQ(first.StrFrom(), u"1000");
  EXPECT_EQ(first.StrTo(), u"1999");
  const TSelectionRange& prefix = list.GetSelectionRange(1);
  EXPECT_EQ(prefix.StrFrom(), u"30");
  // A prefix becomes a range from "30" to "30" plus the high value, so "3055" lies inside it and
  // "31" does not.
  EXPECT_EQ(prefix.StrTo(), u"30" + TSelectionList::kHighValue);
  EXPECT_TRUE(prefix.LastIsWildchar());
  EXPECT_TRUE(list.GetSelectionRange(2).SkipItem());  // exclusions last
  EXPECT_EQ(list.GetSelectionRange(2).StrFrom(), u"1500");

  list.SetSelection(u"\"a,b\",c", VT::vtString, false);
  ASSERT_EQ(list.SelectionCount(), 2);
  // The quotes are removed and the comma between them stays part of the value, giving two ranges
  // and not three.
  EXPECT_EQ(list.GetSelectionRange(0).StrFrom(), u"a,b");
  EXPECT_EQ(list.GetSelectionRange(1).StrFrom(), u"c");
  list.SetSelection(u"a,b,", VT::vtString, false);
  EXPECT_EQ(list.SelectionCount(), 2);  // a trailing comma adds nothing
}

TEST(SelectionList, FirstLastAndAllValues) {
  // The first value is the lowest start and the last value the highest end, as text even for
  // integers: "b,a..c" gives a and c, "5..9,2" gives 2 and 9. Exclusions do not move these ends,
  // but they make AllValues false, which is how "!5" differs from "*".
  struct Case {
    const char16_t* selection;
    VT type;
    String first;
    String last;
    bool all;
  } cases[] = {
      {u"1000..1999,!1500", VT::vtString, u"1000", u"1999", false},
      {u"b,a..c", VT::vtString, u"a", u"c", false},
      {u"*", VT::vtString, u"", TSelectionList::kHighValue, true},
      {u"!5", VT::vtString, u"", TSelectionList::kHighValue, false},
      {u"..,!5", VT::vtString, u"", TSelectionList::kHighValue, false},
      {u"5..9,2", VT::vtInteger, u"2", u"9", false},
      {u"..", VT::vtInteger, u"-2147483648", u"2147483647", true},
      {u"!5", VT::vtInteger, u"-2147483648", u"2147483647", false},
  };
  for (const Case& c : cases) {
    TSelectionList list;
    list.SetSelection(c.selection, c.type, false);
    EXPECT_EQ(list.FirstValue(), c.first) << ToUtf8(c.selection);
    EXPECT_EQ(list.LastValue(), c.last) << ToUtf8(c.selection);
    EXPECT_EQ(list.AllValues(), c.all) << ToUtf8(c.selection);
  }
  // A list that was never given a selection selects everything.
  EXPECT_TRUE(TSelectionList().AllValues());
}

TEST(SelectionList, IntegerSelectionsHonourOpenEndsAndExclusions) {
  TSelectionList list;
  // An end left open becomes the limit of the 32-bit integer on that side.
  list.SetSelection(u"5..", VT::vtInteger, false);
  EXPECT_EQ(list.GetSelectionRange(0).IntFrom(), 5);
  EXPECT_EQ(list.GetSelectionRange(0).IntTo(), std::numeric_limits<int32_t>::max());
  list.SetSelection(u"..5", VT::vtInteger, false);
  EXPECT_EQ(list.GetSelectionRange(0).IntFrom(), std::numeric_limits<int32_t>::min());

  list.SetSelection(u"1000..1999,!1500", VT::vtInteger, false);
  EXPECT_TRUE(list.Valid(1200));
  EXPECT_FALSE(list.Valid(1500));
  EXPECT_FALSE(list.Valid(2000));
  // The argument's type picks the overload, so the text "1200" is refused although the number 1200
  // was accepted above.
  EXPECT_FALSE(list.Valid(String(u"1200")));  // a number list answers only numbers
  list.SetSelection(u"!5", VT::vtInteger, false);
  EXPECT_FALSE(list.Valid(5));
  EXPECT_TRUE(list.Valid(6));

  TSelectionList letters;
  // A part that is no number raises and is not skipped.
  EXPECT_THROW(letters.SetSelection(u"1..x", VT::vtInteger, false), EConvertError);
  TSelectionList text;
  text.SetSelection(u"1..5", VT::vtString, false);
  EXPECT_FALSE(text.Valid(3));  // a text list answers only texts
}

TEST(SelectionList, DateSelectionsCompareTheirPackedDates) {
  TSelectionList list;
  // The texts start with the day, but the comparison uses packed dates. 10 February lies inside,
  // the 15th is excluded, and 1 March is past the end.
  list.SetSelection(u"01.02.2024..29.02.2024,!15.02.2024", VT::vtDate, false);
  EXPECT_TRUE(list.Valid(static_cast<int32_t>(PackDateRec(2024, 2, 10))));
  EXPECT_FALSE(list.Valid(static_cast<int32_t>(PackDateRec(2024, 2, 15))));
  EXPECT_FALSE(list.Valid(static_cast<int32_t>(PackDateRec(2024, 3, 1))));
}

TEST(SelectionList, RightJustifiedPartsAndTheCallersItems) {
  TSelectionList list;
  list.SetSelection(u"12", VT::vtString, true);
  // The selection's part is padded with blanks on the left. Items are not, so the caller has to
  // pass them padded.
  EXPECT_EQ(list.GetSelectionRange(0).StrFrom(), u"          12");
  EXPECT_TRUE(list.Valid(String(u"          12")));
  EXPECT_FALSE(list.Valid(String(u"12")));  // the item is compared as passed
  // Accepts the very item Valid refused: with a single range this call does not compare it again.
  EXPECT_TRUE(list.OnRangeAndValid(u"12"));  // one range: the caller has restricted already
}

TEST(SelectionList, TheSameSettingsKeepTheRanges) {
  TSelectionList list;
  list.SetSelection(u"1..5", VT::vtString, false);
  // Clear drops the ranges but not the remembered settings. The same text, type and flag are then
  // taken as already parsed and the list stays empty; changing the flag below makes it parse
  // again.
  list.Clear();
  list.SetSelection(u"1..5", VT::vtString, false);
  EXPECT_EQ(list.SelectionCount(), 0);  // not parsed again
  list.SetSelection(u"1..5", VT::vtString, true);
  EXPECT_EQ(list.SelectionCount(), 1);
}

}  // namespace
}  // namespace brennic
