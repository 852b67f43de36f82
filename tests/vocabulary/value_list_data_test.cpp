// The committed value-list data against its listing: how many lists, which carry texts here,
// which values have texts, and that every text is a short string of Windows-1252.
#include "vocabulary/value_list_data.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <utility>

namespace brennic::test {
namespace {

const std::vector<CatalogueRow>& Catalogue() {
  // The file is read at the first call and the rows are kept for the whole run, so the references
  // handed out stay valid.
  static const std::vector<CatalogueRow> rows = ReadCatalogue();
  return rows;
}

const std::vector<TextRow>& Texts() {
  static const std::vector<TextRow> rows = ReadAllValueTexts();
  return rows;
}

// The texts of the lists that the catalogue marks.
const std::vector<TextRow>& MarkedListTexts() {
  static const std::vector<TextRow> rows = ReadValueTexts("value_texts.tsv");
  return rows;
}

// Both ends of each range are included, and overlapping ranges merge in the set.
std::set<int> NumbersIn(std::span<const std::pair<int, int>> ranges) {
  std::set<int> numbers;
  for (const auto& [first, last] : ranges) {
    for (int n = first; n <= last; ++n) numbers.insert(n);
  }
  return numbers;
}

// These rows describe a whole list and have no number in their value. They must be filtered out
// before std::stoi sees the value, since it would throw on them.
bool IsRule(const TextRow& row) { return row.value == "all" || row.value == "id"; }

TEST(ValueListData, CatalogueCounts) {
  std::set<int> numbered, withoutCount;
  std::map<int, int> markedByRange;  // 0: below 100, 1: 100 to 449, 2: 450 and above
  size_t notMarked = 0, notes = 0, notesWithCount = 0, sizesWithCount = 0;
  int sizeSum = 0;
  for (const CatalogueRow& row : Catalogue()) {
    // List 9999 is the computed one. It is a row of the catalogue but not a numbered list, which
    // is why there are 767 rows and 766 numbers.
    if (row.list != 9999) numbered.insert(row.list);
    if (row.marked) {
      // Lists 99, 100 and 450 fall into groups 0, 1 and 2.
      ++markedByRange[row.list < 100 ? 0 : row.list < 450 ? 1 : 2];
    } else if (row.list != 9999) {
      ++notMarked;
    }
    if (row.size == "no count") withoutCount.insert(row.list);
    // Only a counted row has a number in its size, so this guards the conversion below.
    const bool counted = row.size != "no count" && row.size != "computed";
    if (counted) {
      ++sizesWithCount;
      sizeSum += std::stoi(row.size);
    }
    if (row.note.starts_with("texts for ")) {
      ++notes;
      if (counted) ++notesWithCount;
    }
  }
  EXPECT_EQ(Catalogue().size(), 767u);
  EXPECT_EQ(Catalogue().back().list, 9999);
  EXPECT_EQ(Catalogue().back().size, "computed");
  // The list numbers have gaps, such as 208 and 273. Adding a list to the catalogue means changing
  // these ranges as well as the totals.
  const std::pair<int, int> numberedRanges[] = {
      {1, 207},    {209, 272},   {274, 300},   {302, 360},   {362, 396},   {400, 456},  {458, 589},
      {990, 1096}, {1098, 1148}, {2000, 2013}, {2020, 2022}, {2031, 2031}, {2051, 2059}};
  EXPECT_EQ(numbered, NumbersIn(numberedRanges));
  EXPECT_EQ(numbered.size(), 766u);
  // The groups add up to 129 marked lists, which with the 637 unmarked ones make the 766 numbered
  // lists.
  EXPECT_EQ(markedByRange, (std::map<int, int>{{0, 30}, {1, 45}, {2, 54}}));
  EXPECT_EQ(notMarked, 637u);
  const std::pair<int, int> withoutCountRanges[] = {{363, 364}, {371, 374}, {376, 379}, {381, 381},
                                                    {383, 387}, {389, 389}, {396, 396}, {534, 535}};
  EXPECT_EQ(withoutCount, NumbersIn(withoutCountRanges));
  EXPECT_EQ(withoutCount.size(), 20u);
  EXPECT_EQ(notes, 96u);
  EXPECT_EQ(notesWithCount, 76u);
  // This is the 766 numbered lists less the 20 without a count.
  EXPECT_EQ(sizesWithCount, 746u);
  EXPECT_EQ(sizeSum, 3962);
}

TEST(ValueListData, MarkedListTextCounts) {
  std::set<int> lists;
  std::map<std::string, int> forms;
  std::vector<std::pair<int, std::string>> negative, rules;
  for (const TextRow& row : MarkedListTexts()) {
    if (IsRule(row)) {
      rules.emplace_back(row.list, row.value);
      continue;
    }
    lists.insert(row.list);
    ++forms[row.form];
    if (row.value.starts_with("-")) negative.emplace_back(row.list, row.value);
  }
  EXPECT_EQ(lists.size(), 128u);
  // The rule rows are kept in a vector, so their order in the file is checked too.
  EXPECT_EQ(rules, (std::vector<std::pair<int, std::string>>{{71, "all"}, {9999, "id"}}));
  EXPECT_EQ(forms, (std::map<std::string, int>{
                       {"pair", 274}, {"one", 205}, {"long", 532}, {"empty", 8}, {"ours", 10}}));
  EXPECT_EQ(negative, (std::vector<std::pair<int, std::string>>{{401, "-1"}}));

  std::set<int> marked;
  for (const CatalogueRow& row : Catalogue()) {
    if (row.marked) marked.insert(row.list);
  }
  // The only row of list 71 is its "all" rule, which the loop passed over, so the list is added
  // here before the comparison with the catalogue.
  lists.insert(71);
  EXPECT_EQ(lists, marked);
}

// A list's texts are exactly the values its catalogue row names, or 0 to its count when the row
// names none; nothing lies beyond a count except the one value the listing says so of.
TEST(ValueListData, TextsCoverWhatTheCatalogueNames) {
  std::map<int, std::set<int>> withText;
  for (const TextRow& row : Texts()) {
    if (IsRule(row)) continue;
    // The entry is made before the texts are looked at. A list whose rows are all empty thus still
    // takes part below, with an empty set of values.
    std::set<int>& values = withText[row.list];
    if (!row.shortText.empty() || !row.longText.empty()) values.insert(std::stoi(row.value));
  }
  std::set<std::pair<int, int>> beyondCount;
  for (const CatalogueRow& row : Catalogue()) {
    const auto it = withText.find(row.list);
    // A list with no rows of its own, such as one that has only a rule, has nothing to compare.
    if (it == withText.end()) continue;
    std::set<int> expected;
    if (row.note.starts_with("texts for ")) {
      expected = ValuesOfNote(row.note);
    } else {
      // A size of 5 gives the values 0 to 4. A row without a note must have a numeric size,
      // because the conversion throws on "no count".
      const std::pair<int, int> choices[] = {{0, std::stoi(row.size) - 1}};
      expected = NumbersIn(choices);
    }
    EXPECT_EQ(it->second, expected) << "list " << row.list;
    // This is the highest value the size allows, one below the size itself. -1 marks a list
    // without a count and switches the check below off.
    const int count = row.size == "no count" ? -1 : std::stoi(row.size) - 1;
    for (int value : it->second) {
      if (count >= 0 && value > count) beyondCount.emplace(row.list, value);
    }
  }
  // Value 4 of list 32 is permitted beyond the count, not demanded: the loop fails only for other
  // pairs.
  const std::set<std::pair<int, int>> allowed = {{32, 4}};
  for (const auto& item : beyondCount) EXPECT_TRUE(allowed.contains(item)) << item.first;
}

TEST(ValueListData, TextsAreShortStringsOfWindows1252) {
  for (const TextRow& row : Texts()) {
    for (const String& text : {row.shortText, row.longText}) {
      EXPECT_LE(text.size(), kShortStringMax) << row.list << " " << row.value;
      // Text that Windows-1252 cannot hold does not survive the way there and back, so the
      // comparison finds it. The length is checked apart, because a long text could pass the round
      // trip.
      EXPECT_EQ(FromAnsi(ToAnsi(text)), text)
          << row.list << " " << row.value << " " << ToUtf8(text);
      // Windows-1252 holds typographic quotes too; the texts use straight ones only.
      EXPECT_EQ(text.find_first_of(u"\u2018\u2019\u201A\u201C\u201D\u201E"), String::npos)
          << row.list << " " << row.value;
    }
  }
}

}  // namespace
}  // namespace brennic::test
