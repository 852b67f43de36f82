// The older stored form of certificate passwords. Its multiplier, addend and key are installation
// secrets ("UnscrambleMultiplier", "UnscrambleAddend" and "UnscrambleKey" of "[Secrets]", decimal
// 0 to 65535): they must be those of the side that scrambled the stored data.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// Reads the three settings (file access checked as for every secret). Throws Exception when one
// is missing or not a number from 0 to 65535; the message never holds the value.
void LoadUnscrambleSettings(const String& settingsFile);
// Installs the constants directly (tests).
void SetUnscrambleSettings(uint16_t multiplier, uint16_t addend, uint16_t key);
// The key for callers that hold none of their own. Throws Exception when nothing is loaded.
uint16_t UnscrambleKeySetting();

// The same length as input: each byte XOR the high byte of a 16-bit state that starts as key and
// becomes (byte + state) * multiplier + addend. Throws Exception when nothing is loaded.
void UnscrambleShort(const AnsiStr& input, uint16_t key, AnsiStr& output);

}  // namespace brennic
