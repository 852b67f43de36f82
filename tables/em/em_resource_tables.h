// The event-management resource tables the database cache reads: resources ("EMRES", index 1 =
// (Number, OwnerRecordId)), resource groups ("EMRGROUP", index 1 = (GroupId, OwnerRecordId)) and
// booking periods ("EMRBOPER", index 4 begins with PeriodGroupID). Each post and each delete
// marks its map in the cache of the company database the table belongs to for a rebuild.
#pragma once

#include "db/table/table.h"

namespace brennic {

class EMResourceObject;
class EMResourceGroupObject;
class EMResourceBookingPeriodsObject;
class TvqDatabaseCache;

// The pattern the three share: file, area and id from the registry, the record definition bound
// in DoCreateFields, the cache's dirty flag set after a post or a delete.
template <class Record>
class TEMCachedTable : public TvqTable {
 public:
  // The bound record definition; null until the first open builds the fields.
  Record* Obj() const { return fObj; }

 protected:
  explicit TEMCachedTable(int32_t tableId);
  void DoCreateFields() override;
  void DoAfterPost() override;
  void DoAfterDelete() override;
  virtual void MarkCacheDirty(TvqDatabaseCache& cache) = 0;

 private:
  void MarkOwnCacheDirty();
  Record* fObj = nullptr;
};

class TTableEMResource : public TEMCachedTable<EMResourceObject> {
 public:
  TTableEMResource();

 protected:
  void MarkCacheDirty(TvqDatabaseCache& cache) override;
  String ClassName() const override { return u"_TTableEMResource"; }
};

class TTableEMResourceGroup : public TEMCachedTable<EMResourceGroupObject> {
 public:
  TTableEMResourceGroup();

 protected:
  void MarkCacheDirty(TvqDatabaseCache& cache) override;
  String ClassName() const override { return u"_TTableEMResourceGroup"; }
};

// The slots of a day in a booking-period group; the rules are in booking_period_rules.cpp.
class TTableEMResourceBookingPeriods : public TEMCachedTable<EMResourceBookingPeriodsObject> {
 public:
  TTableEMResourceBookingPeriods();
  void Validate(StringList* warningMessage) override;
  // Kept for the callers that pass the groups table; the rows follow no master.
  void LinkMaster(TvqTable* /*tableMaster*/) {}

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  void MarkCacheDirty(TvqDatabaseCache& cache) override;
  String ClassName() const override { return u"_TTableEMResourceBookingPeriods"; }
};

}  // namespace brennic
