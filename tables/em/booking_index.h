// The per-day booking index ("EMBINDEX"): for every resource-group owner (hotel), one row per day
// of each resource booking (kind 1 a named resource, 2 a number of a group's resources) and of
// each hotel booking (kind 0). TBookingIndexUtils fills it; the booking tables do not keep it in
// step themselves, so it is rebuilt whole when a company starts to use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "db/table/table.h"
#include "platform/datetime.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class EMBookingIndexObject;
class EMBookingObject;
class EMResourceBookingObject;
class TTableEMBooking;
class TvqDefaultDatabase;
class TTableEMResourceBooking;
class TTableEMResourceGroupOwner;

// Index 3 = (ResourceOwnerRecId, IndexBookingType, ResourceBookingRecId, DateIndex); index 4 =
// (ResourceOwnerRecId, IndexBookingType, BookingNumber, DateIndex).
class TTableEMBookingIndex : public TvqTable {
 public:
  TTableEMBookingIndex();
  EMBookingIndexObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableEMBookingIndex"; }

 private:
  EMBookingIndexObject* fObj = nullptr;
};

class TBookingIndexUtils {
 public:
  // Told the text of each row before it is indexed (finishTheRun false) and once at the end of a
  // pass (empty text, true); answering false ends the pass.
  using TOnSplash = std::function<bool(const String& messageString, bool finishTheRun)>;
  using TOnInteger = std::function<void(int32_t value)>;

  // Opens the four tables on the calling thread's company database.
  TBookingIndexUtils();
  // Opens the four tables on that company database.
  explicit TBookingIndexUtils(TvqDefaultDatabase& owner);
  ~TBookingIndexUtils();
  TBookingIndexUtils(const TBookingIndexUtils&) = delete;
  TBookingIndexUtils& operator=(const TBookingIndexUtils&) = delete;

  // Every owner, each in a transaction of its own, for the bookings and resource bookings whose
  // DateFrom lies in the window. Rows already there only get their Reserved refreshed; a walked
  // booking's rows of days it no longer covers go, so that a shortened stay frees its rooms, and
  // so do the owner's rows of bookings that are gone or now give rows of another kind, and, once
  // every owner is done, in a transaction of its own, the rows of owners that are gone. The
  // counts add up every owner's rows.
  void RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo);
  void RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo, int32_t& insertCount,
                      int32_t& updateCount);
  void RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo, int32_t ownerRecId);
  void RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo, int32_t ownerRecId,
                      int32_t& insertCount, int32_t& updateCount);

  // One row per day from dateFrom to dateTo (the time of day of dateFrom kept), found or added;
  // the number of rows added.
  int32_t InsertUpdateIndex(int32_t ownerRecId, const String& ownerNumber,
                            TComboBox_EMIndexBookingType indexBookingType,
                            const String& bookingNumber, int32_t bookingRecId,
                            int32_t resourceBookingRecId, const String& groupId,
                            const String& resourceCode, TDateTime dateFrom, TDateTime dateTo,
                            int32_t reserved);
  // The same for the row a resource-booking table stands on (kind 1 with a resource, else 2)
  // and for the row of an event-booking table (kind 0, under the hotel its owner number names).
  int32_t InsertUpdateIndex(const EMResourceBookingObject& resourceBookingObj);
  int32_t InsertUpdateIndex(const EMBookingObject& bookingObj);

  // The booking's own rows (kind 0), and every row of a resource booking; in the caller's
  // transaction.
  void DeleteBookingIndexes(const String& bookingNumber);
  void DeleteResourceBookingIndexes(int32_t resourceBookingRecId);
  // Whether the index is in use is a company setting, not this utility's to tell.
  static bool IndexExists() { return false; }

  TOnSplash OnTick;
  TOnInteger OnSetTickCount;
  // Kept for the caller; the utility does not read it.
  int32_t TickCount() const { return fTickCount; }
  void SetTickCount(int32_t count) { fTickCount = count; }

 private:
  void Open(TvqDefaultDatabase& database);
  bool Tick(const String& text, bool finishTheRun) const;
  void DeleteRangeRows();
  // Deletes the rows of the range set on the index whose day is not one the index makes for
  // the period.
  void DeleteDaysOutside(TDateTime dateFrom, TDateTime dateTo);
  // Deletes the owner's rows that no booking or resource booking of the owner gives any more.
  void DeleteRowsOfNoBooking(int32_t ownerRecId, const String& ownerNumber);
  // Deletes the rows whose owner is none of these.
  void DeleteRowsOfNoOwner(const std::set<int32_t>& owners);
  bool HotelBookingOf(const String& bookingNumber, const String& ownerNumber);
  bool ResourceBookingOf(int32_t resourceBookingRecId, int32_t ownerRecId, int32_t kind);

  std::unique_ptr<TTableEMBookingIndex> fTableEMBookingIndex;
  std::unique_ptr<TTableEMResourceBooking> fTableEMResourceBooking;
  std::unique_ptr<TTableEMBooking> fTableEMBooking;
  std::unique_ptr<TTableEMResourceGroupOwner> fTableEMResourceGroupOwner;
  TvqDefaultDatabase* fDatabase = nullptr;
  int32_t fTickCount = 0;
};

}  // namespace brennic
