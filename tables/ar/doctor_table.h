// The doctors of health-care sellers (ARDOCTOR.DAT): the owner or creditor, whether the
// health-insurance share goes to the doctor, and the dated facilities fee, kept as general link
// rows of unit 19 keyed by the doctor and the date from (year first); the newest date is shown.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableGeLinks;

class TTableARDoctors : public TBoundTable<ARDoctorObject> {
 public:
  TTableARDoctors();
  ~TTableARDoctors() override;

  // True unless Fax (the health-insurance tick) is set.
  bool SIPartGoesToDoctor() const;
  // Owner when the share goes to the doctor, else PhoneLocal (the owner or creditor).
  void ReturnOwner(String& owner) const;

  TvqField* FeePercent() const { return fFeePercent; }
  TvqField* FeeDateFrom() const { return fFeeDateFrom; }
  TvqField* FeeDiscount() const { return fFeeDiscount; }

  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalOpen() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableARDoctors"; }

 private:
  TTableGeLinks& Links();
  void WriteFee();

  TvqField *fFeePercent = nullptr, *fFeeDateFrom = nullptr, *fFeeDiscount = nullptr;
  // Made on first use and freed with the table (by the database should it go first).
  TTableGeLinks* fLinks = nullptr;
};

}  // namespace brennic
