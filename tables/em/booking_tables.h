// The event-management tables the booking index is built from: event bookings ("EMBOOK",
// tables/em/booking_table.h), resource bookings ("EMRBOOK", resource_booking_*.cpp) and the
// resource-group owners, the hotels ("EMRGOWN", resource_owner_table.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "db/table/table.h"
#include "records/base/registered_scroll_link.h"
#include "tables/em/booking_table.h"

namespace brennic {

class EMResourceBookingObject;
class EMResourceGroupOwnerObject;
class TItemPriceInfo;

// A Windows colour (red in the low byte) with each byte c made c - c/255*80, rounded half to even
// and kept in 0..255: how a row not yet confirmed or not wholly allocated shows.
int32_t DarkenedLabelColor(int32_t color);

// A resource booking: one named resource (for a hotel a room) or, with ResourceCode empty, a
// number of unnamed resources of a group, for an event booking over a period. Index 0 is
// RecordId, index 1 begins with (ResourceOwnerRecId, ResourceCode), index 2 with BookingNumber,
// index 3 with (DateFrom, ResourceOwnerRecId), index 12 is (BookingNumber,
// ResourceLinkMasterRecId), -1 there on the rows linked under none.
//
// The side tables are made on first use only, so that a table that is only read stays cheap and
// writes nothing. Of the calculated fields the totals with tax are off until a service switches
// them on; every calculated or looked-up value is computed only while its field is active.
class TTableEMResourceBooking : public TvqTable {
 public:
  TTableEMResourceBooking();
  ~TTableEMResourceBooking() override;
  EMResourceBookingObject* Obj() const { return fObj; }
  TvqField* TotalAmountWithTax() const { return fTotalAmountWithTax; }
  TvqField* TotalCurAmountWithTax() const { return fTotalCurAmountWithTax; }

  // The three unit prices and their totals from the group's price list, each when active;
  // nothing for a hotel row, a row without group or a row without both dates.
  void InitPricesFromPricelist();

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
  TTableEMBooking* MasterTable() const { return fMasterLink.Master(); }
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
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableEMResourceBooking"; }

 private:
  // The event booking of the row, read from the company's booking table.
  struct TRowBooking {
    bool found = false;
    int32_t recordId = 0;
    String name, description, currencyCode;
    double exchange = 1;
    int32_t labelColor = 0, confirmationStatus = 0;
  };
  TRowBooking RowBooking();
  // The calendar options, colour and price switches of the group the company's group table
  // stands on.
  void TakeGroupDefaults();
  bool AnyManualPrice() const;
  void ComputePrices();
  // Carries a price set by hand into the others, unless a carry is already under way.
  void CarryManualPrice(bool& manualFlag, const std::function<void()>& carry);
  void PostWithDependents();
  void RewritePriceLines(const TRowBooking& booking, const TItemPriceInfo* info, bool manualLine);
  void ComputeDisplayValues();
  int32_t JobStatusColor();
  int32_t RequestStatusColor();
  String JobCaption(const String& reservedText, const String& rowNumber);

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
  TvqField* fUnitPriceWithTax = nullptr;
  TvqField* fCostPriceWithTax = nullptr;
  TvqField* fCurAmountWithTax = nullptr;
  TvqField* fTotalCostPriceWithTax = nullptr;
  TvqField* fExtraDesc[3] = {};
  // The price state of the table object, not of the record: set by a price changed by hand,
  // kept when an edit is cancelled.
  bool fUnitPriceWithTaxManuallyChanged = false;
  bool fCostPriceWithTaxManuallyChanged = false;
  bool fCurAmountManuallyChanged = false;
  bool fInManuallyChangingPrice = false;
  // While the row is written the lookup hook does nothing.
  bool fInInternalPost = false;
  // Request status to colour, from the general groups of the request statuses; filled once.
  std::unique_ptr<std::map<int32_t, int32_t>> fGeRequestStatusColors;
  TRegisteredScrollLink<TTableEMBooking, TTableEMResourceBooking,
                        &TTableEMBooking::LinkMResourceBooking>
      fMasterLink{*this, [this](TvqTable& master) { MasterAfterScroll(master); }};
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
