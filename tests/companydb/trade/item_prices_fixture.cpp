/*
 * Adds rows straight to the tables for the price tests. The row builders go through AddRow, which
 * opens a table object of its own for each row, so one insert leaves no state for the next.
 */
#include "companydb/trade/item_prices_fixture.h"

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"

namespace brennic::test {

ItemPricesTest::ItemPricesTest()
    : PlannedCompanyTest({u"GECTRLU", u"INITEMS", u"INBARCOD", u"INUCLINK", u"INUNITS",
                          u"INBMHEAD", u"INBMLINE", u"GETAX", u"GETAXOLD", u"GEROUND",
                          u"GECURHE", u"GECURLI", u"CURHEADS", u"CURLINES", u"INTRANS",
                          u"INSERIAL", u"INSERLTR", u"INITMWH", u"INWHOUSE", u"USERS", u"INGROUPS", u"GEDEFREC",
                          u"CUSTCODE", u"CUSTCCAT", u"CUSTMISC", u"ADFLNGJ", u"ARCUST", u"ARCRLINK", u"GEMEMO",
                          // a new item through the item class reads the sales and price-level codes
                          u"INSLCODE", u"INPLCODE"}),
      clock(DateRecToDateTime(PackDateRec(2024, 2, 14)) + 0.5) {
  // Registered by address and withdrawn in the destructor before the member is destroyed.
  SetClock(&clock);
}

ItemPricesTest::~ItemPricesTest() { SetClock(nullptr); }

int32_t ItemPricesTest::AddRow(int32_t tableId, FieldValues values) {
  std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
  // Hands back the value InsertRowInto returns for the new row.
  return InsertRowInto(*table, values);
}

// The early start date makes the code valid on the pinned day, 14 February 2024.
void ItemPricesTest::VatCode(const String& code, double percent) {
  AddRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(code)},
                             {u"TaxType", Variant::Integer(1)},
                             {u"Percent", Variant::Double(percent)},
                             {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
}

// Ratio, weight and sale quantity left out by the caller are written as 0 and not skipped.
void ItemPricesTest::UnitLink(const String& item, const String& unit, double unitQuantity,
                              double priceRatio, double netWeight, double defaultSaleQuantity) {
  AddRow(IDTABLEINITEMUNITCODELINK, {{u"ItemCode", Variant::Str(item)},
                                     {u"UnitCode", Variant::Str(unit)},
                                     {u"UnitQuantity", Variant::Double(unitQuantity)},
                                     {u"UnitPriceRatio", Variant::Double(priceRatio)},
                                     {u"NetWeight", Variant::Double(netWeight)},
                                     {u"DefaultSaleQuantity", Variant::Double(defaultSaleQuantity)}});
}

int32_t ItemPricesTest::LinkCount(const String& item) {
  std::unique_ptr<TvqTable> links = database->Factory(IDTABLEINITEMUNITCODELINK, u"COMPANY");
  // Must come before SetRange, whose values apply to the current index; the item is the first part
  // of the key on index 1.
  links->SetIndexNumber(1);
  links->SetRange({Variant::Str(item)});
  int32_t count = 0;
  // Counts by walking the range, so an item without links gives 0.
  for (links->First(); !links->Eof(); links->Next()) ++count;
  return count;
}

}  // namespace brennic::test
