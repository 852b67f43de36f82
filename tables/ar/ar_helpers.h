// Small field and text readers the receivables tables' files share.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "tables/validation_messages.h"

namespace brennic::ar {

// Nothing but blanks, or nothing at all.
inline bool Empty(const TvqField* field) { return OnlySpaces(field->GetAsString()); }

inline int32_t IntegerOrZero(const String& text) { return StrToIntDef(text, 0); }

// A customer's claim-service terms, read through its text: a layout that keeps the condition as
// text leaves a new row's empty, which is the general terms (0).
inline int32_t CollectionTerms(const TvqField& condition) {
  return StrToIntDef(Trim(condition.GetAsString()), 0);
}

// The customer's bank-service id is a number in its layout, where 0 is no id: read as text, "0"
// is as empty as the blank text of a layout that keeps it as text.
inline bool NoBankServiceId(const TvqField& id) {
  const String text = TrimChar(id.GetAsString(), u' ');
  return text.empty() || text == u"0";
}

}  // namespace brennic::ar
