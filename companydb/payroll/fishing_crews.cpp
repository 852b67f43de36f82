// Fishing trips and their crews: counts by status, a ship's last trip or prepayment period, the
// crew's deductions, a fisherman's own catch percentage and the department named as a ship.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

// PERSISTENT: the crew status values.
enum CrewStatus : int32_t { kAboard = 0, kInLand = 1, kSick = 2, kAbsent = 3 };

// Index numbers mean something only for their own table, and must be set before the range or
// search that uses them.
constexpr int32_t kCrewByTrip = 2;
constexpr int32_t kCrewByTripAndEmployee = 4;
// Used on both the trips table and the prepayment table, so index 3 has to start with the ship in
// each.
constexpr int32_t kTripsByShip = 3;
constexpr int32_t kPercentagesByTrip = 1;
constexpr int32_t kDim1Usual = 1;
constexpr int32_t kDim1ByName = 2;

// The last row of the ship's range on index 3 other than the current one; -1.
int32_t LastOtherOfShip(TvqTable& table, const String& ship, int32_t currentId) {
  // Without a ship there is no range to look in, and the answer is the same -1 as for a ship
  // without rows.
  if (ship.empty()) return -1;
  table.SetIndexNumber(kTripsByShip);
  table.SetRange({Variant::Str(ship)});
  table.Last();
  // Both ends at once means that the range is empty.
  if (table.Bof() && table.Eof()) return -1;
  // Only the last row is compared with the current one. With ids 7, 9 and 12 in index order, a
  // current id of 12 gives 9, but a current id of 9 gives 12: the result is the last other row,
  // not the one before the current.
  if (lookups::FieldInteger(table, u"RecordId") == currentId) {
    table.Prior();
    // There was nothing before the current row, so the ship has no other.
    if (table.Bof()) return -1;
  }
  return lookups::FieldInteger(table, u"RecordId");
}

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// Gives the dimension-1 table back on its usual index without a range.
class Dim1Restore {
 public:
  explicit Dim1Restore(TvqTable& dims) : fDims(dims) {}
  // Runs on every way out of the search. Nothing may escape from here: an exception leaving a
  // destructor ends the program.
  ~Dim1Restore() {
    try {
      fDims.CancelRange();
      fDims.SetIndexNumber(kDim1Usual);
    } catch (...) {
      // The search's own error is the one to report.
    }
  }
  Dim1Restore(const Dim1Restore&) = delete;
  Dim1Restore& operator=(const Dim1Restore&) = delete;

 private:
  TvqTable& fDims;
};

}  // namespace

// The counts are cleared first because the loop only adds to them, so a trip without crew gives
// four zeros. A status outside the four known values is counted nowhere, and the sum can then be
// less than the number of crew rows.
void TvqDefaultDatabase::PrGetFishingTripCrewCount(int32_t fishingTripID, int32_t& aboardCount,
                                                   int32_t& sickCount, int32_t& inLandCount,
                                                   int32_t& absentCount) {
  aboardCount = sickCount = inLandCount = absentCount = 0;
  TvqTable& crew = tables::PrCrewTable(*this);
  crew.SetIndexNumber(kCrewByTrip);
  crew.SetRange({Variant::Integer(fishingTripID)});
  for (crew.First(); !crew.Eof(); crew.Next()) {
    switch (lookups::FieldInteger(crew, u"CrewStatus")) {
      case kAboard: ++aboardCount; break;
      case kInLand: ++inLandCount; break;
      case kSick: ++sickCount; break;
      case kAbsent: ++absentCount; break;
      default: break;
    }
  }
}

// Gives -1 when the ship has no other trip; the prepayment method below does the same on its own
// table.
int32_t TvqDefaultDatabase::PrGetLastFishingTripID(const String& ship,
                                                   int32_t currentFishingTripID) {
  return LastOtherOfShip(tables::PrFishingTripsTable(*this), ship, currentFishingTripID);
}

int32_t TvqDefaultDatabase::PrGetLastFishingPrepayID(const String& ship,
                                                     int32_t currentFishingPrepayID) {
  return LastOtherOfShip(tables::PrFishingPrepayTable(*this), ship, currentFishingPrepayID);
}

