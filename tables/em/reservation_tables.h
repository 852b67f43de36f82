// Reservations: a head ("EMRESV") holds capacity of a resource-group owner for a customer, its
// lines ("EMRRESV", index 1 begins with ReservationRecId) ask for a count of one group, and
// optionally one resource, of that owner. A line table can follow one head as its detail.
#pragma once

#include "records/base/after_scroll_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TTableEMResourceReservation;

class TTableEMReservation : public TBoundTable<EMReservationsObject> {
 public:
  TTableEMReservation();
  // Only remembers the line table (null forgets it).
  void LinkLineDetail(TTableEMResourceReservation* tableLine) {
    fTableEMResourceReservation = tableLine;
  }
  TTableEMResourceReservation* LineDetail() const { return fTableEMResourceReservation; }
  TvqField* CustomerName() const { return fCustomerName; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String PhysicalTableName() const override { return u"EMRESV.DAT"; }
  String ClassName() const override { return u"_TTableEMReservation"; }

 private:
  TTableEMResourceReservation* fTableEMResourceReservation = nullptr;
  TvqField* fCustomerName = nullptr;
};

class TTableEMResourceReservation : public TBoundTable<EMResourceReservationsObject> {
 public:
  TTableEMResourceReservation();
  ~TTableEMResourceReservation() override;
  // Follows tableHead (null: unlinks). Unlinking puts back the head's former after-scroll
  // handler, so that the head's other followers keep following it.
  void LinkMaster(TTableEMReservation* tableHead);
  TTableEMReservation* Master() const { return fTableHeadMaster; }
  // The head moved: its lines, on the first; then the head's former handler.
  void AfterMasterScroll(TvqTable& dataSet);
  // The linked head's owner, 0 without a head.
  int32_t Owner() const;
  TvqField* ResourceDescription() const { return fResourceDescription; }
  TvqField* ResourceGroupDescription() const { return fResourceGroupDescription; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  String PhysicalTableName() const override { return u"EMRRESV.DAT"; }
  String ClassName() const override { return u"_TTableEMResourceReservation"; }

 private:
  TTableEMReservation* fTableHeadMaster = nullptr;
  TAfterScrollLink fAfterScroll;
  TvqField* fResourceGroupDescription = nullptr;
  TvqField* fResourceDescription = nullptr;
};

}  // namespace brennic
