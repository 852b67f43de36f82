// Stand-ins of the event tables whose calculated totals the tests of the services and figures
// that read them set themselves, so that a test fixes the totals it reads.
#pragma once

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_tables.h"
#include "tables/em/event_price_table.h"

namespace brennic::test {

// Stand-ins that fill the calculated fields from stored ones: a resource booking's totals are
// 1 000 and 10 per reserved resource, a sale line's net amount is quantity times price with tax,
// a price row's price with tax 100 per unit.
class ResourceBookingWithTotals : public TTableEMResourceBooking {
 protected:
  // In place of the price lookups, which would ask price lists these companies do not hold.
  void DoLookupFields() override {
    const double count = Obj()->NumberOfResourcesReserved()->GetAsFloat();
    if (TotalAmountWithTax()->Active()) TotalAmountWithTax()->SetAsFloat(count * 1000);
    if (TotalCurAmountWithTax()->Active()) TotalCurAmountWithTax()->SetAsFloat(count * 10);
  }
};
class SaleLinesWithNetAmount : public TTableEMBookingSaleLines {
 protected:
  void DoOnCalcFields() override {
    if (!NetAmountWithTax()->Active()) return;
    NetAmountWithTax()->SetAsFloat(Obj()->Quantity()->GetAsFloat() *
                                   Obj()->ItemPriceWithTax()->GetAsFloat());
  }
};
class PricesWithTax : public TTableEMPrice {
 protected:
  void DoOnCalcFields() override {
    if (PriceWithTax()->Active()) PriceWithTax()->SetAsFloat(Obj()->Quantity()->GetAsFloat() * 100);
  }
};

template <class T>
void RegisterStandInClass(const char16_t* name, int32_t tableId) {
  RegisterTableClass({name, tableId, [] { return static_cast<TvqTable*>(new T()); }});
}

// The three stand-ins in the registry; RegisterTableClasses() drops them again.
inline void RegisterTotalStandIns() {
  RegisterStandInClass<ResourceBookingWithTotals>(u"_TTableEMResourceBooking",
                                                  IDTABLEEMRESOURCEBOOKING);
  RegisterStandInClass<SaleLinesWithNetAmount>(u"_TTableEMBookingSaleLines",
                                               IDTABLEEMBOOKINGSALELINES);
  RegisterStandInClass<PricesWithTax>(u"_TTableEMPrice", IDTABLEEMPRICE);
}

}  // namespace brennic::test
