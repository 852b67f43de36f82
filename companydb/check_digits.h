// Check digits of number texts for delivery barcodes. Every character counts as a digit: one
// that is not raises EConvertError naming the text.
#pragma once

#include "platform/text.h"

namespace brennic {

// GS1 modulus 10: weights 3 and 1 from the right.
char16_t Modulus10CheckDigit(const String& base);
// Modulus 11 with the weights 2 to 7 from the right, repeated for at most 24 characters (a
// longer base raises EConvertError); "X" stands for 10.
char16_t Modulus11CheckCharacter(const String& base);

}  // namespace brennic
