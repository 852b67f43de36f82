// The event-management resource tables the database cache reads: resources ("EMRES", index 1 =
// (Number, OwnerRecordId)), resource groups ("EMRGROUP", index 1 = (GroupId, OwnerRecordId)) and
// booking periods ("EMRBOPER", index 4 begins with PeriodGroupID). Each post and each delete
// marks its map in the cache of the company database the table belongs to for a rebuild.
#pragma once

#include "db/table/table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class EMResourceObject;
class EMResourceGroupObject;
class EMResourceBookingPeriodsObject;
class TvqDatabaseCache;
class TValidationMessages;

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

// A resource: a room of a hotel's room type, else a sub-resource (a member of staff, a place or
// an item) of its group. The group's texts and colour come as calculated fields, read only while
// one of them is active (resource_table.cpp).
class TTableEMResource : public TEMCachedTable<EMResourceObject> {
 public:
  TTableEMResource();
  // The kind of booking the table serves; fixed by its owner before opening.
  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;

  TvqField* GroupDescription() const { return fGroupDescription; }
  TvqField* ParentGroupId() const { return fParentGroupId; }
  TvqField* ParentGroupDescription() const { return fParentGroupDescription; }
  TvqField* Color() const { return fColor; }

  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

 protected:
  void MarkCacheDirty(TvqDatabaseCache& cache) override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableEMResource"; }

 private:
  String StoredNumber();
  TvqField* fGroupDescription = nullptr;
  TvqField* fParentGroupId = nullptr;
  TvqField* fParentGroupDescription = nullptr;
  TvqField* fColor = nullptr;
};

// A resource group of an owner: for a hotel a room type. Its owner's number and its remark (a
// memo, misc id 200) are looked-up fields; the remark is written with the row in one transaction
// (resource_group_table.cpp).
class TTableEMResourceGroup : public TEMCachedTable<EMResourceGroupObject> {
 public:
  TTableEMResourceGroup();
  // Fixed by the table's user before inserting rows.
  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;
  TComboBox_EMResourceGroupType ResourceGroupType =
      TComboBox_EMResourceGroupType::_cbEMResourceTypeUndefined;

  TvqField* OwnerNumber() const { return fOwnerNumber; }
  TvqField* ExtraDesc() const { return fExtraDesc; }
  TvqField* ParentGroupDescription() const { return fParentGroupDescription; }

  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

 protected:
  void MarkCacheDirty(TvqDatabaseCache& cache) override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableEMResourceGroup"; }

 private:
  void ValidateChannelManagerPrice(TValidationMessages& messages);
  TvqField* fOwnerNumber = nullptr;
  TvqField* fExtraDesc = nullptr;
  TvqField* fParentGroupDescription = nullptr;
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
