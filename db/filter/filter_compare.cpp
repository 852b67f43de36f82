#include "db/filter/filter_compare.h"

#include "foundation/icelandic_collation.h"
#include "platform/date_time_text.h"

namespace brennic {
namespace {

template <typename T>
FilterOrder Order(T a, T b) {
  if (a < b) return FilterOrder::Less;
  if (b < a) return FilterOrder::Greater;
  return a == b ? FilterOrder::Equal : FilterOrder::Unordered;
}

double AsDate(const Variant& value) {
  return value.IsText() ? StrToDateTime(value.AsString()) : value.AsDouble();
}

}  // namespace

FilterOrder CompareFilterValues(const Variant& a, const Variant& b) {
  const bool aNull = a.Type() == varNull;
  const bool bNull = b.Type() == varNull;
  if (aNull || bNull) return aNull && bNull ? FilterOrder::Equal : FilterOrder::Unordered;
  const bool aText = a.IsText() || a.Type() == varEmpty;
  const bool bText = b.IsText() || b.Type() == varEmpty;
  if (aText && bText) return Order<int>(CompareTextIcelandic(a.AsString(), b.AsString()), 0);
  if (a.Type() == varBoolean || b.Type() == varBoolean) {
    return Order<int>(a.AsBoolean(), b.AsBoolean());
  }
  if (a.Type() == varDate || b.Type() == varDate) return Order(AsDate(a), AsDate(b));
  return Order(a.AsDouble(), b.AsDouble());
}

}  // namespace brennic
