// The contacts of a customer (ARContct.DAT), or of a member or grant beneficiary kept in the
// customer table: the kind decides the owner's caption, the table's name and the owner check.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TValidationMessages;

class TTableARContact : public TBoundTable<ARContactObject> {
 public:
  TTableARContact();
  // Set by the owner before the fields are built.
  TComboBox_CustomerRecType ConnectFromType() const { return fConnectFromType; }
  void SetConnectFromType(TComboBox_CustomerRecType value) { fConnectFromType = value; }
  // Calculated: the post code with its place name.
  TvqField* TheCity() const { return fTheCity; }
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARContact"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;

 private:
  // True when the owner passes.
  bool ValidateOwner(TValidationMessages& messages);

  TComboBox_CustomerRecType fConnectFromType = TComboBox_CustomerRecType::_cbCRTCustomer;
  TvqField* fTheCity = nullptr;
};

}  // namespace brennic
