// Small text operations other modules rely on: cutting the next token off a separated list (with
// the quoting of exported lists), appending to a separated list without repeating an entry, a
// case-insensitive replace, repairing decomposed Icelandic accents and a person's name line.
#pragma once

#include <cstddef>

#include "platform/text.h"

namespace brennic {

// Cuts the first token and its separator off text. Without a separator the whole text is the
// token, untrimmed, and text becomes empty; otherwise the token loses its surrounding spaces.
// When separator is the locale's list separator, a token quoted as "..."; keeps separators
// inside it, and runs of double quotes inside it become one.
void ExtractQuotedToken(String& text, char separator, String& token);
void ExtractToken(String& text, char separator, String& token);
// The same on short strings; the rest is written back cut at maxLength.
void ExtractQuotedTokenShort(AnsiStr& text, size_t maxLength, char separator, AnsiStr& token);
void ExtractTokenShort(AnsiStr& text, size_t maxLength, char separator, AnsiStr& token);
// ExtractQuotedToken without the quoting rule.
void ExtractTrimmedToken(String& text, char16_t separator, String& token);

// text, separator, addition; but only the addition for an empty text, only the text for an
// empty addition, and text unchanged when (without always) the addition occurs in it anywhere,
// even inside a longer entry.
void AddToDelimitedText(const String& text, const String& addition, char16_t separator,
                        String& result, bool always);

// Every occurrence of oldText, with exactly its case, replaced by newText.
String ReplaceAllText(const String& text, const String& oldText, const String& newText);
// Only when oldText occurs with exactly its case: then every occurrence in any case is replaced.
String ReplaceTextIgnoreCase(const String& text, const String& oldText, const String& newText);

// A combining acute accent after a, e, i, o, u or y (either case) makes the precomposed letter;
// other accents are dropped and every other character above U+00FF becomes "_".
String ComposeAcuteAccents(const String& text);

// Order 0: "title first middle surname"; order 1: "surname, first middle title"; any other order
// gives an empty line. Empty parts vanish.
void ComposeAddressLine(const String& title, const String& firstName, const String& middleName,
                        String& line, int order, const String& surname);

}  // namespace brennic
