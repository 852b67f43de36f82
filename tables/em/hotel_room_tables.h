// The price setups of hotel rooms: a room option selection ("EMHROPSE", one room type of one
// hotel) owns its included options ("EMHINOPS"), its links ("EMHROPLN") and its price periods
// ("EMHRPRIC"), which name the item whose prices are the room prices. A selection goes with all
// it owns in one transaction, and not at all while a resource booking is priced by it. The named
// room options ("EMHROPTS"), the rooms' usage times ("EMROOMUS") and the hotel-room bookings
// ("EMHRBOOK": the rooms of a resource booking, owning their resource booking price rows).
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "platform/variant.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TTableEMHotelroomOptionsSelection : public TBoundTable<HotelroomOptionSelectionObject> {
 public:
  TTableEMHotelroomOptionsSelection()
      : TBoundTable(u"COMPANY", IDTABLEEMHOTEROOMOPTIONSSELECTION) {}
  TvqField* HotelName() const { return fHotelName; }
  TvqField* OwnerNumber() const { return fOwnerNumber; }
  TvqField* LabelColor() const { return fLabelColor; }

  void Validate(StringList* warningMessage) override;
  using TBoundTable::CanDelete;
  bool CanDelete(String& errorText) override;
  // Each deletes the current selection's rows of its dependent table, each row after its own
  // delete check; a refusal raises its text.
  void DeleteLinks();
  void DeleteOptions();
  void DeletePrices();

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  void InternalDelete() override;
  String PhysicalTableName() const override { return u"EMHROPSE.DAT"; }
  String ClassName() const override { return u"_TTableEMHotelroomOptionsSelection"; }

 private:
  TvqField* fHotelName = nullptr;
  TvqField* fOwnerNumber = nullptr;
  TvqField* fLabelColor = nullptr;
};

class TTableEMIncludedRoomOptions : public TBoundTable<EMHotelroomIncludedOptionsObject> {
 public:
  TTableEMIncludedRoomOptions() : TBoundTable(u"COMPANY", IDTABLEEMINCLUDEDHOTELROOMOPTIONS) {}

 protected:
  String PhysicalTableName() const override { return u"EMHINOPS.DAT"; }
  String ClassName() const override { return u"_TTableEMIncludedRoomOptions"; }
};

class TTableEMRoomOptionsLinks : public TBoundTable<EMHotelroomSelectionLinkObject> {
 public:
  TTableEMRoomOptionsLinks() : TBoundTable(u"COMPANY", IDTABLEEMROOMOPTIONSLINKS) {}
  // Deletes every link of the selection (index 0), each after its own delete check.
  void DeleteLinks(int32_t selectionRecId);

 protected:
  String PhysicalTableName() const override { return u"EMHROPLN.DAT"; }
  String ClassName() const override { return u"_TTableEMRoomOptionsLinks"; }
};

// A price period of a selection; the calculated fields show the price item's three levels with
// and without VAT, and with the hotel-stay fee of its class-7 fee item added, each computed only
// while a field of the row is active.
class TTableEMHotelroomPrices : public TBoundTable<EMHotelroomPricesObject> {
 public:
  enum PriceField {
    kUnitPrice1, kUnitPrice1WithTax, kUnitPrice1WithHotelStayFee,
    kUnitPrice1WithTaxWithHotelStayFee, kUnitPrice2, kUnitPrice2WithTax,
    kUnitPrice2WithHotelStayFee, kUnitPrice2WithTaxWithHotelStayFee, kUnitPrice3,
    kUnitPrice3WithTax, kUnitPrice3WithHotelStayFee, kUnitPrice3WithTaxWithHotelStayFee,
    kHotelStayFee, kHotelStayFeeWithTax, kItemRecID, kPriceFieldCount
  };
  TTableEMHotelroomPrices() : TBoundTable(u"COMPANY", IDTABLEEMHOTELROOMPRICES) {}
  TvqField* Price(PriceField field) const { return fCalc[field]; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  String PhysicalTableName() const override { return u"EMHRPRIC.DAT"; }
  String ClassName() const override { return u"_TTableEMHotelroomPrices"; }

 private:
  TvqField* fCalc[kPriceFieldCount] = {};
};

class TTableEMResourceOptions : public TBoundTable<EMResourceOptionsObject> {
 public:
  TTableEMResourceOptions() : TBoundTable(u"COMPANY", IDTABLEEMROOMOPTIONS) {}
  TvqField* ItemDescription() const { return fItemDescription; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  String PhysicalTableName() const override { return u"EMHROPTS.DAT"; }
  String ClassName() const override { return u"_TTableEMResourceOptions"; }

 private:
  TvqField* fItemDescription = nullptr;
};

class TTableEMHotelroomUsage : public TBoundTable<EMRoomUsageObject> {
 public:
  TTableEMHotelroomUsage() : TBoundTable(u"COMPANY", IDTABLEEMHOTELROOMUSAGE) {}

 protected:
  String PhysicalTableName() const override { return u"EMROOMUS.DAT"; }
  String ClassName() const override { return u"_TTableEMHotelroomUsage"; }
};

// The rooms of a resource booking priced by a room option selection. Its delete takes its own
// resource booking price rows along unless the caller switches that off.
class TTableEMHotelroomBookings : public TBoundTable<EMHotelRoomBookingObject> {
 public:
  TTableEMHotelroomBookings() : TBoundTable(u"COMPANY", IDTABLEEMHOTELROOMBOOKINGS) {}
  TvqField* ChangeLogDescription() const { return fChangeLogDescription; }
  bool DeleteResourceBookingPrices = true;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String PhysicalTableName() const override { return u"EMHRBOOK.DAT"; }
  String ClassName() const override { return u"_TTableEMHotelroomBookings"; }

 private:
  Variant StoredValue(TvqField& field);
  TvqField* fChangeLogDescription = nullptr;
};

}  // namespace brennic
