// Registers the receivables and payables transaction and settlement table classes with the
// table-class registry under their names and ids.
#pragma once

namespace brennic {

void RegisterARAPTableClasses();

}  // namespace brennic
