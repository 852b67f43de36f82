/*
 * Splits a filter text into tokens: NextToken skips blanks and comments, notes where the token
 * starts and lets a scanner chosen by the first character move fReadIndex past it and name its
 * kind. The scanners share fReadIndex, and those that try a number, date or time may leave it part
 * way on failure, so their callers put it back before trying the next form. Once fToken is end or
 * error, CurrentChar yields kEndChar and later calls keep returning that kind.
 */
#include "db/filter/filter_tokenizer.h"

namespace brennic {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(char16_t c) { return c == 9 || c == 10 || c == 13 || c == 32; }

}  // namespace

bool IsFilterLetter(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_') return true;
  static constexpr char16_t kIcelandic[] = u"ÁÆÉÍÐÓÖÚÝÞáæéíðóöúýþ";
  for (char16_t letter : kIcelandic) {
    // The array ends in a zero, which must not count as a letter.
    if (letter != 0 && letter == c) return true;
  }
  return false;
}

char16_t TParser::CharAt(int index) const {
  // A character 26 inside the text reads the same as its end, so NextToken reports the end there.
  if (index < 1 || index > static_cast<int>(fParserString.size())) return kEndChar;
  return fParserString[index - 1];
}

char16_t TParser::CurrentChar() const {
  if (fToken == tkEnd || fToken == tkError) return kEndChar;
  return CharAt(fReadIndex);
}

// "{...}" or "(*...*)"; false when the comment does not end before the end of the text.
// On failure the position stays at the comment's start, where the error is reported.
bool TParser::SkipComment() {
  const int start = fReadIndex;
  const bool braces = PeekChar(0) == u'{';
  // Both opening characters are passed first, so the star in (*) cannot also serve as the closing
  // one.
  fReadIndex += braces ? 1 : 2;
  for (;;) {
    const char16_t c = PeekChar(0);
    // The index decides here, not the character, so a character 26 inside a comment does not end
    // the search.
    if (fReadIndex > static_cast<int>(fParserString.size())) {
      fReadIndex = start;
      return false;
    }
    if (braces && c == u'}') {
      ++fReadIndex;
      return true;
    }
    if (!braces && c == u'*' && PeekChar(1) == u')') {
      fReadIndex += 2;
      return true;
    }
    ++fReadIndex;
  }
}

void TParser::SkipBlanks() {
  for (;;) {
    while (IsBlank(CurrentChar())) ++fReadIndex;
    const char16_t c = CurrentChar();
    if (c != u'{' && !(c == u'(' && PeekChar(1) == u'*')) return;
    if (!SkipComment()) {
      fToken = tkError;
      return;
    }
    if (!IsBlank(CurrentChar())) return;
  }
}

int TParser::NextToken() {
  SkipBlanks();
  fTokenLastStartIndex = fTokenStartIndex;
  fTokenStartIndex = fReadIndex;
  // Tested after the start is stored, so that a comment without an end is reported at its first
  // character.
  if (fToken == tkError) return fToken;
  fToken = CurrentChar() == kEndChar ? tkEnd : ScanToken();
  return fToken;
}

// Token() keeps the looked-ahead kind, and an end or error stays in force. TokenString is empty
// until NextToken reads the token again, as the restored position is not beyond its start.
int TParser::TokenLookAHead() {
  const int readIndex = fReadIndex;
  const int kind = NextToken();
  fReadIndex = readIndex;
  return kind;
}

String TParser::TokenString() const {
  if (fToken == tkError || fReadIndex <= fTokenStartIndex) return String();
  return fParserString.substr(fTokenStartIndex - 1, fReadIndex - fTokenStartIndex);
}

String TParser::TokenLastString() const {
  // In "Amount > 100" with ">" just read, the starts are 1 and 8, so seven characters are taken
  // and the blank is dropped. After a look-ahead and the NextToken that follows it both starts are
  // equal, and the result is empty.
  if (fTokenStartIndex <= fTokenLastStartIndex) return String();
  String text =
      fParserString.substr(fTokenLastStartIndex - 1, fTokenStartIndex - fTokenLastStartIndex);
  while (!text.empty() && text.back() < 33) text.pop_back();
  return text;
}

int TParser::ScanToken() {
  const char16_t c = CurrentChar();
  if (IsFilterLetter(c)) {
    while (IsFilterLetter(CurrentChar()) || IsDigit(CurrentChar())) ++fReadIndex;
    return tkIdentifier;
  }
  if (IsDigit(c)) return ScanDigitStart();
  return ScanSymbol();
}

