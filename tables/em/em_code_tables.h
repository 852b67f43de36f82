// The code and link tables that event bookings refer to: the vouchers issued for bookings
// ("EMVHER"), the voucher kinds with their printers ("EMVHERS"), the places where events are held
// ("EMLOCAT"; index 1 is LocationId) and the special needs that can be priced through an item
// ("EMSNEED"). None holds rules of its own; other tables check their codes against them.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TTableEMVoucher : public TBoundTable<EMVoucherObject> {
 public:
  TTableEMVoucher() : TBoundTable(u"COMPANY", IDTABLEEMVOUCHER) {}

 protected:
  String ClassName() const override { return u"_TTableEMVoucher"; }
};

class TTableEMVouchers : public TBoundTable<EMVouchersObject> {
 public:
  TTableEMVouchers() : TBoundTable(u"COMPANY", IDTABLEEMVOUCHERS) {}

 protected:
  String ClassName() const override { return u"_TTableEMVouchers"; }
};

// ZipCode and CountryCode look up post codes and countries; NOT_USED is never shown.
class TTableEMLocation : public TBoundTable<EMLocationObject> {
 public:
  TTableEMLocation() : TBoundTable(u"COMPANY", IDTABLEEMLOCATION) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableEMLocation"; }
};

class TTableEMSpecialNeeds : public TBoundTable<EMSpecialNeedsObject> {
 public:
  TTableEMSpecialNeeds() : TBoundTable(u"COMPANY", IDTABLEEMSPECIALNEEDS) {}

 protected:
  String ClassName() const override { return u"_TTableEMSpecialNeeds"; }
};

}  // namespace brennic
