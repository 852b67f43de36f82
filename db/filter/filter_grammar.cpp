// Filter = [ Group ] end; Group = "(" Item ")" [ Tail ]; Item = Comparison [ Tail ] | Group;
// Comparison = Operand Compare Operand; Tail = (AND | OR) Group. A Tail is tried only when an
// identifier follows; after the first group anything else ends the parse and is ignored.
#include "db/filter/filter_expression.h"
#include "db/filter/filter_tokenizer.h"
#include "foundation/wildcard_patterns.h"
#include "platform/format.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr const char16_t* kExpectedOpen = u"Expected \"(\" index %d. \"%s\"\n\"%s\"";
constexpr const char16_t* kExpectedClose = u"Expected \")\" index %d. \"%s\"\n\"%s\"";
constexpr const char16_t* kExpectedOperand =
    u"Expected Number,Name,String,Date index %d. \"%s\"\n\"%s\"";
constexpr const char16_t* kExpectedCompare = u"Expected Compare index %d. \"%s\"\n\"%s\"";
constexpr const char16_t* kExpectedAndOr = u"Expected AND/OR index %d. \"%s\"\n\"%s\"";

// This relies on the enum order, where kinds 1 to 5 are integer, date, decimal, string and
// identifier. Digit words such as 12ab and times are numbered higher and need their own tests.
bool IsOperand(int kind) {
  return (kind >= tkInteger && kind <= tkIdentifier) || kind == tkDigitWord || kind == tkTime;
}

class FilterGrammar {
 public:
  FilterGrammar(const String& text, TExpression& expression)
      : fParser(text), fExpression(expression) {}

  void Parse() {
    const int kind = fParser.NextToken();
    // A text that holds just a comment is not blank to ParseFilterExpression; it ends here with
    // nothing added under the root.
    if (kind == tkEnd) return;
    if (kind != tkOpen) Fail(kExpectedOpen);
    Group(fExpression.Root());
  }

 private:
  // The index is where the last token starts, while the quoted character is the one the tokenizer
  // now stands at, normally just after that token. At the end or after an error it is #26.
  [[noreturn]] void Fail(const char16_t* message) const {
    const String current(1, fParser.CurrentChar());
    throw EvqParserError(Format(message, {fParser.TokenStartIndex(), current, fParser.Text()}));
  }

  // "(" has just been read.
  void Group(TToken* current) {
    // For (A > 1) AND (B < 2) this makes a node N1 under the root, and A's comparison becomes its
    // left child. Tail then sets N1's Op to AND and adds the second group as N1's right child,
    // which is how a chain groups to the right.
    TToken* node = fExpression.NewToken(current);
    Item(node);
    if (fParser.NextToken() != tkClose) Fail(kExpectedClose);
    Tail(node);
  }

  void Item(TToken* node) {
    if (IsOperand(fParser.TokenLookAHead())) {
      // A tail inside the parentheses belongs to the comparison's own token: (A > 1 AND (B < 2))
      // sets Op there and puts the second group under it.
      Tail(Comparison(node));
      return;
    }
    if (fParser.NextToken() != tkOpen) Fail(kExpectedOpen);
    Group(node);
  }

  void Tail(TToken* node) {
    // A closing parenthesis or the end is only looked at, so the caller still reads it.
    if (fParser.TokenLookAHead() != tkIdentifier) return;
    fParser.NextToken();
    const String word = UpperCase(fParser.TokenString());
    if (word != u"AND" && word != u"OR") Fail(kExpectedAndOr);
    node->Op = word;
    if (fParser.NextToken() != tkOpen) Fail(kExpectedOpen);
    Group(node);
  }

  TToken* Comparison(TToken* node) {
    TToken* comparison = fExpression.NewToken(node);
    fParser.NextToken();
    comparison->V1 = Variant::Str(OperandText());
    comparison->Compare = CompareWord();
    if (!IsOperand(fParser.NextToken())) Fail(kExpectedOperand);
    comparison->V2 = Variant::Str(OperandText());
    return comparison;
  }

  // A string loses its quotes; doubled quotes inside stay doubled.
  String OperandText() const {
    String text = fParser.TokenString();
    // A string token has at least its two quotes, so the length cannot go below zero; '' gives an
    // empty text.
    if (fParser.Token() == tkString) text = text.substr(1, text.size() - 2);
    return text;
  }

  String CompareWord() {
    int kind = fParser.NextToken();
    if (kind == tkRelational) return fParser.TokenString();
    if (kind != tkIdentifier) Fail(kExpectedCompare);
    const String word = UpperCase(fParser.TokenString());
    if (word == u"LIKE" || word == u"BETWEEN") return word;
    if (word != u"NOT") Fail(kExpectedCompare);
    // After NOT only LIKE is negated; any other compare stands on its own.
    kind = fParser.NextToken();
    if (kind == tkRelational) return fParser.TokenString();
    const String next = kind == tkIdentifier ? UpperCase(fParser.TokenString()) : String();
    if (next == u"LIKE") return u"NOT LIKE";
    if (next == u"BETWEEN") return next;
    Fail(kExpectedCompare);
  }

  TParser fParser;
  TExpression& fExpression;
};

}  // namespace

std::unique_ptr<TExpression> ParseFilterExpression(const String& text,
                                                   std::unique_ptr<TExpression> expression) {
  if (Trim(text).empty()) return nullptr;
  FilterGrammar(text, *expression).Parse();
  return expression;
}

std::unique_ptr<TExpressionDataset> ParseTableFilter(const String& text) {
  String converted = text;
  // Positions and text in error messages refer to the converted text, since that is what the
  // parser is given.
  ConvertWildcardText(converted);
  std::unique_ptr<TExpression> parsed =
      ParseFilterExpression(converted, std::make_unique<TExpressionDataset>());
  // The downcast holds because the object was created as a TExpressionDataset just above; for a
  // blank text a null pointer is cast and returned.
  return std::unique_ptr<TExpressionDataset>(static_cast<TExpressionDataset*>(parsed.release()));
}

}  // namespace brennic
