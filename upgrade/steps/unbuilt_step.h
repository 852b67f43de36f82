// The procedure of every step that this build does not have yet.
#pragma once

#include "upgrade/steps/step_catalogue.h"

namespace brennic {

// Raises ENotBuiltYet "Migration step <version> is not built yet (<subject>).".
void UnbuiltStep(TStepContext& context);

}  // namespace brennic
