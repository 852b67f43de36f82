// Progress of the upgrade. This program has no windows: a progress form is never made, so the
// driver and the steps report only through the caller's handlers, each called only when given.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

struct TUpgradeHandlers;
class vqSplash;  // the window-only progress form; never made here

// Starts a phase: OnProgressCount(count), then OnMessage(caption, "", "", -1).
void ShowUpdateProgress(const TUpgradeHandlers& handlers, const String& caption, int32_t count);
// One step of the phase: OnMessage(text, "", "", -2).
void StepUpdateProgress(const TUpgradeHandlers& handlers, const String& text);

// Whether a progress form may be shown: on the main thread only.
bool ShouldShowProgress(const String& text, int32_t count);
// Always nullptr: there is no form to make.
vqSplash* CreateProgressForm(const String& caption, int32_t count, bool asDialog);

}  // namespace brennic
