// Where a received document is booked, as the tests of its mappings and readiness name it.
#pragma once

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {

using Destination = TComboBox_GeUBLDocumentDestination;
inline constexpr Destination kPayables = Destination::_cbUBLDeAPAccountsPayable;
inline constexpr Destination kUnknown = Destination::_cbUBLDeUnknown;

}  // namespace brennic::test
