/*
 * Runs an action as a fixed chain of handlers around a set of parameter fields, and takes its
 * description from its module.
 */
#include "foundation/vq_action.h"

#include "foundation/module_names.h"
#include "foundation/text_helpers.h"

namespace brennic {

String TvqAction::ModuleDescription() const {
  String description = MenuCaptionById(Module);
  if (description.empty()) description = ModuleNameById(Module);
  return RemoveChar(description, u'&');
}

void TvqAction::ResetParameters() {
  TableId = Recordid = DateFrom = DateTo = Options = ID = ExtraRecordId = 0;
  Number.clear();
  Name.clear();
  SSNumber.clear();
  ClubType.clear();
  UserId.clear();
  Password.clear();
  SubNumber.clear();
  OnAfterEvent = nullptr;
  OnBaseAfterEvent = nullptr;
  List.clear();
  SList.Clear();
  Success = false;
  Value = int64_t{1};
}

void TvqAction::OnExecuteAction(void* sender) {
  // This clears both after-events too, so they run only when OnSetParameters or a later handler of
  // the same run sets them.
  ResetParameters();
  if (OnSetParameters) OnSetParameters(this);
  if (OnMyExecute) OnMyExecute(sender);
  // Copies: a handler may clear or replace the event it runs from.
  if (TNotifyEvent after = OnAfterEvent) after(this);
  if (TNotifyEvent baseAfter = OnBaseAfterEvent) baseAfter(this);
  // An exception from a handler skips this reset; the one at the start of the next run then does
  // the clearing.
  ResetParameters();
}

}  // namespace brennic
