// The company's sales registers (SOREGSTR.DAT, index 1 RegisterId) and the computers of each
// register (SOCPREG.DAT, index 1 ComputerName), both in the company folder. The register rules
// come with the sales module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSORegister : public TBoundTable<SORegisterObject> {
 public:
  TTableSORegister();

 protected:
  String ClassName() const override { return u"_TTableSORegister"; }
};

class TTableSOComputersInRegister : public TBoundTable<SOComputersInRegisterObject> {
 public:
  TTableSOComputersInRegister();

 protected:
  String ClassName() const override { return u"_TTableSOComputersInRegister"; }
};

}  // namespace brennic
