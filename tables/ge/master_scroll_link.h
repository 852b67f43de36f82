// A detail table's hold on its master's after-scroll handler: while linked, every scroll of the
// master runs the detail's reaction and then the handler the master had before. Unlinking (or
// the link's end) gives the master that handler back, so the master must outlive a linked link.
#pragma once

#include <functional>
#include <utility>

#include "db/table/table.h"

namespace brennic {

class TMasterScrollLink {
 public:
  TMasterScrollLink() = default;
  TMasterScrollLink(const TMasterScrollLink&) = delete;
  TMasterScrollLink& operator=(const TMasterScrollLink&) = delete;
  ~TMasterScrollLink() { Link(nullptr, nullptr); }

  TvqTable* master() const { return fMaster; }
  void Link(TvqTable* master, std::function<void()> onScroll) {
    if (fMaster != nullptr) {
      fMaster->InternalAfterScroll = std::move(fPrevious);
      fPrevious = nullptr;
    }
    fMaster = master;
    if (master == nullptr) return;
    fPrevious = master->InternalAfterScroll;
    master->InternalAfterScroll = [this, onScroll = std::move(onScroll)](TvqTable& sender) {
      onScroll();
      if (fPrevious) fPrevious(sender);
    };
  }

 private:
  TvqTable* fMaster = nullptr;
  TvqTable::NotifyEvent fPrevious;
};

}  // namespace brennic
