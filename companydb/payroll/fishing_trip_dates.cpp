// Where a fisherman's period on a new trip starts: after the time off of his previous trip on
// the same ship, and after any other trip of his that overlaps the start.
#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

constexpr int32_t kCrewByEmployeeAndStart = 6;
constexpr int32_t kCrewByEmployeeAndEnd = 8;

uint32_t DateField(const TvqTable& table, const char16_t* field) {
  return static_cast<uint32_t>(lookups::FieldInteger(table, field));
}

// One filter condition on the crew table for as long as it lives; the table's conditions and
// its filtering switch are given back also on error.
class CrewFilterCondition {
 public:
  CrewFilterCondition(TvqTable& crew, const char16_t* field, const Variant& value,
                      TCompareType compare)
      : fCrew(crew), fWasFiltered(crew.Filtered()) {
    fIndex = crew.Filter(crew.vqFieldByName(field), value, compare, false);
    crew.SetFiltered(true);
  }
  ~CrewFilterCondition() {
    try {
      fCrew.DeleteFilter(fIndex);
      fCrew.SetFiltered(fWasFiltered);
    } catch (...) {
      // The read's own error is the one to report.
    }
  }
  CrewFilterCondition(const CrewFilterCondition&) = delete;
  CrewFilterCondition& operator=(const CrewFilterCondition&) = delete;

 private:
  TvqTable& fCrew;
  bool fWasFiltered;
  int fIndex = -1;
};

}  // namespace

uint32_t TvqDefaultDatabase::PrGetEmployeePreviousFishingTripDate(const String& employee,
                                                                  const String& ship,
                                                                  uint32_t lastDateFrom) {
  if (employee.empty()) return lastDateFrom;
  TvqTable& crew = tables::PrCrewTable(*this);
  crew.SetIndexNumber(kCrewByEmployeeAndStart);
  crew.SetRange({Variant::Str(employee)});
  for (crew.Last(); !crew.Bof(); crew.Prior()) {
    if (DateField(crew, u"DateFrom") >= lastDateFrom) continue;
    if (!PrFishingTripExists(lookups::FieldInteger(crew, u"FishingTripID"), false)) continue;
    TvqTable& trip = tables::PrFishingTripsTable(*this);
    if (CompareTextIcelandic(lookups::FieldText(trip, u"Ship"), ship) != 0) continue;
    if (DateField(crew, u"UnregisterDate") != 0) return lastDateFrom;
    return IncDays(DateField(trip, u"VacationEndDate"), 1);
  }
  return lastDateFrom;
}

bool TvqDefaultDatabase::PrDetectOverlappingFishingTripStartDate(const String& employee,
                                                                 int32_t currentTripId,
                                                                 uint32_t dateFrom,
                                                                 uint32_t& newDateFrom) {
  newDateFrom = dateFrom;
  if (employee.empty()) return false;
  TvqTable& crew = tables::PrCrewTable(*this);
  crew.SetIndexNumber(kCrewByEmployeeAndEnd);
  crew.SetRange({Variant::Str(employee), Variant::UInt32(dateFrom)}, {Variant::Str(employee)});
  uint32_t otherStart = 0;
  uint32_t otherEnd = 0;
  {
    const CrewFilterCondition otherTrips(crew, u"FishingTripID", Variant::Integer(currentTripId),
                                         NotEq);
    crew.First();
    if (crew.Eof()) return false;
    otherStart = DateField(crew, u"DateFrom");
    otherEnd = DateField(crew, u"DateTo");
  }
  if (otherStart >= dateFrom) return false;
  newDateFrom = IncDays(otherEnd, 1);
  return true;
}

}  // namespace brennic
