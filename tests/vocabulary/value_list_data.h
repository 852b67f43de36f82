// The committed value-list data, read straight from vocabulary/data for the tests that check it
// against its listing and against the program's generated table.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/text.h"

namespace brennic::test {

struct CatalogueRow {
  int list;
  std::string size;  // a number, "no count" or "computed"
  std::string note;  // "-" for none
  bool marked;
};

struct TextRow {
  int list;
  std::string value;  // as written: "-1" to "255", "all" or "id"
  std::string form;
  String shortText;
  String longText;
  std::string source;
};

std::vector<CatalogueRow> ReadCatalogue();
// The rows of one texts file ("value_texts.tsv"), or of every value_texts*.tsv file by file.
std::vector<TextRow> ReadValueTexts(const std::string& fileName);
std::vector<TextRow> ReadAllValueTexts();

// The values a "texts for" note names ("texts for 1-3, 5-7", "texts for -1, 0-25").
std::set<int> ValuesOfNote(const std::string& note);

}  // namespace brennic::test
