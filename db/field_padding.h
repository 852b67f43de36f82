// The lowest and highest value of a field's internal type code, written into the field: ranges
// and key searches pad the key fields a caller leaves open with them.
#pragma once

namespace brennic {

class TvqField;

void SetFieldLowValue(TvqField& field);
void SetFieldHighValue(TvqField& field);

}  // namespace brennic
