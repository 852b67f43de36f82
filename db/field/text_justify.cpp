#include "db/field/text_justify.h"

#include <algorithm>

#include "db/field/field.h"

namespace brennic {

int RightJustWidth(const TvqField& field) {
  int width = field.MaxInputLength > 0 ? field.MaxInputLength : 12;
  if (field.GetDataSize() - 1 < 12) width = std::max(field.GetDataSize() - 1, 0);
  return width;
}

String RightJustified(const String& text, int width) {
  const String head = text.substr(0, static_cast<size_t>(width));
  return String(static_cast<size_t>(width) - head.size(), u' ') + head;
}

}  // namespace brennic
