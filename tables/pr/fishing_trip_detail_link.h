// A detail's link to its fishing trip or fishing prepayment (its period): it follows the period
// through the period's detail list and is registered in the period's reference of its kind.
// Unlinking (or the detail's end) takes it off both, and leaves every other detail of the period
// following it.
#pragma once

#include <functional>
#include <utility>

#include "tables/pr/fishing_trip_table.h"

namespace brennic {

// Ranges detail on index 2 (keyed by the period's RecordId) on the period and goes to its first
// row.
void RangeOnFishingTrip(TvqTable& detail, int32_t tripRecordId);

// Master: a period table with DetailLinks(); Register: its reference of the detail's kind.
template <class Master, class Detail, void (Master::*Register)(Detail*)>
class TFishingPeriodLink {
 public:
  TFishingPeriodLink(Detail& detail, std::function<void(TvqTable&)> afterMasterScroll)
      : fDetail(detail), fLink(std::move(afterMasterScroll)) {}
  ~TFishingPeriodLink() { Link(nullptr); }
  TFishingPeriodLink(const TFishingPeriodLink&) = delete;
  TFishingPeriodLink& operator=(const TFishingPeriodLink&) = delete;

  Master* Period() const { return static_cast<Master*>(fLink.Master()); }
  // The linked period again changes nothing; null unlinks.
  void Link(Master* period) {
    Master* current = Period();
    if (period == current) return;
    if (current != nullptr) {
      (current->*Register)(nullptr);
      fLink.Unlink();
    }
    if (period == nullptr) return;
    fLink.Link(period->DetailLinks());
    (period->*Register)(&fDetail);
  }

 private:
  Detail& fDetail;
  TDetailLink fLink;
};

template <class Detail, void (TTablePrFishingTrips::*Register)(Detail*)>
class TFishingTripLink : public TFishingPeriodLink<TTablePrFishingTrips, Detail, Register> {
 public:
  using TFishingPeriodLink<TTablePrFishingTrips, Detail, Register>::TFishingPeriodLink;
  TTablePrFishingTrips* Master() const { return this->Period(); }
};

}  // namespace brennic