// Inserts one deduction for each crew row and returns how many. The whole loop runs inside one
// RunInTransaction call, and errors are passed on rather than swallowed, so a failure at any crew
// member reaches the transaction.
int32_t TvqDefaultDatabase::PrCreateDeductionForCrew(int32_t fishingTripID,
                                                     const String& paymentCode,
                                                     uint32_t paymentDate) {
  return RunInTransaction(*this, [&] {
    int32_t count = 0;
    TvqTable& crew = tables::PrCrewTable(*this);
    TvqTable& deductions = tables::PrDeductionTable(*this);
    crew.SetIndexNumber(kCrewByTripAndEmployee);
    crew.SetRange({Variant::Integer(fishingTripID)});
    for (crew.First(); !crew.Eof(); crew.Next()) {
      // Raises for an unknown rank, and does so before Insert, so no half-made deduction is
      // pending. It also places the ranks table on the rank, from which the default amount is read
      // below.
      PrFishermanRankExists(lookups::FieldText(crew, u"FishermenRank"), true);
      ++count;
      deductions.Insert();
      try {
        deductions.vqFieldByName(u"Employee")->SetAsString(lookups::FieldText(crew, u"Employee"));
        deductions.vqFieldByName(u"PaymentCode")->SetAsString(paymentCode);
        deductions.vqFieldByName(u"Date")->SetAsInteger(static_cast<int32_t>(paymentDate));
        deductions.vqFieldByName(u"Amount")->SetAsFloat(
            lookups::FieldFloat(tables::PrFishermenRanksTable(*this), u"DefaultDeductionAmount"));
        deductions.Post();
      } catch (...) {
        // Drops the unfinished row before the error goes on to the transaction.
        deductions.Cancel();
        throw;
      }
    }
    return count;
  });
}

// The order of the tests matters: the trip must be found before its MultiPercentages field is
// read, and the employee before his wage scale and route. An unknown trip or employee gives false,
// not an error.
bool TvqDefaultDatabase::EmployeeHasFishingTripPercentageVariation(const String& employee,
                                                                   int32_t fishingTripId) {
  if (!PrFishingTripExists(fishingTripId, false) ||
      !lookups::FieldBoolean(tables::PrFishingTripsTable(*this), u"MultiPercentages") ||
      !GeEmployeeExists(employee, false)) {
    return false;
  }
  TvqTable& employees = tables::GeEmployeeTable(*this);
  const String wageScale = lookups::FieldText(employees, u"KaupskraId");
  const String route = lookups::FieldText(employees, u"LsjLeidSjomanns");
  TvqTable& percentages = tables::PRCatchDivPercentagesTable(*this);
  // One row of the trip must match both wage scale and route. A row with the right scale but
  // another route does not count.
  return lookups::FindInRange(percentages, kPercentagesByTrip, {Variant::Integer(fishingTripId)},
                              [&] {
                                return SameText(lookups::FieldText(percentages, u"KaupskraId"),
                                                wageScale) &&
                                       SameText(lookups::FieldText(percentages, u"LsjLeid"), route);
                              });
}

// Answers only when exactly one department bears the ship's name. An unknown ship, a blank name,
// no match or several matches all give an empty text.
String TvqDefaultDatabase::GetLikelyDim1FromShipName(const String& ship) {
  if (!ShipExists(ship, false)) return String();
  const String name = lookups::FieldText(tables::ShipsTable(*this), u"Name");
  if (name.empty()) return String();
  TvqTable& dims = tables::GEDim1Table(*this);
  // Made before the index and range are changed, so that each return below gives the table back as
  // usual.
  const Dim1Restore restore(dims);
  dims.SetIndexNumber(kDim1ByName);
  dims.SetRange({Variant::Str(name)});
  dims.First();
  if (dims.Eof()) return String();
  // Read before moving on, because Next leaves the row.
  const String number = lookups::FieldText(dims, u"Number");
  dims.Next();
  // Reaching the end after one step proves the match was the only one. Two departments with the
  // same name leave a second row here, and no guess is made between them.
  return dims.Eof() ? number : String();
}

}  // namespace brennic
