// How a detail table follows a master: it takes the master's after-scroll handler over and runs
// the one it found after its own, as a chain, so that details bound one after another all follow
// the master and unbinding one puts back what it replaced without cutting the others off.
#pragma once

#include <memory>

#include "db/table/table.h"

namespace brennic {

class TAfterScrollLink {
 public:
  struct Hook;
  TAfterScrollLink() = default;
  ~TAfterScrollLink() { Unlink(); }
  TAfterScrollLink(const TAfterScrollLink&) = delete;
  TAfterScrollLink& operator=(const TAfterScrollLink&) = delete;

  TvqTable* Master() const { return fMaster; }
  // Installs own as the master's after-scroll handler, keeping the former one for
  // RunPrevious; a bound master is unbound first. Null master only unbinds. false when
  // master is already the bound one (nothing changes).
  bool Link(TvqTable* master, TvqTable::NotifyEvent own);
  // Puts the master's former handler back; when another detail has chained on top since,
  // this link only passes on to the former handler from then on.
  void Unlink();
  // The handler the master had before this link, run on dataSet (nothing when it had none).
  void RunPrevious(TvqTable& dataSet) const;

 private:
  TvqTable* fMaster = nullptr;
  std::shared_ptr<Hook> fHook;
};

}  // namespace brennic
