// TvqField: the edit and display texts, the value-list settings and the text views (string
// list, CSV, HTML).
#include "db/database.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/field/field_table.h"
#include "foundation/html_references.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr int32_t kComboCode = 1029;
constexpr int32_t kDoubleCode = 1011;

bool HasIntegerType(const TvqField& field) {
  return field.DataType() == ftSmallint || field.DataType() == ftInteger;
}

// Null while the field has no table or its table no database.
const TvqDatabase* DatabaseOf(const TvqField& field) {
  const FieldTable* table = field.Table();
  return table ? table->FieldTableDatabase() : nullptr;
}

}  // namespace

void TvqField::SetComboKey(int32_t key) {
  // Key 0 stands for no enum, so the call changes nothing, as for a field that is not an integer.
  if (key == 0 || !HasIntegerType(*this)) return;
  // The changed code is what sends GetText and SetText through the list texts from now on.
  fInternalDataType = kComboCode;
  fComboKey = key;
}

bool TvqField::SetComboStringList(std::unique_ptr<StringList>&& list) {
  // Returns before the move, so the caller still has its list when the answer is false.
  if (!HasIntegerType(*this)) return false;
  fInternalDataType = kComboCode;
  // Marks the field's own list as the source, the key that ComboText and SetText look for.
  fComboKey = -1;
  fComboStringList = std::move(list);
  return true;
}

String TvqField::GetText(bool displayText) const {
  if (OnGetText) return OnGetText(*this, displayText);
  if (displayText || fInternalDataType == kComboCode) {
    // A combo field shows its text even for editing, since SetText expects a text back and not the
    // number.
    return VisibleSystemState() ? GetDisplayTextForValue(GetAsVariant()) : String();
  }
  return StringRJust ? GetAsVariant().AsString() : GetAsString();
}

void TvqField::SetText(const String& value) {
  if (OnSetText) {
    OnSetText(*this, value);
  } else if (fInternalDataType != kComboCode) {
    SetAsString(value);
  } else if (fComboKey == -1) {
    // Stores the position of the text, which ComboText reads back as a 0-based index. Without a
    // list the field keeps its value.
    if (fComboStringList) SetAsInteger(fComboStringList->IndexOf(value));
  } else {
    SetAsInteger(EnumValueOfText(fComboKey, value, false));
  }
}

StringList& TvqField::AsStringList() {
  // The field owns this list and refills it on each call, so a reference from an earlier call
  // shows the new content.
  if (!fStringList) fStringList = std::make_unique<StringList>();
  fStringList->Clear();
  if (fComboStringList) {
    // A field with its own list gives all the choices, not the current value.
    fStringList->Lines() = fComboStringList->Lines();
  } else {
    fStringList->Add(GetAsString());
  }
  return *fStringList;
}

String TvqField::AsCsvString() const {
  try {
    if (fInternalDataType != kDoubleCode) return GetText(true);
    // A record field without visible state counts as 0, and its value is not read.
    const bool readsAsZero = !VisibleSystemState() && fInternalFieldKind == ifkData;
    const double value = readsAsZero ? 0 : GetAsFloat();
    // The field's decimals go into the pattern: 2 gives "%14.2n", a text at least 14 characters
    // wide.
    return Format(u"%14." + IntToStr(Decimals) + u"n", {value});
  } catch (const Exception& error) {
    return error.Message();
  } catch (const std::exception& error) {
    return FromUtf8(error.what());
  }
}

String TvqField::AsHTMLString() const {
  const TvqDatabase* database = DatabaseOf(*this);
  if (database && !database->HTMLEncodeStrings) return GetAsString();
  return TextToHtml(Trim(GetAsString()));
}

// Without a database the text is decoded, the counterpart of reading it encoded.
void TvqField::SetAsHTMLString(const String& value) {
  const TvqDatabase* database = DatabaseOf(*this);
  // The same test as in AsHTMLString. The two have to change together, or text read encoded would
  // be stored with its HTML marks.
  SetAsString(database && !database->HTMLEncodeStrings ? value : HtmlToText(value));
}

}  // namespace brennic
