// A detail's hand link to a head that also keeps a reference to its detail of that kind: linking
// follows the head through the head's detail list (records/base/detail_link.h) and registers the
// detail with the head; unlinking, or the end of the link, takes it off both, and leaves every
// other detail of the head following it. Head must offer DetailLinks().
#pragma once

#include <functional>
#include <utility>

#include "db/table/table.h"
#include "records/base/detail_link.h"

namespace brennic {

template <class Head, class Detail, void (Head::*Register)(Detail*)>
class TRegisteredDetailLink {
 public:
  TRegisteredDetailLink(Detail& detail, std::function<void(TvqTable&)> afterMasterScroll)
      : fDetail(detail), fLink(std::move(afterMasterScroll)) {}
  ~TRegisteredDetailLink() { Link(nullptr); }
  TRegisteredDetailLink(const TRegisteredDetailLink&) = delete;
  TRegisteredDetailLink& operator=(const TRegisteredDetailLink&) = delete;

  Head* Master() const { return static_cast<Head*>(fLink.Master()); }
  // The linked head again changes nothing; null unlinks.
  void Link(Head* head) {
    Head* current = Master();
    if (head == current) return;
    if (current != nullptr) {
      (current->*Register)(nullptr);
      fLink.Unlink();
    }
    if (head == nullptr) return;
    fLink.Link(head->DetailLinks());
    (head->*Register)(&fDetail);
  }

 private:
  Detail& fDetail;
  TDetailLink fLink;
};

// Ranges detail on the index keyed by its head's RecordId and goes to its first row.
inline void RangeOnHeadRecord(TvqTable& detail, int32_t indexNumber, int32_t headRecordId) {
  detail.SetIndexNumber(indexNumber);
  detail.SetRange({Variant::Integer(headRecordId)});
  detail.First();
}

}  // namespace brennic