int TParser::ScanSymbol() {
  const char16_t c = CurrentChar();
  if (c == u'/' && PeekChar(1) == u'/') {
    while (CurrentChar() != kEndChar && CurrentChar() != 10 && CurrentChar() != 13) ++fReadIndex;
    return tkLineComment;
  }
  if (c == u'$') {
    if (!IsDigit(PeekChar(1))) return tkError;
    ++fReadIndex;
    CountDigits();
    return tkInteger;
  }
  if (String(u"*+-/:<=>").find(c) != String::npos) {
    const int start = fReadIndex;
    // Of these characters only a minus can lead a number: -12,5 is a decimal, while -12 lacks the
    // separator, so the position goes back and ScanInteger takes it.
    if (ScanDecimal()) return tkDecimal;
    fReadIndex = start;
    if (ScanInteger()) return tkInteger;
    fReadIndex = start;
    if (c == u'<' || c == u'=' || c == u'>') return ScanRelational();
    ++fReadIndex;
    switch (c) {
      case u'-': return tkMinus;
      case u'+': return tkPlus;
      case u'/': return tkSlash;
      case u'*': return tkStar;
      default: break;
    }
    // Only the colon gets this far, alone or as the first half of ":=".
    if (CurrentChar() != u'=') return tkColon;
    ++fReadIndex;
    return tkAssign;
  }
  if (c == u'#') {
    if (!IsDigit(PeekChar(1))) return tkError;
    ++fReadIndex;
    CountDigits();
    return tkCharCode;
  }
  if (c == u'\'') return ScanString();
  ++fReadIndex;
  switch (c) {
    case u'^': return tkCaret;
    case u'@': return tkAt;
    case u'(': return tkOpen;
    case u')': return tkClose;
    case u'[': return tkBracketOpen;
    case u']': return tkBracketClose;
    case u',': return tkComma;
    case u';': return tkSemicolon;
    case u'.':
      if (CurrentChar() != u'.') return tkDot;
      ++fReadIndex;
      return tkDotDot;
    default: return tkError;
  }
}

// "<", "=", ">", or one of the pairs "<=", "<>", ">=", "><"; any other pair of the three is none.
int TParser::ScanRelational() {
  const char16_t first = CurrentChar();
  ++fReadIndex;
  const char16_t second = CurrentChar();
  if (second != u'<' && second != u'=' && second != u'>') return tkRelational;
  if (first == u'=' || first == second) return tkError;
  ++fReadIndex;
  return tkRelational;
}

// Tab and characters 32 to 255 but the backslash; "\" takes the next character with it; a
// doubled quote stands for one.
int TParser::ScanString() {
  ++fReadIndex;
  for (;;) {
    if (fReadIndex > static_cast<int>(fParserString.size())) return tkError;
    const char16_t c = CurrentChar();
    if (c == u'\'') {
      ++fReadIndex;
      if (CurrentChar() != u'\'') return tkString;
      ++fReadIndex;
    } else if (c == u'\\') {
      const char16_t next = PeekChar(1);
      // After a final backslash next is 26, so that is an error too. A quote taken here does not
      // close the string.
      if (next < 32 || next > 255) return tkError;
      fReadIndex += 2;
    } else if (c == 9 || (c >= 32 && c <= 255)) {
      ++fReadIndex;
    } else {
      return tkError;
    }
  }
}

int TParser::ScanDigitStart() {
  const int start = fReadIndex;
  // The order matters: 12.5.2024 would otherwise be cut to the decimal 12.5, and 10:30 to the
  // integer 10.
  if (ScanDate()) return tkDate;
  fReadIndex = start;
  if (ScanTime()) return tkTime;
  fReadIndex = start;
  if (ScanDecimal()) return tkDecimal;
  fReadIndex = start;
  // The result can be ignored because the first character is known to be a digit.
  ScanInteger();
  if (!IsFilterLetter(CurrentChar())) return tkInteger;
  while (IsFilterLetter(CurrentChar()) || IsDigit(CurrentChar())) ++fReadIndex;
  return tkDigitWord;
}

int TParser::CountDigits() {
  int count = 0;
  while (IsDigit(CurrentChar())) {
    ++fReadIndex;
    ++count;
  }
  return count;
}

bool TParser::ScanDate() {
  for (int part = 0; part < 2; ++part) {
    const int digits = CountDigits();
    if (digits < 1 || digits > 2) return false;
    if (CurrentChar() != u'.' && CurrentChar() != u'/') return false;
    ++fReadIndex;
  }
  const int yearDigits = CountDigits();
  // Only digit counts are checked, so 99.99.99 passes as a date. The three year digits of 1.2.345
  // are refused, and ScanDigitStart then reads 1.2 as a decimal.
  return yearDigits == 2 || yearDigits == 4;
}

bool TParser::ScanTime() {
  int digits = CountDigits();
  if (digits < 1 || digits > 2 || CurrentChar() != u':') return false;
  ++fReadIndex;
  digits = CountDigits();
  if (digits < 1 || digits > 2) return false;
  // Seconds are taken only as exactly two digits: 10:30:45 is read whole, but 10:30:5 stops after
  // 10:30.
  if (CurrentChar() == u':' && IsDigit(PeekChar(1)) && IsDigit(PeekChar(2)) &&
      !IsDigit(PeekChar(3))) {
    fReadIndex += 3;
  }
  return true;
}

bool TParser::ScanDecimal() {
  if (CurrentChar() == u'-') ++fReadIndex;
  if (CountDigits() == 0) return false;
  if (CurrentChar() != u'.' && CurrentChar() != u',') return false;
  ++fReadIndex;
  // Digits are needed on both sides of the separator, so "5," falls back to the integer 5 and
  // leaves the comma.
  return CountDigits() > 0;
}

bool TParser::ScanInteger() {
  const int start = fReadIndex;
  if (CurrentChar() == u'-') ++fReadIndex;
  CountDigits();
  return fReadIndex > start;
}

}  // namespace brennic
