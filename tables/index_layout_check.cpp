#include "tables/index_layout_check.h"

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/case_fold.h"
#include "platform/format.h"

namespace brennic {

namespace {

String Joined(std::initializer_list<const char16_t*> names) {
  String text;
  for (const char16_t* name : names) text += (text.empty() ? u"" : u", ") + String(name);
  return text;
}

String IndexText(const TvqTable& table, int indexNumber) {
  if (indexNumber < 0 || indexNumber >= table.IndexCount()) return u"missing";
  const TvqFieldList& key = table.IndexFieldsList(indexNumber);
  String text;
  for (int i = 0; i < key.Count(); ++i) text += (i == 0 ? u"" : u", ") + key.Fields(i)->FieldName();
  return u"(" + text + u")";
}

bool BeginsWith(const TvqTable& table, int indexNumber,
                std::initializer_list<const char16_t*> fields) {
  if (indexNumber < 0 || indexNumber >= table.IndexCount()) return false;
  const TvqFieldList& key = table.IndexFieldsList(indexNumber);
  if (key.Count() < static_cast<int>(fields.size())) return false;
  int i = 0;
  for (const char16_t* name : fields) {
    if (!SameTextLatin1(key.Fields(i++)->FieldName(), name)) return false;
  }
  return true;
}

}  // namespace

void RequireIndexFields(const TvqTable& table, int indexNumber,
                        std::initializer_list<const char16_t*> fields) {
  if (BeginsWith(table, indexNumber, fields)) return;
  throw EIndexLayoutError(Format(
      u"Index %d of table \"%s\" is %s; this search reads it as (%s).",
      {int32_t{indexNumber}, table.TableName(), IndexText(table, indexNumber), Joined(fields)}));
}

}  // namespace brennic
