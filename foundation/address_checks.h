// Checks and display forms of addresses and card numbers: X.400 and e-mail addresses, card types
// and masked card numbers, bank codes and seven-character codes.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// Upper-cased: empty is valid; ";" or no "/C=" is invalid; else it must hold "/A=" or "/ADMD=".
bool IsValidX400Address(const String& text);
// Letters (the Icelandic ones too), digits and . _ % + - before "@"; a domain of letters, digits,
// dots and hyphens ending in a dot and two or more letters. Case is ignored.
bool IsValidEmailAddress(const String& text);
// Addresses separated by ";" or ",", each without its leading spaces; false when empty, and at the
// first invalid address (an empty one between two separators included).
bool IsValidEmailList(const String& text);

// 1 Visa, 2 MasterCard, 3 American Express, 0 anything else.
int GetCreditCardType(const String& text);
// "vcard_..." (any case) gives 12 asterisks; up to 10 characters give 12 asterisks and the last 4
// (zero-padded to 4); longer texts keep their first 6 and last 4 with asterisks between.
String MaskCardNumber(const String& text);
// Seven characters as the first six, "-" and the seventh; anything else unchanged.
String FormatSevenCharCode(const String& text);

// By the first two characters: "01" 1, "05" 2, "03" 3, "11" 4, "07" 5, anything else 0.
int32_t BankLedgerKind(const AnsiStr& bankCode);

}  // namespace brennic
