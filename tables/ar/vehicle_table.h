// The vehicles of receivables (ARVEHICL.DAT): each new row takes the next "AR-VEHICLE" number,
// and the hidden comment is the vehicle's memo, written after the row and deleted with it.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARVehicle : public TBoundTable<ARVEHICLEObject> {
 public:
  TTableARVehicle();

  // Not loaded when a vehicle is read: empty until set.
  TvqField* MemoText() const { return fMemoText; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARVehicle"; }

 private:
  TvqField* fMemoText = nullptr;
};

}  // namespace brennic
