#include "upgrade/steps/field_move.h"

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

bool HoldsValue(const TvqField& source) {
  return source.IsNumber() ? source.GetAsLargeInt() != 0 : !source.GetAsString().empty();
}

// A number's decimal text, whatever display format the field has.
String ValueText(const TvqField& source) {
  return source.IsNumber() ? IntToStr(source.GetAsLargeInt()) : source.GetAsString();
}

void Empty(TvqField& source) {
  if (source.IsNumber()) {
    source.SetAsInteger(0);
  } else {
    source.SetAsString(String());
  }
}

}  // namespace

void MoveRetiredField(TvqTable& table, const TFieldMove& move, const TFieldMoveHook& onRow,
                      const TFieldMoveHook& onMoved) {
  TvqField& source = *table.vqFieldByName(move.Source);
  TvqField& target = *table.vqFieldByName(move.Target);
  table.SetIndexNumber(move.Index);
  for (table.First(); !table.Eof(); table.Next()) {
    if (onRow) onRow(table);
    if (!HoldsValue(source)) continue;
    table.Edit();
    target.SetAsString(ValueText(source));
    if (!move.KeepSource) Empty(source);
    if (onMoved) onMoved(table);
    table.Post();
  }
}

}  // namespace brennic
