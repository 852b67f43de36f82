/*
 * Passes upgrade progress to the caller's handlers, where the last OnMessage argument tells a
 * phase start (-1) from a step (-2).
 */
#include "upgrade/update_progress.h"

#include "foundation/process_identity.h"
#include "upgrade/progress_handlers.h"

namespace brennic {

void ShowUpdateProgress(const TUpgradeHandlers& handlers, const String& caption, int32_t count) {
  // The count goes out first, so the total is known before the caption arrives.
  if (handlers.OnProgressCount) handlers.OnProgressCount(count);
  if (handlers.OnMessage) handlers.OnMessage(caption, String(), String(), -1);
}

void StepUpdateProgress(const TUpgradeHandlers& handlers, const String& text) {
  if (handlers.OnMessage) handlers.OnMessage(text, String(), String(), -2);
}

bool ShouldShowProgress(const String&, int32_t) { return IsMainThread(0); }

vqSplash* CreateProgressForm(const String&, int32_t, bool) { return nullptr; }

}  // namespace brennic
