/*
 * Converts tagged values to text and compares them with a field. The tag in VType decides which
 * member of the value is read and how the field is asked for its content. Both public functions
 * end in an exception carrying the kind's number when they do not handle a kind, so an unsupported
 * value is never mistaken for a mismatch.
 */
#include "foundation/tagged_values.h"

#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Marked noreturn so that a caller may end with this call and needs no return value after it.
[[noreturn]] void ThrowKindError(const String& text, int32_t messageId, TVarRecKind kind) {
  throw Exception(FormatCatalogMessage(text, {IntToStr(kind)}, messageId));
}

bool HasText(const TVarRec& value) {
  switch (value.VType) {
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
      return true;
    case vtVariant:
      // A variant counts as text only while it holds a string; its text is then in wideText.
      return value.variantHoldsString;
    default:
      return false;
  }
}

// A string variant against the field's variant: a number field converts the string to a number
// (no number: not equal), a text field compares the texts exactly.
bool VariantEqualsField(const String& text, const TVarRecComparedField& field) {
  if (!field.IsNumeric()) return text == field.AsString();
  double number = 0;
  // The number is read only after a successful conversion. "12" equals a number field holding 12,
  // while "abc" is merely unequal and raises nothing.
  return TryStrToFloat(text, number) && number == field.AsFloat();
}

}  // namespace

String TVarRecToString(const TVarRec& value) {
  // Kinds without text are stopped here, so the default branch below sees only kinds whose text is
  // in wideText.
  if (!HasText(value)) ThrowKindError(u"Villa í TVarRecToString. %s", 3030618, value.VType);
  switch (value.VType) {
    case vtChar:
      return FromAnsi(value.ansiText.substr(0, 1));
    case vtWideChar:
    case vtPWideChar:
      return value.wideText.substr(0, 1);
    case vtString:
    case vtPChar:
    case vtAnsiString:
      return FromAnsi(value.ansiText);
    default:
      return value.wideText;
  }
}

bool IsTVarRecCompareSameAsField(const TVarRec& value, const TVarRecComparedField& field) {
  switch (value.VType) {
    case vtVariant:
      // A variant without a string leaves the switch and ends in the exception below.
      if (!value.variantHoldsString) break;
      return VariantEqualsField(value.wideText, field);
    case vtInteger:
      return field.AsInteger() == value.integer;
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtWideString:
    case vtUnicodeString:
      // These kinds compare by Icelandic collation, unlike a string variant, which must match a
      // text field exactly.
      return CompareTextIcelandic(TVarRecToString(value), field.AsString()) == 0;
    case vtExtended:
      return IsZeroAmount(static_cast<double>(value.extended - field.AsFloat()));
    case vtCurrency:
      // The integer holds the amount times 10000, so 12.50 is stored as 125000. The field is
      // scaled up the same way, and the difference is divided back so that IsZeroAmount judges it
      // as an amount.
      return IsZeroAmount((static_cast<double>(value.integer) - field.AsFloat() * 10000) / 10000);
    case vtInt64:
      return static_cast<int64_t>(field.AsInteger()) == value.integer;
    default:
      break;
  }
  ThrowKindError(u"Villa í IsTVarRecCompareSameAsField. %s", 3030623, value.VType);
}

}  // namespace brennic
