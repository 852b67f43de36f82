// Figures of purchase invoice records that some company files keep as text: a blank or
// unreadable text reads as 0, so that reading a head never raises for its file's layout.
#pragma once

#include <cstdint>

namespace brennic {

class TvqField;

// Also 0 for a field that is switched off.
double FigureOf(const TvqField& field);
int32_t WholeNumberOf(const TvqField& field);
// Copies from into to; a text into a figure or flag goes as the figure it reads as.
void CopyFigureTolerant(TvqField* to, const TvqField* from);

}  // namespace brennic
