// Check digits of product codes: EAN-13 with the in-store price and weight codes of scales
// (13 digits starting with 2; second digit 0-2 price, 3-7 weight; characters 8-12 the value),
// ISBN-10 and ISBN-13, and freight container numbers (ISO 6346).
#pragma once

#include "platform/text.h"

namespace brennic {

// False for a text that is empty without its spaces; true for any price or weight code (their
// check digit is not tested); false when a character is not a digit; else EAN13CheckDigitValid.
bool IsValidBarcode(const String& text);
// Spaces removed; false when empty or longer than 20; zero-padded on the left to 13 and its
// first 13 digits tested. Expects digits.
bool EAN13CheckDigitValid(const String& text);
bool IsPriceBarcode(const String& text);
bool IsWeightBarcode(const String& text);
// The first 7 characters and "000000" for a price or weight code; any other text unchanged.
String BarcodeItemPart(const String& text);
// Characters 8 to 12 as a number, unscaled, for a code of the right kind; 0 otherwise.
double BarcodePriceValue(const String& text);
double BarcodeWeightValue(const String& text);
bool IsThirteenDigits(const AnsiStr& text);

bool IsValidISBN10(const String& text);
bool IsValidISBN13(const String& text);
// The check digit over the first 12 characters (weights 1 and 3).
char16_t Ean13CheckChar(const String& text);
// The check character over the first 9 characters (weights 10 down to 2): a digit or 'X'.
char16_t Isbn10CheckChar(const String& text);

// On a wrong form or length checkChar stays empty; on a wrong check digit it holds the right
// one. message holds the Icelandic text of the failure (empty when valid), for the caller to show.
bool IsValidContainerNumber(const String& text, String& checkChar, String& message);

}  // namespace brennic
