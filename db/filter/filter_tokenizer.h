// The filter tokenizer: reads one token at a time from a text, positions counted from 1. Once
// the end (kind 0) or an error (kind 255) is reached, the current character reads as #26.
#pragma once

#include "platform/text.h"

namespace brennic {

// PERSISTENT token kinds (they name what a scanner accepted).
enum FilterTokenKind : int {
  tkEnd = 0, tkInteger = 1, tkDate = 2, tkDecimal = 3, tkString = 4, tkIdentifier = 5,
  tkOpen = 6, tkClose = 7, tkDotDot = 8, tkDot = 9, tkComma = 10, tkSemicolon = 11, tkPlus = 12,
  tkRelational = 13, tkAssign = 14, tkMinus = 15, tkColon = 16, tkDigitWord = 17, tkTime = 18,
  tkBracketOpen = 19, tkBracketClose = 20, tkLineComment = 21, tkSlash = 22, tkStar = 23,
  tkCharCode = 24, tkCaret = 25, tkAt = 26, tkError = 255
};

constexpr char16_t kEndChar = 26;

class TParser {
 public:
  explicit TParser(String parseString) : fParserString(std::move(parseString)) {}

  int NextToken();
  // The kind of the next token; ReadIndex is restored, the start indexes are not.
  int TokenLookAHead();
  int Token() const { return fToken; }
  int TokenStartIndex() const { return fTokenStartIndex; }
  int ReadIndex() const { return fReadIndex; }
  void SetReadIndex(int index) { fReadIndex = index; }
  // From TokenStartIndex up to ReadIndex; empty after an error.
  String TokenString() const;
  // From the previous token's start up to the last one's, trailing characters below 33 removed.
  String TokenLastString() const;
  char16_t CurrentChar() const;
  const String& Text() const { return fParserString; }

 private:
  char16_t CharAt(int index) const;
  char16_t PeekChar(int ahead) const { return CharAt(fReadIndex + ahead); }
  void SkipBlanks();
  bool SkipComment();
  int ScanToken();
  int ScanSymbol();
  int ScanRelational();
  int ScanString();
  int ScanDigitStart();
  bool ScanDate();
  bool ScanTime();
  bool ScanDecimal();
  bool ScanInteger();
  int CountDigits();

  String fParserString;
  int fToken = -1;
  int fTokenStartIndex = 1;
  int fTokenLastStartIndex = 1;
  int fReadIndex = 1;
};

bool IsFilterLetter(char16_t c);

}  // namespace brennic
