// A step's progress through the driver's handlers, with the texts of its row in the step table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/format.h"
#include "platform/text.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic {

// The row's text number index (0 is the first), formatted with its message id and args.
String StepText(const TStepContext& context, size_t index, const FormatArgs& args = {});
// Starts a phase with the row's text number index and the given maximum.
void StartStepPhase(const TStepContext& context, size_t index, int32_t count);
// One unit of the current phase.
void AdvanceStep(const TStepContext& context, const String& text = String());

}  // namespace brennic
