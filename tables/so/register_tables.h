// The company's sales registers (SOREGSTR.DAT, index 1 RegisterId) and the computers of each
// register (SOCPREG.DAT, index 1 ComputerName), both in the company folder.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

// Registers are kept by the register services: this class only checks a row and refuses to
// post one. The card-terminal settings are empty calculated fields; this program fills, stores
// and shows none of them.
class TTableSORegister : public TBoundTable<SORegisterObject> {
 public:
  TTableSORegister();
  void Validate(StringList* warningMessage) override;
  // Cancels the pending insert or edit and raises: nothing is written through this class.
  void Post() override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override {}
  String ClassName() const override { return u"_TTableSORegister"; }
};

class TTableSOComputersInRegister : public TBoundTable<SOComputersInRegisterObject> {
 public:
  TTableSOComputersInRegister();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoAfterInsert() override;
  String ClassName() const override { return u"_TTableSOComputersInRegister"; }
};

}  // namespace brennic
