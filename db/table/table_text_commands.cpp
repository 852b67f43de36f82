// The text commands of import code: ActivateFields names the fields once, then each
// InsertEditFieldsValues writes one list of values into the record its key values find (or a new
// one), or deletes that record.
//
// State: fSemiCommaFieldList (one entry per named field, null for an unknown name when unknown
// names are allowed), fSemiCommaNewFieldList (null, or parallel to it: the fields marked "-NEW",
// null elsewhere), fSemiCommaFieldListDelete (the names ended with "DO_DELETE_RECORD"). They live
// until the next ActivateFields.
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {

namespace {

constexpr int32_t kMsgDeleteMustBeLast = 3027011;
constexpr size_t kMaxFindkeyValues = 6;
const String kIndexNumberPrefix = u"INDEXNUMBER=";

char16_t ListSeparator() { return TheLocaleManager.vqListSeparator(); }

// The next item up to the separator; false when no separator is left or only one remains.
bool NextItem(String& text, char16_t separator, String& item) {
  const size_t at = text.find(separator);
  if (at == String::npos || text == String(1, separator)) return false;
  item = text.substr(0, at);
  text.erase(0, at + 1);
  return true;
}

void StripQuotes(String& item) {
  if (!item.empty() && item.front() == u'"') item.erase(0, 1);
  if (!item.empty() && item.back() == u'"') item.pop_back();
}

}  // namespace

void TvqTable::ActivateFields(const String& fieldList, int32_t setUniqIndexNumber,
                              bool fieldExistsError) {
  SetIndexNumber(setUniqIndexNumber);
  fSemiCommaNewFieldList.reset();
  fSemiCommaFieldList.clear();
  fSemiCommaFieldListDelete = false;
  const char16_t separator = ListSeparator();
  String text = fieldList + separator;
  String item;
  while (NextItem(text, separator, item)) {
    if (fSemiCommaFieldListDelete) {
      throw Exception(FormatCatalogMessage(u"DO_DELETE_RECORD verður að koma fyrir aftast.", {},
                                           kMsgDeleteMustBeLast));
    }
    const size_t newAt = UpperCase(item).find(u"-NEW");
    const bool isNew = newAt != String::npos && newAt > 0;
    if (isNew) item.resize(newAt);
    StripQuotes(item);
    if (UpperCase(item).starts_with(kIndexNumberPrefix)) {
      int32_t number = -1;
      if (!TryStrToInt(item.substr(kIndexNumberPrefix.size()), number) || number == -1) {
        throw Exception(u"Á eftir INDEXNUMBER= verður að koma tala");
      }
      SetIndexNumber(number);
      continue;
    }
    if (CompareTextIcelandic(item, u"DO_DELETE_RECORD") == 0) {
      fSemiCommaFieldListDelete = true;
      continue;
    }
    TvqField* field = fieldExistsError ? vqFieldByName(item, true)
                                       : dynamic_cast<TvqField*>(FindField(item));
    if (isNew && !fSemiCommaNewFieldList) {
      fSemiCommaNewFieldList =
          std::make_unique<std::vector<TvqField*>>(fSemiCommaFieldList.size(), nullptr);
    }
    fSemiCommaFieldList.push_back(field);
    if (fSemiCommaNewFieldList) fSemiCommaNewFieldList->push_back(isNew ? field : nullptr);
  }
}

void TvqTable::AssignSemiCommaValues(const String& valueList, const std::vector<TvqField*>& fields) {
  const char16_t separator = ListSeparator();
  String text = valueList + separator;
  for (TvqField* field : fields) {
    String token;
    ExtractQuotedToken(text, static_cast<char>(separator), token);
    if (field) field->SetAsString(Trim(token));
  }
}

bool TvqTable::InsertEditFieldsValues(const String& valueList, bool doEdit, bool skipValidate) {
  try {
    // A scratch insert converts the values into the key's values.
    Insert();
    AssignSemiCommaValues(valueList, fSemiCommaFieldList);
    std::vector<Variant> keyValues;
    for (int i = 0; i < IndexFieldCount(); ++i) {
      keyValues.push_back(Variant::Str(IndexFields(i)->GetAsString()));
    }
    Cancel();
    if (keyValues.size() > kMaxFindkeyValues) keyValues.resize(1);
    bool inserting = false;
    if (Findkey(keyValues)) {
      if (fSemiCommaFieldListDelete) {
        Delete();
        return true;
      }
      if (!doEdit) return false;
      Edit();
    } else {
      if (fSemiCommaFieldListDelete) return false;
      Insert();
      inserting = true;
    }
    AssignSemiCommaValues(valueList, fSemiCommaFieldList);
    // The marked fields once more, over what the others' change handlers made of them.
    if (fSemiCommaNewFieldList) AssignSemiCommaValues(valueList, *fSemiCommaNewFieldList);
    if (State() == dsInsert && fIndexNumber != 0) ClearFixedFieldsBeforeInsert(false, false);
    if (inserting && !skipValidate) {
      // Import code has no one to show collected messages to: the first broken rule raises.
      ShowDBError = true;
      Validate(nullptr);
      ShowDBError = false;
    }
    Post();
    return true;
  } catch (...) {
    ShowDBError = false;
    Cancel();
    throw;
  }
}

}  // namespace brennic
