// The item's stock, limit, bar-code and usage queries over real files: stock rows in two
// warehouses and the movements behind them, stored as the files hold them.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "records/definitions/generated/in_records.h"
#include "tables/control_settings.h"
#include "tables/in/items_table.h"
#include "tables/system/currency_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Stores items, stock rows and dated movements directly, then asks the items table about them and
// compares the answers. The stock at a date is worked out backwards: it starts from the quantity
// in the stock row and takes out the movements after that date. On places the shared items table
// on an item before a query, so the queries depend on its position and not on an item argument.
// The constructor lays down the common rows, and the later tests add tax codes, variations,
// warehouses or sales persons to them.
const int32_t kDateTo = static_cast<int32_t>(PackDateRec(2026, 3, 10));

// "10013 " and the message up to the table's path when the call raised error 10013.
String IndexError(const std::function<void()>& call) {
  // Cuts the message down to the part that does not depend on where the files lie. A message with
  // Index "0" out of range for field "UnitPrice1", followed by the table and its path, becomes
  // 10013 and the words up to the field name. If one of the three marks is missing, the whole
  // message is returned and shows up in the failed comparison.
  const String message = RaisedMessage(call);
  const size_t from = message.find(u"Index ");
  const size_t to = message.find(u" in table ");
  if (message.find(u"10013") == String::npos || from == String::npos || to == String::npos) {
    return message;
  }
  return u"10013 " + message.substr(from, to - from);
}

// I1 has 20 in warehouse A and 7 in B, and the movements do not alter these figures, because they
// are stored without any posting. The R items carry recurring orders, and I9 has neither stock nor
// movements.
class ItemQueries : public PlannedTablesTest {
 protected:
  ItemQueries()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"GEDEFREC", u"USERS", u"INITMWH", u"INTRANS", u"INWHOUSE",
                           u"INITMVND", u"SOLINE", u"SOLINEX", u"CURHEADS", u"GESPERSN",
                           u"GEEMPL", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INCPWH", u"GETAXCOD",
                           u"INVAITWH", u"INVATRAN", u"GETAX", u"ARCUST"}) {
    // Stored as they stand: the item's own post would give each a stock row.
    Stored(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                            {u"MinInventOnHand", Variant::Double(3)},
                            {u"MaxInventOnHand", Variant::Double(50)}});
    for (const char16_t* item : {u"R0", u"R1", u"R2", u"I9"}) {
      Stored(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)}});
    }
    // The record id is kept because the variation rows of a later test hang on this stock row. The
    // row has no minimum of its own, so a query for A falls back on the item's 3.
    stockInA = Stored(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(u"I1")},
                                    {u"Warehouse", Variant::Str(u"A")},
                                    {u"Quantity", Variant::Double(20)},
                                    {u"ItemLocationInWarehouse", Variant::Str(u"H-12")}});
    // Its own minimum of 4 differs from the item's 3, so the answer shows which of the two was
    // used.
    Stored(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(u"I1")},
                                    {u"Warehouse", Variant::Str(u"B")},
                                    {u"Quantity", Variant::Double(7)},
                                    {u"MinInventOnHand", Variant::Double(4)}});
    // In A: a sale on DateTo, a receipt the day after. In B: a receipt the day after.
    saleOnDateTo = Movement(u"A", 10, -2);
    // Dated after DateTo and already part of the 20 in A, so it has to be taken out again for the
    // stock on that date: 20 - 5 = 15.
    receiptDayAfter = Movement(u"A", 11, 5);
    Movement(u"B", 11, 1);
    // Stored with the higher code first, so that 5690001 as the first bar code shows the order of
    // the index and not the order of entry.
    for (const char16_t* code : {u"5690002", u"5690001"}) {
      AddClassRow(IDTABLEINBARCODES,
                  {{u"ItemCode", Variant::Str(u"I1")}, {u"BarCode", Variant::Str(code)}});
    }
    // The orders are judged against the current day, so their end dates are worked out from it and
    // not fixed. An end date of 0 stands for an order without an end.
    const uint32_t today = UtcTodayRec();
    RecurringLine(u"R0", 0);
    RecurringLine(u"R1", today);
    // The day is taken off the date-time value and not off the packed date, so the step back also
    // holds on the first day of a month.
    RecurringLine(u"R2", DateTimeToDateRec(DateRecToDateTime(today) - 1));
    database->SetGeCtrlNumber(kWarehouses, 1);
    // The items table, opened above, read the setting while it laid out its fields.
    database->ClearStoreValue();
  }
  // The new row's record id; 0 for a table without one.
  int32_t Stored(int32_t tableId, ClassRowValues values) {
    // The id lets other rows refer to this one. A table without a record id field gives 0, which
    // the callers that use the result do not run into.
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
    return table->RecordId() == nullptr ? 0 : table->RecordId()->GetAsInteger();
  }
  // A sale is entered with a negative quantity. The date falls in March 2026, around DateTo, and
  // the returned id links variation movements to this one.
  int32_t Movement(const char16_t* warehouse, int day, double quantity) {
    return Stored(IDTABLEINTRANSACTIONS,
           {{u"ItemCode", Variant::Str(u"I1")},
            {u"Warehouse", Variant::Str(warehouse)},
            {u"JournalDate", Variant::Integer(static_cast<int32_t>(PackDateRec(2026, 3, day)))},
            {u"Quantity", Variant::Double(quantity)}});
  }
  void RecurringLine(const char16_t* item, uint32_t end) {
    Stored(IDTABLESOLINE, {{u"SalesType", Variant::Integer(3)},
                           {u"ItemCode", Variant::Str(item)},
                           {u"RegistrationDateTo", Variant::Integer(static_cast<int32_t>(end))}});
  }
  // Returns the shared table, so the next call moves the same object to another item. EXPECT is
  // used because ASSERT cannot stand in a function that returns a value.
  TTableINItems& On(const char16_t* item) {
    items->SetIndexNumber(1);
    EXPECT_TRUE(items->Findkey({Variant::Str(item)}));
    return *items;
  }

  // Opened before the constructor body runs, and so before the warehouse setting is written there.
  // The ids below also get their zeros first, and the body then fills them in.
  std::unique_ptr<TTableINItems> items = Open<TTableINItems>();
  int32_t stockInA = 0, saleOnDateTo = 0, receiptDayAfter = 0;
};

