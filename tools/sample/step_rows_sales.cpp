// The step rows of the sales, inventory and serial-number steps.
#include "tools/sample/step_rows.h"

namespace brennic::sample {

void AppendSalesStepRows(const String&, RecordImages&) {}

void AppendSalesInstallationRows(const String&, RecordImages&) {}
}  // namespace brennic::sample
