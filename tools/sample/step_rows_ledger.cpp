// The step rows of the ledger, bank, VAT and payables steps.
#include "tools/sample/step_rows.h"

namespace brennic::sample {

void AppendLedgerStepRows(const String&, RecordImages&) {}

}  // namespace brennic::sample