TEST_F(ItemQueries, EachQueryAnswersForTheItemItStandsOn) {
  // Called with a warehouse code to decide whether its stock counts. Turning B down gives 15 for
  // DateTo; without a function B adds 7 - 1 = 6 and the sum is 21.
  const auto onlyA = [](TTableINItems&, const String& warehouse) { return warehouse == u"A"; };
  const struct {
    const char* what;
    std::function<String()> run;
    String expected;
  } cases[] = {
      {"no date", [&] { return FloatToStr(On(u"I1").FindInventOnHand(0, u"A")); }, u"0"},
      {"DateTo's own movements count, the next day's do not",
       [&] { return FloatToStr(On(u"I1").FindInventOnHand(kDateTo, u"A")); }, u"15"},
      {"a rejected warehouse adds nothing",
       [&] { return FloatToStr(On(u"I1").FindInventOnHand(kDateTo, onlyA)); }, u"15"},
      {"every warehouse without a function",
       [&] { return FloatToStr(On(u"I1").FindInventOnHand(kDateTo, TTableINItems::TInsideBoundsFunction())); }, u"21"},
      {"minimum of a row without its own",
       [&] { return FloatToStr(On(u"I1").FindMinInventOnHand(u"A")); }, u"3"},
      {"minimum of a row with its own",
       [&] { return FloatToStr(On(u"I1").FindMinInventOnHand(u"B")); }, u"4"},
      {"minimum without warehouses in use",
       [&] {
         // With warehouses off the item's own 3 is the answer, although the row in B says 4. The
         // setting is put back before returning because the later cases share the database, and
         // the stored values are cleared both times so that the change is seen.
         database->SetGeCtrlNumber(kWarehouses, 0);
         database->ClearStoreValue();
         const double value = On(u"I1").FindMinInventOnHand(u"B");
         database->SetGeCtrlNumber(kWarehouses, 1);
         database->ClearStoreValue();
         return FloatToStr(value);
       },
       u"3"},
      {"maximum", [&] { return FloatToStr(On(u"I1").FindMaxInventOnHand(u"B")); }, u"50"},
      {"location", [&] { return On(u"I1").FindLocation(u"A"); }, u"H-12"},
      {"no location without a row", [&] { return On(u"I1").FindLocation(u"C"); }, u""},
      {"bar codes",
       [&] {
         // Positions count from 0, so with two codes position 2 lies past the end and gives an
         // empty text, not an error.
         TTableINItems& i = On(u"I1");
         return IntToStr(i.BarCodesCount()) + u"|" + i.BarCodes(0) + u"|" + i.BarCodes(2);
       },
       u"2|5690001|"},
      {"recurring order without an end",
       [&] { return String(On(u"R0").HasUnfinishedRecurringOrder() ? u"yes" : u"no"); }, u"yes"},
      {"recurring order ending today",
       [&] { return String(On(u"R1").HasUnfinishedRecurringOrder() ? u"yes" : u"no"); }, u"yes"},
      {"recurring order ended yesterday",
       [&] { return String(On(u"R2").HasUnfinishedRecurringOrder() ? u"yes" : u"no"); }, u"no"},
      {"transactions",
       [&] {
         return String(On(u"I1").HasTransactions() ? u"yes" : u"no") +
                (On(u"I9").HasTransactions() ? u"yes" : u"no");
       },
       u"yesno"},
      {"price level 0", [&] { return IndexError([&] { On(u"I1").GetUnitPrice(0); }); },
       u"10013 Index \"0\" out of range for field \"UnitPrice1\""},
      {"price level 4", [&] { return IndexError([&] { On(u"I1").GetUnitPriceWithTax(4); }); },
       u"10013 Index \"4\" out of range for field \"UnitPrice1WithTax\""},
  };
  // The queries run here and not while the list is built, so a changed setting or a moved table
  // affects them in the order listed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.run(), c.expected);
  }
}

