// A detail's link to its fishing trip: it follows the trip through the trip's detail list and
// is registered in the trip's reference of its kind. Unlinking (or the detail's end) takes it
// off both, and leaves every other detail of the trip following it.
#pragma once

#include <functional>
#include <utility>

#include "tables/pr/fishing_trip_table.h"

namespace brennic {

// Ranges detail on index 2 (keyed by the trip's RecordId) on the trip and goes to its first row.
void RangeOnFishingTrip(TvqTable& detail, int32_t tripRecordId);

template <class Detail, void (TTablePrFishingTrips::*Register)(Detail*)>
class TFishingTripLink {
 public:
  TFishingTripLink(Detail& detail, std::function<void(TvqTable&)> afterMasterScroll)
      : fDetail(detail), fLink(std::move(afterMasterScroll)) {}
  ~TFishingTripLink() { Link(nullptr); }
  TFishingTripLink(const TFishingTripLink&) = delete;
  TFishingTripLink& operator=(const TFishingTripLink&) = delete;

  TTablePrFishingTrips* Master() const {
    return static_cast<TTablePrFishingTrips*>(fLink.Master());
  }
  // The linked trip again changes nothing; null unlinks.
  void Link(TTablePrFishingTrips* trip) {
    TTablePrFishingTrips* current = Master();
    if (trip == current) return;
    if (current != nullptr) {
      (current->*Register)(nullptr);
      fLink.Unlink();
    }
    if (trip == nullptr) return;
    fLink.Link(trip->DetailLinks());
    (trip->*Register)(&fDetail);
  }

 private:
  Detail& fDetail;
  TDetailLink fLink;
};

}  // namespace brennic
