/*
 * Always ends in ENotBuiltYet; the subject in brackets is added only when the catalogue has an
 * entry for the version and that entry has one.
 */
#include "upgrade/steps/unbuilt_step.h"

#include "platform/numbers.h"
#include "upgrade/company_upgrade_services.h"

namespace brennic {

void UnbuiltStep(TStepContext& context) {
  const TStepEntry* entry = FindStep(StepCatalogue(), context.Version);
  String text = u"Migration step " + IntToStr(context.Version) + u" is not built yet";
  if (entry != nullptr && entry->Subject != nullptr) text += u" (" + String(entry->Subject) + u")";
  throw ENotBuiltYet(text + u".");
}

}  // namespace brennic
