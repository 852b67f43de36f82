/*
 * Compares the leading fields of a table's index with the fields a search expects, and raises an
 * error showing both layouts when they differ. BeginsWith decides through Matches, field by field,
 * and the texts are put together only after it has failed. Field types are first reduced to text,
 * whole number or anything else, so two integer types of different width count as equal.
 */
#include "tables/index_layout_check.h"

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/case_fold.h"
#include "platform/format.h"

namespace brennic {

namespace {

KeyValueKind KindOf(const TvqField& field) {
  switch (field.DataType()) {
    case ftString:
    case ftWideString:
      return KeyValueKind::kText;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
      return KeyValueKind::kWholeNumber;
    default:
      return KeyValueKind::kAny;  // a kind no search here gives
  }
}

String KindText(KeyValueKind kind) {
  switch (kind) {
    case KeyValueKind::kText:
      return u" text";
    case KeyValueKind::kWholeNumber:
      return u" number";
    default:
      // Empty because an expectation of kAny asks for no type; IndexText writes "other" itself for
      // a real field of such a type.
      return String();
  }
}

String Expected(std::initializer_list<ExpectedKeyField> fields) {
  String text;
  for (const ExpectedKeyField& field : fields) {
    text += (text.empty() ? u"" : u", ") + String(field.name) + KindText(field.kind);
  }
  return text;
}

// Gives for example "(TableId number, Name text)", or the bare word "missing" when the table has
// no index of that number.
String IndexText(const TvqTable& table, int indexNumber) {
  if (indexNumber < 0 || indexNumber >= table.IndexCount()) return u"missing";
  const TvqFieldList& key = table.IndexFieldsList(indexNumber);
  String text;
  for (int i = 0; i < key.Count(); ++i) {
    const TvqField& field = *key.Fields(i);
    text += (i == 0 ? u"" : u", ") + field.FieldName();
    const KeyValueKind kind = KindOf(field);
    text += kind == KeyValueKind::kAny ? String(u" other") : KindText(kind);
  }
  return u"(" + text + u")";
}

bool Matches(const TvqField& field, const ExpectedKeyField& expected) {
  if (!SameTextLatin1(field.FieldName(), expected.name)) return false;
  // An expected kAny accepts each type, while a field of another type, such as a date, fails
  // against text or number.
  return expected.kind == KeyValueKind::kAny || KindOf(field) == expected.kind;
}

bool BeginsWith(const TvqTable& table, int indexNumber,
                std::initializer_list<ExpectedKeyField> fields) {
  if (indexNumber < 0 || indexNumber >= table.IndexCount()) return false;
  const TvqFieldList& key = table.IndexFieldsList(indexNumber);
  // A shorter index cannot serve the search; a longer one can. Two expected fields pass against a
  // key of three when the first two agree in order. This test also keeps the loop inside the key.
  if (key.Count() < static_cast<int>(fields.size())) return false;
  int i = 0;
  for (const ExpectedKeyField& field : fields) {
    if (!Matches(*key.Fields(i++), field)) return false;
  }
  return true;
}

}  // namespace

void RequireIndexFields(const TvqTable& table, int indexNumber,
                        std::initializer_list<ExpectedKeyField> fields) {
  if (BeginsWith(table, indexNumber, fields)) return;
  throw EIndexLayoutError(Format(u"Index %d of table \"%s\" is %s; this search reads it as (%s).",
                                 {int32_t{indexNumber}, table.TableName(),
                                  IndexText(table, indexNumber), Expected(fields)}));
}

}  // namespace brennic
