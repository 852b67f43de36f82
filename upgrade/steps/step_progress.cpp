#include "upgrade/steps/step_progress.h"

#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "upgrade/update_progress.h"

namespace brennic {

String StepText(const TStepContext& context, size_t index, const FormatArgs& args) {
  const TStepEntry* entry = FindStep(StepCatalogue(), context.Version);
  if (entry == nullptr || index >= entry->Texts.size()) {
    throw Exception(u"Step " + IntToStr(context.Version) + u" has no such progress text.");
  }
  const TStepProgressText& text = entry->Texts[index];
  return FormatCatalogMessage(text.Text, args, text.MessageId);
}

void StartStepPhase(const TStepContext& context, size_t index, int32_t count) {
  ShowUpdateProgress(context.Handlers, StepText(context, index), count);
}

void AdvanceStep(const TStepContext& context, const String& text) {
  StepUpdateProgress(context.Handlers, text);
}

}  // namespace brennic
