// The fund kinds of union dues lines: the one-letter code of a kind and the kind of a fund name as
// a members' fund stores it in its automatic code.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

enum class TComboBox_PrFundSALTypeType : uint8_t;  // vocabulary/enumerations/enumerated_types.h

// Clears text, then sets the kind's letter; a kind above the last leaves it empty. Several kinds
// share a letter.
void FundTypeLetterCode(TComboBox_PrFundSALTypeType fundType, String& text);
// The same for the low byte of fundType.
void FundTypeLetter(int32_t fundType, String& text);

// The kind of the first known fund name equal to name in Icelandic order regardless of case; the
// first kind (unknown) for any other name. "Starfshlutfall" is no fund: callers test for it first.
TComboBox_PrFundSALTypeType FundTypeOfName(const String& name);

}  // namespace brennic