// The variation figure is the stock at the end of the same day as the plain one: a movement of
// the day after DateTo is taken back out of both.
TEST_F(ItemQueries, TheStockByVariationsAtADateMatchesTheStockAtThatDate) {
  // The two variations add up to the 20 of their stock row in A: 12 + 8. Without that the two ways
  // of counting could not agree.
  for (const auto& [subGroup, quantity] : {std::pair{u"S", 12.0}, std::pair{u"M", 8.0}}) {
    Stored(IDTABLEINVARIATIONITEMWAREHOUSE, {{u"ItemWareHouseRecordId", Variant::Integer(stockInA)},
                                             {u"SubGroup1", Variant::Str(subGroup)},
                                             {u"Quantity", Variant::Double(quantity)}});
  }
  // A variation movement has no date here. It points to the item's movement by table and record
  // id, and that movement's date decides whether it is counted.
  const auto variationMove = [&](int32_t movement, const char16_t* subGroup, double quantity) {
    Stored(IDTABLEINVARIATIONITEMTRANS,
           {{u"MasterTableId", Variant::Integer(IDTABLEINTRANSACTIONS)},
            {u"MasterTableRecId", Variant::Integer(movement)},
            {u"SubGroup1", Variant::Str(subGroup)},
            {u"Quantity", Variant::Double(quantity)}});
  };
  // Together these mirror the two movements in A, so each date gives one figure both ways. For day
  // 9 both are undone, 20 - 5 + 2 = 17; for day 10 the receipt alone, giving 15; for day 11
  // neither.
  variationMove(saleOnDateTo, u"M", -2);
  variationMove(receiptDayAfter, u"S", 5);
  const auto onlyA = [](TTableINItems&, const String& warehouse) { return warehouse == u"A"; };
  const struct {
    int day;
    double stock;
  } cases[] = {{9, 17}, {10, 15}, {11, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    const int32_t dateTo = static_cast<int32_t>(PackDateRec(2026, 3, c.day));
    EXPECT_EQ(On(u"I1").FindInventOnHandForVariations(dateTo, onlyA), c.stock);
    EXPECT_EQ(On(u"I1").FindInventOnHand(dateTo, onlyA), c.stock);
  }
  // A date of 0 gives 0 and not the present stock, the same as the plain query does.
  EXPECT_EQ(On(u"I1").FindInventOnHandForVariations(0, onlyA), 0);
}

TEST_F(ItemQueries, ThePriceWithTaxIsRoundedToTheCurrencysDecimals) {
  // The zero rate shows rounding on its own, apart from any tax added to the price.
  for (const auto& [number, percent] : {std::pair{u"S24", 24.0}, std::pair{u"S0", 0.0}}) {
    Stored(IDTABLEGETAXCODES, {{u"Number", Variant::Str(number)},
                               {u"Percent", Variant::Double(percent)},
                               {u"TaxType", Variant::Integer(1)}});
  }
  // The same price is asked for in a currency without decimals and in one with two, so the
  // difference in the answers comes from the currency's setting.
  for (const auto& [code, decimals] : {std::pair{u"KR0", 0}, std::pair{u"EU2", 2}}) {
    auto currencies = Open<TTableCurrencyHead>();
    currencies->Insert();
    currencies->CurrencyCode()->SetAsString(code);
    currencies->NumberOfDecimals()->SetAsInteger(decimals);
    currencies->Post();
  }
  Stored(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"P1")},
                          {u"SalesTaxCode", Variant::Str(u"S24")},
                          {u"UnitPrice1", Variant::Double(1000)},
                          {u"UnitPrice3", Variant::Double(1000.4)}});
  // The price has three decimals and no tax, so it still needs rounding: to 100.00 with two
  // decimals and to 100 with none.
  Stored(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"P2")},
                          {u"SalesTaxCode", Variant::Str(u"S0")},
                          {u"UnitPrice1", Variant::Double(99.995)}});
  // The 24 percent makes 1000 into 1240, and 1000.4 into 1240.496, which is 1240 in KR0 and
  // 1240.50 in EU2. Level 1 reads UnitPrice1 and level 3 reads UnitPrice3.
  const struct {
    const char16_t* item;
    const char16_t* currency;
    int32_t level;
    double expected;
  } cases[] = {
      {u"P1", u"KR0", 1, 1240},
      {u"P1", u"KR0", 3, 1240},  // 1240.496
      {u"P1", u"EU2", 3, 1240.50},
      {u"P2", u"EU2", 1, 100.00},
      {u"P2", u"KR0", 1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.item) + u" " + c.currency + u" " + IntToStr(c.level)));
    EXPECT_DOUBLE_EQ(On(c.item).GetCalcPriceWithTax(c.currency, c.level), c.expected);
  }
}

