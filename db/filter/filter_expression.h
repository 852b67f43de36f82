// Filter expressions: a table's filter text such as "(Amount > 100) AND (Name LIKE 'Jó*')" parsed
// once into a tree of tokens and evaluated for every record the table reads. Every comparison
// stands in parentheses; AND and OR have no precedence and a chain groups to the right. Operands
// that name a field of the table are linked to it; the rest are literals. Evaluation never
// throws: a comparison that cannot be made is false.
#pragma once

#include <memory>
#include <vector>

#include "platform/exception.h"
#include "platform/variant.h"

namespace brennic {

class TvqField;
class TvqFieldList;

// Every syntax error of a filter text; the message names the position (from 1) and the text.
class EvqParserError : public Exception {
 public:
  using Exception::Exception;
};

// One node: a comparison (Compare set: V1 Compare V2) or a logical node (Compare empty) whose
// left child is combined with its right child by Op ("AND" or "OR").
class TToken {
 public:
  Variant V1;
  Variant V2;
  String Compare;  // "=", "<", ">", "<>", ">=", "<=", "><", "LIKE", "NOT LIKE", "BETWEEN"
  String Op;
  TToken* Parent = nullptr;
  TvqField* V1Field = nullptr;
  TvqField* V2Field = nullptr;

  TToken* LeftChild() const { return fLeftChild; }
  TToken* RightChild() const { return fRightChild; }
  // The left child first, then the right; a third child throws Exception "BAD".
  void AddChild(TToken* child);
  bool IsTrue() const;

 private:
  TToken* fLeftChild = nullptr;
  TToken* fRightChild = nullptr;
};

// Owns every token of one tree, the root first.
class TExpression {
 public:
  TExpression();
  virtual ~TExpression();
  TExpression(const TExpression&) = delete;
  TExpression& operator=(const TExpression&) = delete;

  TToken* Root() const { return fRoot; }
  // Frees every token but a fresh root.
  void Clear();
  // A new token as the next child of parent.
  TToken* NewToken(TToken* parent);
  // Links field to every operand whose text equals its name (Icelandic order, case ignored);
  // whether any was linked.
  bool LinkFieldWithToken(TvqField& field);
  // Operands linked to fields take the fields' current values; a literal NULL beside a field
  // becomes the empty value of the field's type.
  void SetLinkedFieldValues();
  // Every operand named variableName takes value.
  void SetValue(const String& variableName, const Variant& value);
  virtual bool IsTrue();
  const std::vector<std::unique_ptr<TToken>>& Tokens() const { return fTokenList; }

 private:
  TToken* fRoot;
  std::vector<std::unique_ptr<TToken>> fTokenList;
};

// An expression over the fields of one table: IsTrue reads the current record first.
class TExpressionDataset : public TExpression {
 public:
  // Links each of the table's fields; the list must outlive the expression. controlsDisabled has
  // no effect.
  void SetDataset(const TvqFieldList& fields, bool controlsDisabled);
  bool CalcFieldInExpression() const { return fCalcFieldInExpression; }
  bool IsTrue() override;

 private:
  bool fCalcFieldInExpression = false;
  const TvqFieldList* fDataset = nullptr;
};

// Null for a blank text; else expression filled from text. Throws EvqParserError (the expression
// is freed) on a syntax error.
std::unique_ptr<TExpression> ParseFilterExpression(const String& text,
                                                   std::unique_ptr<TExpression> expression);
// The table's form: wildcards of the whole text converted first (LIKE patterns become regular
// expressions), then parsed into a TExpressionDataset; null for a blank text.
std::unique_ptr<TExpressionDataset> ParseTableFilter(const String& text);

}  // namespace brennic
