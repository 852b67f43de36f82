// The company's action log: GEACTLOG.DAT in the company folder, one row per user action on a
// record. A row of a customer (LinkType 4, LinkId its RecordId) shows the customer's name,
// identification number, death mark and group in its calculated fields.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeActionLogg : public TBoundTable<GeActionLoggObject> {
 public:
  // PERSISTENT: the LinkType of a customer's row.
  static constexpr int32_t kCustomerLink = 4;

  TTableGeActionLogg();
  TvqField* LinkDescription() const { return fLinkDescription; }
  TvqField* Kt() const { return fKt; }
  TvqField* Dead() const { return fDead; }
  TvqField* UserGroup() const { return fUserGroup; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableGeActionLogg"; }

 private:
  TvqField *fLinkDescription = nullptr, *fKt = nullptr, *fDead = nullptr, *fUserGroup = nullptr;
};

}  // namespace brennic