TEST_F(ItemQueries, EveryWarehouseGetsAStockRowWhereTheItemHasNone) {
  // I1 already has stock rows in A and B, while C is the warehouse where one is missing.
  for (const char16_t* code : {u"A", u"B", u"C"}) {
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(code)}});
  }
  On(u"I1").CreateItemInAllWarehouses(u"I1");
  auto stock = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
  stock->SetIndexNumber(1);
  String rows;
  for (stock->First(); !stock->Eof(); stock->Next()) {
    rows += stock->vqFieldByName(u"ItemCode")->GetAsString() + u"/" +
            stock->vqFieldByName(u"Warehouse")->GetAsString() + u"/" +
            FloatToStr(stock->vqFieldByName(u"Quantity")->GetAsFloat()) + u" ";
  }
  // The quantities 20 and 7 show that the existing rows were neither replaced nor doubled, and C
  // starts at 0. No other item appears, so the call keeps to the code it is given.
  EXPECT_EQ(rows, u"I1/A/20 I1/B/7 I1/C/0 ");
}

TEST_F(ItemQueries, TheWarehouseFilterShowsTheItemsStockedThereAndASalesPersonsOwnWarehouse) {
  // Both sales persons belong to warehouse B, so the right to change warehouse is the one setting
  // that separates the two cases.
  Stored(IDTABLEGESALESPERSONS, {{u"Number", Variant::Str(u"LOCKED")},
                                 {u"Warehouse", Variant::Str(u"B")},
                                 {u"CanChangeWarehouse", Variant::Boolean(false)}});
  Stored(IDTABLEGESALESPERSONS, {{u"Number", Variant::Str(u"FREE")},
                                 {u"Warehouse", Variant::Str(u"B")},
                                 {u"CanChangeWarehouse", Variant::Boolean(true)}});
  // Gives B an item that A does not have, so a filter on B shows I1 and R0 while one on A shows I1
  // alone.
  Stored(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(u"R0")},
                                  {u"Warehouse", Variant::Str(u"B")}});
  // Walks the table under whatever filter is in force and lists the codes in the order of index 1.
  // It uses the shared table, because a newly opened one would not carry the filter.
  const auto shown = [&] {
    String codes;
    items->SetIndexNumber(1);
    for (items->First(); !items->Eof(); items->Next()) {
      codes += items->Obj()->ItemCode()->GetAsString() + u" ";
    }
    return codes;
  };
  // The cases run on one table and their order matters. FREE comes after the filter for LOCKED and
  // must show the five items again, so a sales person who is not bound to a warehouse also ends
  // the earlier filter.
  const struct {
    const char* what;
    std::function<bool()> filter;
    bool inForce;
    const char16_t* items;
  } cases[] = {
      {"warehouse A", [&] { items->FilterWarehouse(u"A"); return true; }, true, u"I1 "},
      {"locked sales person", [&] { return items->FilterSalesPersonWarehouse(u"LOCKED"); }, true,
       u"I1 R0 "},
      {"sales person free to change",
       [&] { return items->FilterSalesPersonWarehouse(u"FREE"); }, false,
       u"I1 I9 R0 R1 R2 "},
      {"unknown sales person", [&] { return items->FilterSalesPersonWarehouse(u"NONE"); }, false,
       u"I1 I9 R0 R1 R2 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets the filter and checks whether it is reported as in force; this has to come before the
    // items are listed.
    EXPECT_EQ(c.filter(), c.inForce);
    EXPECT_EQ(shown(), c.items);
  }
}

}  // namespace
}  // namespace brennic::test
