// Random names and texts, from one process-wide generator, and system GUIDs.
#pragma once

#include "platform/text.h"

namespace brennic {

// Reseeds the process-wide generator from the clock.
void Randomize();
// A uniform number in 0..range-1 from the process-wide generator.
int RandomInt(int range);
// Upper-case hex digits of a random number in 0..2147483646, left-padded with "0" to width
// (a wider number keeps all its digits).
String RandomHexText(int width);

// 36 characters: upper-case hex groups of 8-4-4-4-12 joined by "-", no braces.
String NewGuidText();
// count characters, each a lower-case letter, an upper-case letter or a digit (equally likely
// kinds); the generator is not reseeded.
String RandomAlphaNumeric(int count);
// Reseeds and returns RandomHexText(8).
String RandomHexName();

}  // namespace brennic
