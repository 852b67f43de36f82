// The issue date of the vendor invoices the import tests read and create.
#pragma once

#include "foundation/packed_dates.h"

namespace brennic::test {

inline const TDateTime kJune2 = DateRecToDateTime(PackDateRec(2025, 6, 2));

}  // namespace brennic::test
