// A detail's link to a head that also keeps a reference of the detail of its kind: the detail
// follows the head through the head's detail list (detail_link.h) and is registered with the
// head through the head's setter. Linking another head, or null, takes it off the former one
// (its setter given null); the detail's end unlinks it. Head must give DetailLinks().
#pragma once

#include <functional>
#include <utility>

#include "db/table/table.h"
#include "records/base/detail_link.h"

namespace brennic {

template <class Head, class Detail>
class TRegisteredDetailLink {
 public:
  using Register = void (Head::*)(Detail*);
  TRegisteredDetailLink(Detail& detail, Register registerDetail,
                        std::function<void(TvqTable&)> afterMasterScroll)
      : fDetail(detail), fRegister(registerDetail), fLink(std::move(afterMasterScroll)) {}
  ~TRegisteredDetailLink() { Link(nullptr); }
  TRegisteredDetailLink(const TRegisteredDetailLink&) = delete;
  TRegisteredDetailLink& operator=(const TRegisteredDetailLink&) = delete;

  Head* Master() const { return static_cast<Head*>(fLink.Master()); }
  // The linked head again changes nothing; null unlinks.
  void Link(Head* head) {
    Head* current = Master();
    if (head == current) return;
    if (current != nullptr) {
      (current->*fRegister)(nullptr);
      fLink.Unlink();
    }
    if (head == nullptr) return;
    fLink.Link(head->DetailLinks());
    (head->*fRegister)(&fDetail);
  }

 private:
  Detail& fDetail;
  Register fRegister;
  TDetailLink fLink;
};

// Ranges detail on the index keyed by its head's RecordId and goes to its first row.
inline void RangeOnHeadRecord(TvqTable& detail, int32_t indexNumber, int32_t headRecordId) {
  detail.SetIndexNumber(indexNumber);
  detail.SetRange({Variant::Integer(headRecordId)});
  detail.First();
}

}  // namespace brennic
