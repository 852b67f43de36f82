/*
 * Reads and copies figures by the declared type of the field: text is trimmed and parsed, with 0
 * when that fails, and other types are read directly.
 */
#include "tables/ap/tolerant_figures.h"

#include "db/field/field.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {

double FigureOf(const TvqField& field) {
  if (!field.Active()) return 0;
  if (field.DataType() != ftString) return field.GetAsFloat();
  double value = 0;
  return TryStrToFloat(Trim(field.GetAsString()), value) ? value : 0;
}

int32_t WholeNumberOf(const TvqField& field) {
  if (field.DataType() != ftString) return field.GetAsInteger();
  return StrToIntDef(Trim(field.GetAsString()), 0);
}

void CopyFigureTolerant(TvqField* to, const TvqField* from) {
  // Text going to text is copied unchanged, so an unreadable figure is not turned into 0 there.
  if (from->DataType() != ftString || to->DataType() == ftString) {
    to->SetAsVariant(from->GetAsVariant());
  } else if (to->DataType() == ftFloat) {
    to->SetAsFloat(FigureOf(*from));
  } else if (to->DataType() == ftBoolean) {
    // The text "1" sets the flag; a blank text clears it.
    to->SetAsBoolean(WholeNumberOf(*from) != 0);
  } else {
    to->SetAsInteger(WholeNumberOf(*from));
  }
}

}  // namespace brennic
