#include "db/filter/filter_expression.h"

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/filter/filter_compare.h"
#include "foundation/icelandic_collation.h"
#include "foundation/wildcard_patterns.h"

namespace brennic {
namespace {

bool Combine(bool left, const String& op, bool right) {
  return op == u"OR" ? left || right : left && right;
}

// LIKE patterns arrive converted (the table converts its whole filter text before parsing).
bool CompareOperands(const TToken& token) {
  try {
    if (token.Compare == u"LIKE" || token.Compare == u"NOT LIKE") {
      const bool matches = WildcardToRegex(token.V2.AsString(), token.V1.AsString(), true);
      return token.Compare == u"LIKE" ? matches : !matches;
    }
    const FilterOrder order = CompareFilterValues(token.V1, token.V2);
    if (token.Compare == u"=") return order == FilterOrder::Equal;
    if (token.Compare == u"<") return order == FilterOrder::Less;
    if (token.Compare == u">") return order == FilterOrder::Greater;
    if (token.Compare == u"<>") return order != FilterOrder::Equal;
    if (token.Compare == u">=") return order == FilterOrder::Greater || order == FilterOrder::Equal;
    if (token.Compare == u"<=") return order == FilterOrder::Less || order == FilterOrder::Equal;
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

bool NamesOperand(const Variant& operand, const String& name) {
  return operand.IsText() && CompareTextIcelandic(operand.AsString(), name) == 0;
}

bool HoldsDateOrTime(const TvqField& field) {
  const TFieldType type = field.DataType();
  return type == ftDate || type == ftTime || type == ftDateTime || type == ftTimeStamp;
}

// Dates and times compare as date-times whatever form the field's variant takes (a packed date
// reads as an integer), and an empty one (0) as Null.
Variant FieldValue(const TvqField& field) {
  if (field.DataType() == ftString && field.StringRJust) return Variant::Str(field.GetText(true));
  if (HoldsDateOrTime(field)) {
    const double value = field.GetAsDateTime();
    return value == 0 ? Variant::Null() : Variant::Date(value);
  }
  return field.GetAsVariant();
}

// What the word NULL stands for beside a field of this type; the word itself where none is
// defined.
Variant EmptyValueOf(const TvqField& field, const Variant& word) {
  switch (field.DataType()) {
    case ftString: case ftWideString: case ftBytes:
      return Variant::Str(String());
    case ftSmallint: case ftInteger: case ftWord:
      return Variant::Integer(0);
    case ftFloat: case ftCurrency:
      return Variant::Double(0);
    case ftBoolean:
      return Variant::Boolean(false);
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
      return Variant::Null();
    default:
      return word;
  }
}

}  // namespace

void TToken::AddChild(TToken* child) {
  if (!fLeftChild) {
    fLeftChild = child;
  } else if (!fRightChild) {
    fRightChild = child;
  } else {
    throw Exception(u"BAD");
  }
}

// A comparison that carries a tail of its own ("(A = 1 AND (B = 2))") joins its one child by Op,
// as a logical node joins its right child.
bool TToken::IsTrue() const {
  if (!Compare.empty()) {
    const bool result = CompareOperands(*this);
    return fLeftChild ? Combine(result, Op, fLeftChild->IsTrue()) : result;
  }
  bool result = fLeftChild ? fLeftChild->IsTrue() : true;
  if (fRightChild) result = Combine(result, Op, fRightChild->IsTrue());
  return result;
}

TExpression::TExpression() { Clear(); }

TExpression::~TExpression() = default;

void TExpression::Clear() {
  fTokenList.clear();
  fTokenList.push_back(std::make_unique<TToken>());
  fRoot = fTokenList.front().get();
}

TToken* TExpression::NewToken(TToken* parent) {
  fTokenList.push_back(std::make_unique<TToken>());
  TToken* token = fTokenList.back().get();
  token->Parent = parent;
  if (parent) parent->AddChild(token);
  return token;
}

bool TExpression::LinkFieldWithToken(TvqField& field) {
  bool linked = false;
  for (const std::unique_ptr<TToken>& token : fTokenList) {
    if (NamesOperand(token->V1, field.FieldName())) {
      token->V1Field = &field;
      linked = true;
    }
    if (NamesOperand(token->V2, field.FieldName())) {
      token->V2Field = &field;
      linked = true;
    }
  }
  return linked;
}

void TExpression::SetLinkedFieldValues() {
  for (const std::unique_ptr<TToken>& token : fTokenList) {
    if (token->V1Field) {
      token->V1 = FieldValue(*token->V1Field);
      if (!token->V2Field && token->V2.IsText() && token->V2.AsString() == u"NULL") {
        token->V2 = EmptyValueOf(*token->V1Field, token->V2);
      }
    }
    if (token->V2Field) token->V2 = FieldValue(*token->V2Field);
  }
}

void TExpression::SetValue(const String& variableName, const Variant& value) {
  for (const std::unique_ptr<TToken>& token : fTokenList) {
    if (NamesOperand(token->V1, variableName)) token->V1 = value;
    if (NamesOperand(token->V2, variableName)) token->V2 = value;
  }
}

bool TExpression::IsTrue() { return fRoot->IsTrue(); }

void TExpressionDataset::SetDataset(const TvqFieldList& fields, bool /*controlsDisabled*/) {
  fCalcFieldInExpression = false;
  fDataset = &fields;
  for (int i = 0; i < fields.Count(); ++i) {
    TvqField& field = *fields.Fields(i);
    if (LinkFieldWithToken(field) && field.Calculated()) fCalcFieldInExpression = true;
  }
}

// A field that cannot be read leaves the record out rather than failing the read.
bool TExpressionDataset::IsTrue() {
  try {
    SetLinkedFieldValues();
  } catch (const std::exception&) {
    return false;
  }
  return TExpression::IsTrue();
}

}  // namespace brennic
