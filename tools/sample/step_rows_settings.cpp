// The step rows of the settings, user, payroll, member and shared-table steps.
#include "tools/sample/step_rows.h"

namespace brennic::sample {

void AppendSettingsStepRows(const String&, RecordImages&) {}

void AppendSettingsInstallationRows(const String&, RecordImages&) {}
}  // namespace brennic::sample
