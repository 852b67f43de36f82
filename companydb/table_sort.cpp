// Sorting the rows of a table by up to three fields. The values compare by their sign (less,
// equal, greater), never by a rounded or integer difference: a difference rounded to whole
// numbers makes 1.0 equal 1.4 and 1.4 equal 1.8 while 1.0 is less than 1.8, an order that is not
// transitive and that no sort may be given, and a difference of far-apart integers overflows.
// The sort is stable, so rows of equal values keep their table order.
#include "companydb/table_sort.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

template <class T>
int SignOf(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

TSortField::Kind KindOf(TFieldType type) {
  switch (type) {
    case ftString: case ftWideString: case ftMemo: case ftFmtMemo: case ftBlob: case ftGraphic:
      return TSortField::Kind::kString;
    case ftSmallint: case ftInteger: case ftWord: case ftBoolean: case ftAutoInc: case ftLargeint:
      return TSortField::Kind::kInteger;
    case ftFloat: case ftCurrency:
      return TSortField::Kind::kFloat;
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
      return TSortField::Kind::kDateTime;
    default:
      throw Exception(u"Unknown data type");
  }
}

}  // namespace

TSortField TSortField::Of(const TvqField& field) {
  TSortField value;
  value._datatype = KindOf(field.DataType());
  switch (value._datatype) {
    case Kind::kString:
      value._string = field.GetAsString();
      break;
    case Kind::kInteger:
      value._integer = field.DataType() == ftBoolean ? (field.GetAsBoolean() ? 1 : 0)
                                                     : field.GetAsLargeInt();
      break;
    case Kind::kFloat:
      value._float = field.GetAsFloat();
      break;
    case Kind::kDateTime:
      value._datetime = field.GetAsDateTime();
      break;
  }
  return value;
}

TvqTableBookmark TSortItem::vqBookmark() const {
  if (fbookmark.size() != 4) return 0;
  TvqTableBookmark position;
  std::memcpy(&position, fbookmark.data(), 4);
  return position;
}

int CompareSortItems(const TSortItem& a, const TSortItem& b) {
  const int fields = std::min(a.count(), b.count());
  for (int i = 0; i < fields; ++i) {
    const TSortField& x = a.GetField(i);
    const TSortField& y = b.GetField(i);
    int result = 0;
    switch (x._datatype) {
      case TSortField::Kind::kString:
        result = CompareTextIcelandic(x._string, y._string);
        break;
      case TSortField::Kind::kInteger:
        result = SignOf(x._integer, y._integer);
        break;
      case TSortField::Kind::kFloat:
        result = SignOf(x._float, y._float);
        break;
      case TSortField::Kind::kDateTime:
        result = SignOf(x._datetime, y._datetime);
        break;
    }
    if (result != 0) return result;
  }
  return 0;
}

std::unique_ptr<StringList> TvqDefaultDatabase::Sort(TvqTable& table, TvqField& field1,
                                                     TvqField* field2, TvqField* field3) {
  auto result = std::make_unique<StringList>();
  std::vector<TvqField*> fields{&field1};
  if (field2) {
    fields.push_back(field2);
    if (field3) fields.push_back(field3);
  }
  for (TvqField* field : fields) field->SetActive(true);
  std::vector<TSortItem> items;
  for (table.First(); !table.Eof(); table.Next()) {
    TSortItem& item = items.emplace_back();
    for (const TvqField* field : fields) item.Add(TSortField::Of(*field));
    item.SetBookmark(BookmarkToAnsiString(IntegerToBookmark(static_cast<int32_t>(table.GetBookmark()))));
  }
  std::stable_sort(items.begin(), items.end(), [](const TSortItem& a, const TSortItem& b) {
    return CompareSortItems(a, b) < 0;
  });
  for (const TSortItem& item : items) {
    result->AddObject(FromAnsi(item.Bookmark()), static_cast<int32_t>(item.vqBookmark()));
  }
  return result;
}

}  // namespace brennic
