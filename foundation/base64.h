// Base64 (RFC 4648 alphabet, "=" padding) in the line layout of the stored cipher texts.
#pragma once

#include "platform/text.h"

namespace brennic {

// A carriage return and line feed after every full line of 76 characters, also after the last
// one when the output ends exactly there.
String EncodeBase64Lines(std::string_view bytes);

// Strict: apart from the line breaks (CR and LF, skipped) only alphabet characters, a length
// that is a multiple of 4, at most two "=" at the very end and no stray bits in the last group.
// Returns false (bytes unspecified) for anything else.
bool TryDecodeBase64(const String& text, AnsiStr& bytes);
// Throws EConvertError "Invalid Base64 text." where TryDecodeBase64 answers false.
AnsiStr DecodeBase64(const String& text);

}  // namespace brennic
