// The texts of the lists that the catalogue leaves unmarked (value_texts_other_*.tsv): how many
// lists and entries of each form, the rows with a message id or a byte of -1, and what the
// lookup answers for the texts that are not plain fixed pairs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "vocabulary/value_list_data.h"
#include "vocabulary/value_lists.h"

namespace brennic::test {
namespace {

// These names are written out, whereas ReadAllValueTexts searches the directory. A further file of
// this kind has to be added here to be counted.
const char* const kOtherFiles[] = {"value_texts_other_1_299.tsv", "value_texts_other_300_589.tsv",
                                   "value_texts_other_990_up.tsv"};

std::vector<TextRow> OtherTexts() {
  std::vector<TextRow> rows;
  for (const char* file : kOtherFiles) {
    // Each call returns a fresh vector that the loop keeps alive, so its rows can be moved out
    // instead of copied.
    for (TextRow& row : ReadValueTexts(file)) rows.push_back(std::move(row));
  }
  return rows;
}

TEST(OtherListTexts, Counts) {
  std::map<std::string, size_t> listsPerFile;
  for (const char* file : kOtherFiles) {
    std::set<int> lists;
    for (const TextRow& row : ReadValueTexts(file)) lists.insert(row.list);
    listsPerFile[file] = lists.size();
  }
  // The three numbers add up to 637, the number of numbered lists that the catalogue leaves
  // unmarked.
  EXPECT_EQ(listsPerFile, (std::map<std::string, size_t>{{"value_texts_other_1_299.tsv", 242},
                                                         {"value_texts_other_300_589.tsv", 234},
                                                         {"value_texts_other_990_up.tsv", 161}}));

  std::map<std::string, int> forms;
  std::set<int> lists, negativeLists;
  std::set<std::pair<int, int>> withMessageId, withInnerQuotes;
  for (const TextRow& row : OtherTexts()) {
    ++forms[row.form];
    lists.insert(row.list);
    // The value is still text as written in the file, so -1 is recognised by its spelling.
    if (row.value == "-1") negativeLists.insert(row.list);
    // std::stoi throws on anything that does not begin with a number. That holds these files to
    // plain values, without the "all" and "id" rows of value_texts.tsv.
    if (row.source.starts_with("catalogue")) withMessageId.emplace(row.list, std::stoi(row.value));
    if (row.longText.find(u'"') != String::npos)
      withInnerQuotes.emplace(row.list, std::stoi(row.value));
  }
  // The forms add up to 2989 entries. Together with the 1029 of the marked lists they make the
  // 4018 checked at the end.
  EXPECT_EQ(
      forms,
      (std::map<std::string, int>{
          {"pair", 564}, {"one", 240}, {"long", 2101}, {"empty", 56}, {"short", 3}, {"ours", 25}}));
  EXPECT_EQ(negativeLists, (std::set<int>{360, 1055, 1086, 1122, 1123}));
  EXPECT_EQ(withMessageId, (std::set<std::pair<int, int>>{{302, 19},
                                                          {302, 22},
                                                          {328, 91},
                                                          {351, 0},
                                                          {351, 1},
                                                          {351, 2},
                                                          {351, 3},
                                                          {351, 4},
                                                          {352, 0},
                                                          {352, 1},
                                                          {370, 0},
                                                          {370, 1},
                                                          {370, 2},
                                                          {370, 3},
                                                          {370, 4},
                                                          {370, 5},
                                                          {393, 1},
                                                          {393, 2},
                                                          {393, 3}}));
  EXPECT_EQ(withInnerQuotes, (std::set<std::pair<int, int>>{{1078, 1}}));

  // With the marked lists' texts: every numbered list, and no list in two files.
  std::set<int> marked;
  size_t markedEntries = 0;
  for (const TextRow& row : ReadValueTexts("value_texts.tsv")) {
    if (row.value == "id") continue;  // the computed list is not numbered
    marked.insert(row.list);
    // An "all" row stands for a whole list and not for one value, so its list counts as marked but
    // the row is no entry.
    if (row.value != "all") ++markedEntries;
  }
  // This must hold for the sum below to mean anything: a list found in both sets would be counted
  // twice. 129 marked lists and 637 others make 766.
  for (int list : lists) EXPECT_FALSE(marked.contains(list)) << list;
  EXPECT_EQ(marked.size() + lists.size(), 766u);
  EXPECT_EQ(markedEntries + OtherTexts().size(), 4018u);
}

// Unlike the counts above, which read the files, these cases ask the program's own lookup, so they
// also cover the way from the data into the generated table.
TEST(OtherListTexts, LookupAnswers) {
  struct Case {
    int32_t list, value;
    String shortText, longText;
  };
  // Each row holds the short text first and then the long one. A value may lack either: list 328
  // has only long texts here and 379 only a short one. A value with no text, such as 2 in list 4,
  // answers an empty string for both. Line breaks, inner quotes and a single percent sign come
  // back unchanged.
  const Case cases[] = {
      {21, 6, u"M", u"Kvarnix"},
      {4, 1, u"Grú", u"Grúppusamtala"},
      {4, 2, u"", u""},
      {501, 1, u"Kvarnix", u"Kvarnix"},
      {328, 91, u"", u"Items:\nAutomatic"},
      {328, 101, u"", u"Beiðandi læknir/\rsjúkdómsgr."},
      {1048, 1, u"", u"Quorvi"},
      // catalogue texts, a fixed short text beside one, and the plain-format patterns
      {302, 19, u"", u"Mobile app"},
      {302, 22, u"SÍ", u"Sjúkratryggingar Íslands"},
      {393, 3, u"", u"Pick up"},
      {370, 6, u"", u"Prescription reservation"},
      {2020, 1, u"GTKCustomerStatus", u"Tryggingarstaða einstaklings (GTK)"},
      // short text only; -1 as the byte 255 and as the empty entry of a signed list
      {379, 1, u"Credit", u""},
      {1055, -1, u"", u"Engin"},
      {1055, 255, u"", u"Engin"},
      {1122, -1, u"", u""},
      {1078, 1, u"si_001", u"Tilvísun ef tryggingarstaða = \"BARN\""},
      {96, 1, u"", u"Félag 30%"},
  };
  for (const Case& c : cases) {
    // The last argument chooses the form, true for the short text and false for the long one. An
    // empty short text is not filled in from the long one.
    EXPECT_EQ(ValueListText(c.list, c.value, true), c.shortText) << c.list << " " << c.value;
    EXPECT_EQ(ValueListText(c.list, c.value, false), c.longText) << c.list << " " << c.value;
  }
}

}  // namespace
}  // namespace brennic::test
