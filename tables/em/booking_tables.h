// The event-management tables the booking index is built from: event bookings ("EMBOOK",
// tables/em/booking_table.h), resource bookings ("EMRBOOK", resource_booking_*.cpp) and the
// resource-group owners, the hotels ("EMRGOWN", resource_owner_table.cpp).
#pragma once

#include <functional>
#include <memory>

#include "db/table/table.h"
#include "records/base/after_scroll_link.h"
#include "tables/em/booking_table.h"

namespace brennic {

class EMResourceBookingObject;
class EMResourceGroupOwnerObject;

// A resource booking: one named resource (for a hotel a room) or, with ResourceCode empty, a
// number of unnamed resources of a group, for an event booking over a period. Index 0 is
// RecordId, index 1 begins with (ResourceOwnerRecId, ResourceCode), index 2 with BookingNumber,
// index 3 with (DateFrom, ResourceOwnerRecId), index 12 is (BookingNumber,
// ResourceLinkMasterRecId), -1 there on the rows linked under none.
//
// The side tables are made on first use only, so that a table that is only read stays cheap and
// writes nothing. The calculated display values and the price rules come with the booking
// screens; of the calculated fields the totals with tax are off until a service switches them on
// (tables/em/pending_calc_fields.h), the others stay empty.
class TTableEMResourceBooking : public TvqTable {
 public:
  TTableEMResourceBooking();
  ~TTableEMResourceBooking() override;
  EMResourceBookingObject* Obj() const { return fObj; }
  TvqField* TotalAmountWithTax() const { return fTotalAmountWithTax; }
  TvqField* TotalCurAmountWithTax() const { return fTotalCurAmountWithTax; }

  // Fixed by the table's user before opening.
  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;
  // The booking whose next resource-booking number new rows take as their postfix.
  String BookingNumber;
  // The master link shows only the rows linked under none.
  bool OnlyResourceOwner = false;
  // Carried for the callers; no rule here reads them.
  bool CheckResourceAvailability = false;
  bool DoCalculateDefaultPrices = true;
  // While true a resource booking's post and delete keep the counters of its booking; the
  // booking's delete clears it for its own cascade and gives it back on every way out.
  bool UpdateMasterTableCounters = true;
  bool IncBookingNumberPostfix = false;
  // The delete takes the rows linked under this one along.
  bool DeleteResourceBookingChilds = false;
  // The delete takes the row's own price rows along (not those of its hotel-room bookings).
  bool DeleteResourceBookingPrices = true;
  bool ShowAllocatedResources = false;
  bool DisplayResourceGroupColor = false;
  bool DisplayGeRequestColor = false;
  bool ManualPriceCleared = false;
  bool UpdateResourceBookingPricesTable = false;

  // Side tables on this table's database, made and opened on first use.
  TTableEMBooking* MasterTable() const { return fMasterTable; }
  TvqTable& TheEMHotelRoomUsageTable();
  TvqTable& TheEMResourceBookingPricesTable();
  TvqTable& GeRequestTable();
  TvqTable& PjJobTable();

  // Makes the booking table this table's master (null unlinks): the master's rows scroll this
  // table to the booking's resource bookings; its former after-scroll handler runs after.
  void LinkMaster(TTableEMBooking* tableMaster);
  // Index 0 and an exact search for the record id.
  bool GotoRecord(int32_t recordId);
  // A supplemental key over RecordModified, unless the last key already begins with it or a
  // transaction is active (the record manager cannot add a key inside one).
  void CreateRecordModIndex();
  // Adds the changes to the booking's counters (and widens its period) through the company's
  // service; see resource_booking_counters.cpp for when it is asked.
  void UpdateMasterBookingCounters(int32_t reservedChanged, int32_t confirmedChanged,
                                   int32_t allocatedChanged);

  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableEMResourceBooking"; }

 private:
  void SetUpFieldsByBookingType();
  void MasterAfterScroll(TvqTable& master);
  void DeleteWithDependents();
  Variant StoredValue(TvqField& field);
  // A side table of the class, made on this table's database.
  TvqTable& SideTable(TvqTable*& slot, int32_t tableId,
                      const std::function<void(TvqTable&)>& setUp);

  EMResourceBookingObject* fObj = nullptr;
  TvqField* fTotalAmountWithTax = nullptr;
  TvqField* fTotalCurAmountWithTax = nullptr;
  TTableEMBooking* fMasterTable = nullptr;
  std::unique_ptr<TAfterScrollLink> fMasterLink;
  // Owned, unless the database frees them first on its own destruction.
  TvqTable* fHotelRoomUsage = nullptr;
  TvqTable* fPrices = nullptr;
  TvqTable* fRequests = nullptr;
  TvqTable* fJobs = nullptr;
};

// An owner of resource groups; of owner type hotel a hotel (resource_group_table.cpp).
class TTableEMResourceGroupOwner : public TvqTable {
 public:
  TTableEMResourceGroupOwner();
  EMResourceGroupOwnerObject* Obj() const { return fObj; }
  // Fixed by the table's user before inserting rows.
  TComboBox_EMOwnerType OwnerType = TComboBox_EMOwnerType::_cbEMOwnerTypeNotDefined;
  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;

  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String PhysicalTableName() const override { return u"EMRGOWN.DAT"; }
  String ClassName() const override { return u"_TTableEMResourceGroupOwner"; }

 private:
  EMResourceGroupOwnerObject* fObj = nullptr;
};

}  // namespace brennic
