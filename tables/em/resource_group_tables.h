// The plain event tables around resource groups: booking types ("EMBOTYPE"), master groups
// ("EMMGROUP") and their links to resource groups ("EMMLINK"), and the price rows of resource
// bookings ("EMRBPRIC", index 1 = (ResourceBookingRecID, SubResourceBookingRecID)). Only the
// booking type has a rule of its own, its new-row default (resource_group_table.cpp).
#pragma once

#include "records/base_tables/bound_table.h"

namespace brennic {

class EMBookingTypeObject;
class EMMasterResourceGroupObject;
class EMMasterResourceGroupLinkObject;
class EMResourceBookingPricesObject;

class TTableEMBookingType : public TBoundTable<EMBookingTypeObject> {
 public:
  TTableEMBookingType();

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableEMBookingType"; }
};

class TTableEMMasterGroup : public TBoundTable<EMMasterResourceGroupObject> {
 public:
  TTableEMMasterGroup();

 protected:
  String PhysicalTableName() const override { return u"EMMGROUP.DAT"; }
  String ClassName() const override { return u"_TTableEMMasterGroup"; }
};

class TTableEMMasterGroupLinks : public TBoundTable<EMMasterResourceGroupLinkObject> {
 public:
  TTableEMMasterGroupLinks();

 protected:
  String PhysicalTableName() const override { return u"EMMLINK.DAT"; }
  String ClassName() const override { return u"_TTableEMMasterGroupLinks"; }
};

// Its rows are written as given; only the table definition's mandatory fields are checked.
class TTableEMResourceBookingPrices : public TBoundTable<EMResourceBookingPricesObject> {
 public:
  TTableEMResourceBookingPrices();

 protected:
  String PhysicalTableName() const override { return u"EMRBPRIC.DAT"; }
  String ClassName() const override { return u"_TTableEMResourceBookingPrices"; }
};

}  // namespace brennic
