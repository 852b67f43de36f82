// TvqField: the text a user sees for a value, by type code. Table classes quote values in their
// messages through it, so it never raises: a failure's message becomes the text.
#include <utility>

#include "db/enum_values.h"
#include "db/field/display_date_texts.h"
#include "db/field/field.h"
#include "foundation/address_checks.h"
#include "foundation/number_texts.h"
#include "foundation/shipment_numbers.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Characters from the 0-based index from, at most count of them; empty beyond the end.
String Copy(const String& text, size_t from, size_t count = String::npos) {
  // substr throws for a start beyond the end. The test turns that into an empty piece, which the
  // slicing below relies on when a value is shorter than its pattern.
  return from < text.size() ? text.substr(from, count) : String();
}

String LeadingBlanksRemoved(const String& text) { return TrimLeftChar(text, u' '); }

String RightJustTrimmed(const TvqField& field, const String& text) {
  return field.StringRJust ? LeadingBlanksRemoved(text) : text;
}

bool IsNumberVariant(const Variant& value) {
  return value.IsInteger() || value.IsFloat() || value.Type() == varInt64;
}

String IntegerText(const TvqField& field, const Variant& value) {
  if (!field.DisplayFormat.empty()) return FormatFloat(field.DisplayFormat, value.AsDouble());
  // The blank takes the place of a sign, so 42 shows as "42 ". A display format replaces the whole
  // text, blank included.
  return IntToStr(value.AsInt64()) + u" ";
}

// Positive amounts end with a blank, negative ones with "-".
String AmountText(const TvqField& field, const Variant& value) {
  if (!field.DisplayFormat.empty()) return FormatFloat(field.DisplayFormat, value.AsDouble());
  // Only the left side is stripped. The last character is the sign position and has to stay, even
  // when it is a blank.
  return LeadingBlanksRemoved(
      FromAnsi(FormatFloatFixed(30, field.Decimals, true, value.AsDouble())));
}

// 202403 shows as 2024-03.
String SmallIntegerText(const TvqField& field, const Variant& value) {
  // The dash form needs a real number. A null or a text value takes the plain integer path, as
  // does a field without the year-month mark.
  if (!field.IsYearMonthfield || !IsNumberVariant(value)) return IntegerText(field, value);
  const String digits = IntToStr(value.AsInt64());
  return Copy(digits, 0, 4) + u"-" + Copy(digits, 4, 2);
}

String BooleanDisplayText(const Variant& value) {
  // Null counts as no, and is tested first so that AsBoolean is asked only when there is a value.
  return value.IsEmptyOrNull() || !value.AsBoolean() ? u"Nei" : u"Já";
}

// A combo key of -1 means the field carries its own list and the value is a 0-based position in
// it. Any other key is looked up among the enum texts. A value without a text falls back to its
// number: with a list of three entries, 2 shows the last entry and 3 shows "3 ".
String ComboText(const TvqField& field, const Variant& value) {
  String text;
  if (field.ComboKey() == -1) {
    const StringList* list = field.ComboStringList();
    const int64_t index = value.AsInt64();
    if (list && index >= 0 && index < list->Count()) text = (*list)[static_cast<int>(index)];
  } else {
    EnumValueText(field.ComboKey(), value.AsInteger(), false, text, true);
  }
  return text.empty() ? IntegerText(field, value) : text;
}

// A ten-digit identity number shows with a dash after its sixth digit.
String IdNumberText(const TvqField& field, const Variant& value) {
  String text = value.AsString();
  // An empty value stays empty instead of becoming a lone dash. "1234567890" becomes
  // "123456-7890", and characters after the tenth are dropped.
  if (!text.empty()) text = Copy(text, 0, 6) + u"-" + Copy(text, 6, 4);
  return RightJustTrimmed(field, text);
}

// The range test also protects the callers, which use month - 1 as an index into the month names.
bool ReadMonth(const String& text, int32_t& month) {
  return TryStrToInt(text, month) && month >= 1 && month <= 12;
}

