// The members' fees (ORMEMFEE), with the payment card each fee is charged to. The rules come
// with the member-organisation module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORMemberFee : public TBoundTable<ORMemberFeeObject> {
 public:
  TTableORMemberFee();

 protected:
  String ClassName() const override { return u"_TTableORMemberFee"; }
};

}  // namespace brennic
