// The vehicle register of an inspection station (SOVEHICL.DAT) and its licence-plate
// transactions (SOVELICP.DAT). A vehicle's comments and a plate's texts are company memos of the
// row; a plate's mileage is a miscellaneous-value row. Each post and delete writes the row and
// what hangs on it in one transaction.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSOVehicle : public TBoundTable<SOVehicleObject> {
 public:
  TTableSOVehicle();

  TvqField* Comments() const { return fComments; }
  // Created for the forms; nothing here fills it.
  TvqField* LastInspection() const { return fLastInspection; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoAfterEdit() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableSOVehicle"; }

 private:
  TvqField* fComments = nullptr;
  TvqField* fLastInspection = nullptr;
  // The registration number when the edit began: a renamed vehicle must not take another's.
  String fNumberAtEdit;
};

class TTableSoVehicleLicencePlates : public TBoundTable<SOVehicleLicencePlatesObject> {
 public:
  TTableSoVehicleLicencePlates();

  TvqField* MemoText() const { return fMemoText; }
  TvqField* LinkedSOHead() const { return fLinkedSOHead; }
  TvqField* MilageStatus() const { return fMilageStatus; }
  TvqField* ActionDescription() const { return fActionDescription; }
  TvqField* PlateTypeDescription() const { return fPlateTypeDescription; }
  TvqField* PlateType2Description() const { return fPlateType2Description; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void DoLookupFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableSoVehicleLicencePlates"; }

 private:
  void WriteMilage(int32_t recordId, int32_t milage);

  TvqField* fMemoText = nullptr;
  TvqField* fLinkedSOHead = nullptr;
  TvqField* fMilageStatus = nullptr;
  TvqField* fActionDescription = nullptr;
  TvqField* fPlateTypeDescription = nullptr;
  TvqField* fPlateType2Description = nullptr;
};

}  // namespace brennic
