// The rows of a table in the order of up to three fields, as TvqDefaultDatabase::Sort gives them:
// one TSortItem per row, holding one TSortField per sort field and the row's 4-byte position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/table/table.h"

namespace brennic {

class TvqField;

struct TSortField {
  enum class Kind { kString, kInteger, kFloat, kDateTime };
  // The value of field on the current row; "Unknown data type" for a field of another type.
  static TSortField Of(const TvqField& field);

  Kind _datatype = Kind::kString;
  int64_t _integer = 0;
  double _float = 0;
  double _datetime = 0;
  String _string;
};

class TSortItem {
 public:
  int count() const { return static_cast<int>(fList.size()); }
  void Add(TSortField item) { fList.push_back(std::move(item)); }
  const TSortField& GetField(int index) const { return fList.at(index); }
  // The position as 4 bytes of 8-bit text.
  const std::string& Bookmark() const { return fbookmark; }
  void SetBookmark(std::string bookmark) { fbookmark = std::move(bookmark); }
  // The position rebuilt from Bookmark; 0 unless it is exactly 4 bytes long.
  TvqTableBookmark vqBookmark() const;

 private:
  std::vector<TSortField> fList;
  std::string fbookmark;
};

// Less than 0, 0 or greater than 0 as a orders before, with or after b: field by field, texts in
// Icelandic order, numbers and date-times by value.
int CompareSortItems(const TSortItem& a, const TSortItem& b);

}  // namespace brennic