// Month numbers become the locale's long month names; anything else stays as it is.
String MonthFieldText(const TvqField& field, const String& text) {
  int32_t month = 0;
  if (field.IsMonthfield) {
    if (ReadMonth(Trim(text), month)) return FormatSettings.LongMonthNames[month - 1];
  } else if (field.IsYearMonthfield) {
    // The year-month form is read by position: in "2024-03" the month is the two characters from
    // index 5, and the first five, "2024-", are kept in front of the name. The plain month mark
    // wins when both are set.
    if (ReadMonth(Copy(text, 5, 2), month)) {
      return Copy(text, 0, 5) + FormatSettings.LongMonthNames[month - 1];
    }
  }
  return text;
}

String BuiltInDisplayText(const TvqField& field, const Variant& value) {
  switch (field.InternalDataType()) {
    case 1000:
      return IntegerText(field, value);
    case 1002: case 1003: case 1004: case 1005: case 1006: case 1007: case 1008:
      return SmallIntegerText(field, value);
    case 1010: case 1011:
      return AmountText(field, value);
    case 1017: case 1020:
      return RightJustTrimmed(field, value.AsString());
    case 1024: case 1025:
      return IdNumberText(field, value);
    case 1022: case 1046:
      return DisplayDateText(field, value, true);
    case 1040:
      return DisplayDateText(field, value, false);
    case 1023: case 1027: case 1028: case 1034: case 1035:
      return BooleanDisplayText(value);
    case 1026:
      return DisplayTimeText(field, value, false);
    case 1036:
      return DisplayTimeText(field, value, true);
    case 1029:
      return ComboText(field, value);
    case 1032:
      // The fixed text tells nothing about the value, neither its length nor whether there is one.
      return u"**********";
    case 1037:
      return FromAnsi(FormatShipmentNumber(ToAnsi(value.AsString())));
    case 1038: {
      const String text = value.AsString();
      // The precision cuts each half to four characters, which is why the second piece needs no
      // limit of its own. "12345678" shows as "1234-5678".
      return Format(u"%4.4s-%4.4s", {Copy(text, 0, 4), Copy(text, 4)});
    }
    case 1041:
      return MaskCardNumber(value.AsString());
    case 1051:
      return FormatSevenCharCode(value.AsString());
    case 1018: case 1030: case 1031: case 1033: case 1039: case 1043: case 1044: case 1045:
    case 1047: case 1048: case 1049: case 1050:
      // The leading blanks go first, because MonthFieldText finds the year and the month by their
      // position.
      return MonthFieldText(field, RightJustTrimmed(field, value.AsString()));
    default:
      return value.AsString();
  }
}

// Puts the handler back when it returns or throws.
class HandlerOutOfReach {
 public:
  // Moves the handler into the caller's variable and leaves the slot empty. A handler that asks
  // the same field for its display text therefore reaches the built-in text instead of calling
  // itself without end.
  HandlerOutOfReach(TvqField::DisplayTextHandler& slot, TvqField::DisplayTextHandler& holder)
      : fSlot(slot), fHolder(holder) {
    fHolder = std::exchange(fSlot, nullptr);
  }
  // Overwrites whatever the slot holds by now, so a handler assigned during the call does not
  // last.
  ~HandlerOutOfReach() { fSlot = std::move(fHolder); }
  HandlerOutOfReach(const HandlerOutOfReach&) = delete;
  HandlerOutOfReach& operator=(const HandlerOutOfReach&) = delete;

 private:
  TvqField::DisplayTextHandler& fSlot;
  TvqField::DisplayTextHandler& fHolder;
};

}  // namespace

String TvqField::GetDisplayTextForValue(const Variant& value) const {
  // Hidden fields answer before anything else, so neither the handler nor the value is consulted.
  if (ViewHidden()) return u"<n/a>";
  try {
    if (OnGetDisplayTextForValue) {
      DisplayTextHandler handler;
      // Declared after handler, so it is destroyed first and can still move the handler back into
      // the slot.
      HandlerOutOfReach guard(OnGetDisplayTextForValue, handler);
      return handler(*this, value);
    }
    return BuiltInDisplayText(*this, value);
  } catch (const Exception& error) {
    return error.Message();
  } catch (const std::exception& error) {
    return FromUtf8(error.what());
  }
}

}  // namespace brennic
