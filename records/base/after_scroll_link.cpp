#include "records/base/after_scroll_link.h"

#include <utility>

namespace brennic {

// One installation on a master: its own handler while bound, and the master's former one. A
// handler chained on top of this one keeps calling it, so an unbound hook only passes on.
struct TAfterScrollLink::Hook {
  TvqTable::NotifyEvent own;
  TvqTable::NotifyEvent previous;
};

namespace {

struct HookCall {
  std::shared_ptr<TAfterScrollLink::Hook> hook;
  void operator()(TvqTable& dataSet) const {
    const std::shared_ptr<TAfterScrollLink::Hook> keep = hook;  // a handler may unbind
    if (keep->own) {
      keep->own(dataSet);
    } else if (keep->previous) {
      keep->previous(dataSet);
    }
  }
};

}  // namespace

bool TAfterScrollLink::Link(TvqTable* master, TvqTable::NotifyEvent own) {
  if (master != nullptr && master == fMaster) return false;
  Unlink();
  if (master == nullptr) return true;
  fMaster = master;
  fHook = std::make_shared<Hook>(Hook{std::move(own), master->InternalAfterScroll});
  master->InternalAfterScroll = HookCall{fHook};
  return true;
}

void TAfterScrollLink::Unlink() {
  if (fMaster == nullptr) return;
  const HookCall* installed = fMaster->InternalAfterScroll.target<HookCall>();
  if (installed != nullptr && installed->hook == fHook) {
    fMaster->InternalAfterScroll = fHook->previous;
  } else {
    fHook->own = nullptr;  // another detail chained on top: pass on to the former handler
  }
  fHook.reset();
  fMaster = nullptr;
}

void TAfterScrollLink::RunPrevious(TvqTable& dataSet) const {
  if (fHook != nullptr && fHook->previous) fHook->previous(dataSet);
}

}  // namespace brennic
