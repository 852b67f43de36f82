/*
 * Checks an identification number by length, digits and a weighted sum.
 */
#include "foundation/neighbour_services.h"

namespace brennic {

bool NeighbourIsValidIdNumber(const AnsiStr& text) {
  static constexpr int kWeights[9] = {3, 2, 7, 6, 5, 4, 3, 2, 1};
  if (text.size() != 10) return false;
  int sum = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    // The tenth character must be a digit but carries no weight.
    if (i < 9) sum += kWeights[i] * (text[i] - '0');
  }
  return sum % 11 == 0;
}

}  // namespace brennic
