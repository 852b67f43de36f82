// The step rows of the attachment, e-document, time-stamp and EDI-code steps.
#include "tools/sample/step_rows.h"

namespace brennic::sample {

void AppendDocumentStepRows(const String&, RecordImages&) {}

void AppendDocumentInstallationRows(const String&, RecordImages&) {}
}  // namespace brennic::sample
