// A detail's hand link to a head that also keeps a reference to its detail of that kind, on the
// head's after-scroll chain (records/base/after_scroll_link.h): linking registers the detail with
// the head and puts the detail's reaction in front of the head's former handler, which the
// reaction passes on to through RunPrevious; unlinking, or the end of the link, takes both back.
// A head that is freed first must unlink its registered details (Link(nullptr)).
#pragma once

#include <memory>
#include <utility>

#include "db/table/table.h"
#include "records/base/after_scroll_link.h"

namespace brennic {

template <class Head, class Detail, void (Head::*Register)(Detail*)>
class TRegisteredScrollLink {
 public:
  TRegisteredScrollLink(Detail& detail, TvqTable::NotifyEvent afterMasterScroll)
      : fDetail(detail), fAfterMasterScroll(std::move(afterMasterScroll)) {}
  ~TRegisteredScrollLink() { Link(nullptr); }
  TRegisteredScrollLink(const TRegisteredScrollLink&) = delete;
  TRegisteredScrollLink& operator=(const TRegisteredScrollLink&) = delete;

  Head* Master() const { return fMaster; }
  // The linked head again changes nothing and answers false; null unlinks.
  bool Link(Head* head) {
    if (head == fMaster) return false;
    if (fMaster != nullptr) {
      (fMaster->*Register)(nullptr);
      fScroll.reset();
      fMaster = nullptr;
    }
    if (head == nullptr) return true;
    fMaster = head;
    (head->*Register)(&fDetail);
    fScroll = std::make_unique<TAfterScrollLink>();
    fScroll->Link(head, fAfterMasterScroll);
    return true;
  }
  // The head's handler from before this link, run on master (nothing when it had none).
  void RunPrevious(TvqTable& master) const {
    if (fScroll) fScroll->RunPrevious(master);
  }

 private:
  Detail& fDetail;
  TvqTable::NotifyEvent fAfterMasterScroll;
  Head* fMaster = nullptr;
  std::unique_ptr<TAfterScrollLink> fScroll;
};

}  // namespace brennic
