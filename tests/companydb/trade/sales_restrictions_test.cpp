// What a customer may buy and the lowest margin a sales person may sell at, over real files of
// company ALFA with the clock pinned at noon (UTC) on 14 February 2024.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/answers.h"
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/ar/customer_table.h"

namespace brennic::test {
namespace {

// Values of both CustomerPriceType and ItemPriceType: 0 means the row is keyed by a number or item
// code, 1 by a group. Allow picks the key field by the same value, so field and type agree.
constexpr int32_t kNumber = 0, kGroup = 1;

// A packed day of February 2024, a leap year, so Feb(29) is a real date.
uint32_t Feb(int day) { return PackDateRec(2024, 2, day); }

// Keeps the clock still and supplies the rows. Rows without a fixed end relative to 14 February
// would make the answers depend on the day the tests run.
class SalesRestrictions : public PlannedCompanyTest {
 protected:
  // The base opens the company with these tables before the clock member exists. Adding 0.5 of a
  // day makes it noon, so a row ending on the 14th is tested with part of that day already gone
  // and must still count.
  SalesRestrictions()
      : PlannedCompanyTest({u"GECTRLN", u"USERS", u"INITEMS", u"INBARCOD", u"ARCUST", u"INARCITM",
                            u"SOMINMRA"}),
        clock(DateRecToDateTime(Feb(14)) + 0.5) {
    // Hands out the address of a member, so it has to wait until the members are built.
    SetClock(&clock);
  }
  // The destructor body runs before the members are destroyed, so the pointer is taken back while
  // the clock still exists.
  ~SalesRestrictions() override { SetClock(nullptr); }

  // The table object lives for one insert and is freed on return, so it leaves no cursor or range
  // behind for the lookups under test.
  void AddRow(int32_t tableId, FieldValues values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    InsertRowInto(*table, values);
  }
  void Customer(const String& number, bool listedItemsOnly, const String& group = String()) {
    // Through the customers' own class, which stores the number right-aligned as it looks it up.
    InsertRow<TTableARCustomer>(*database,
                                {{u"Number", Variant::Str(number)},
                                 {u"Group", Variant::Str(group)},
                                 {u"INARCustomerItems", Variant::Boolean(listedItemsOnly)}});
  }
  // An empty group or discount group means the item has none, which lets a test close off one step
  // of a lookup.
  void Item(const String& code, const String& group, const String& discountGroup = String()) {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"Group", Variant::Str(group)},
                            {u"DiscountGroupId", Variant::Str(discountGroup)}});
  }
  // A customer-item row: the customer key is a number or a group, and so is the item key.
  void Allow(int32_t customerType, const String& customer, int32_t itemType, const String& item,
             uint32_t toDate) {
    // Fills one customer key and one item key and leaves the other two out. Allow(kGroup, CG,
    // kGroup, G2, ...) writes CustomerGroup and ItemGroup with both types 1.
    AddRow(IDTABLEINARCUSTOMERITEMS,
           {{customerType == kNumber ? u"Customer" : u"CustomerGroup", Variant::Str(customer)},
            {u"CustomerPriceType", Variant::Integer(customerType)},
            {itemType == kNumber ? u"Item" : u"ItemGroup", Variant::Str(item)},
            {u"ItemPriceType", Variant::Integer(itemType)},
            {u"ToDate", Variant::UInt32(toDate)}});
  }
  // keyField names the column that holds the key: ItemCode, ItemGroup or DiscountGroupId. The
  // sales person is fixed as SP1, so SP2 has no rows at all.
  void Margin(const char16_t* keyField, const String& key, uint32_t toDate, double percent,
              bool asError) {
    AddRow(IDTABLESOMINMARGINRATIO, {{u"SalesPerson", Variant::Str(u"SP1")},
                                     {keyField, Variant::Str(key)},
                                     {u"ToDate", Variant::UInt32(toDate)},
                                     {u"MarginRatioPercent", Variant::Double(percent)},
                                     {u"ShowAsError", Variant::Boolean(asError)}});
  }

  FixedClock clock;
};

// FREE is unflagged and so may buy even an item that does not exist. C1 belongs to group CG and C2
// to none, which is why the row for CG and G2 lets C1 buy I3 but not C2.
TEST_F(SalesRestrictions, AFlaggedCustomerBuysOnlyItemsListedUntilToday) {
  Customer(u"FREE", false);
  Customer(u"C1", true, u"CG");
  Customer(u"C2", true);
  Item(u"I1", u"");
  Item(u"I2", u"G1");
  Item(u"I3", u"G2");
  Item(u"I4", u"G3");
  Allow(kNumber, u"C1", kNumber, u"I1", Feb(13));   // ended yesterday
  Allow(kNumber, u"C2", kNumber, u"I1", Feb(14));   // ends today
  Allow(kNumber, u"C1", kGroup, u"G1", Feb(29));    // the item's group
  Allow(kGroup, u"CG", kGroup, u"G2", Feb(29));     // the customer's group and the item's
  Allow(kGroup, u"CG", kGroup, u"G3", Feb(29));
  Allow(kNumber, u"C2", kNumber, u"GHOST", Feb(29));  // an item that does not exist
  // The row of the pair that ends first is the one looked at, whatever the later ones say.
  AddRow(IDTABLEINARCUSTOMERITEMS, {{u"Customer", Variant::Str(u"C2")},
                                    {u"CustomerPriceType", Variant::Integer(kGroup)},
                                    {u"Item", Variant::Str(u"I4")},
                                    {u"ToDate", Variant::UInt32(Feb(20))}});
  // Its types match, so by itself it would allow the sale as the GHOST row does. The row above
  // ends on the 20th, before this one on the 28th, and decides the answer.
  Allow(kNumber, u"C2", kNumber, u"I4", Feb(28));
  const auto may = [&](const String& customer, const String& item) {
    return String(database->INARCustomerItemsValidItem(customer, item) ? u"yes" : u"no");
  };
  // The order matters for the last entry: it looks at the state the lookups before it have left.
  const std::vector<Case> cases = {
      {"an unflagged customer, an item that does not exist", [&] { return may(u"FREE", u"NONE"); },
       u"yes"},
      {"an unknown customer", [&] { return may(u"NOBODY", u"I1"); }, u"yes"},
      {"the customer's row ended yesterday", [&] { return may(u"C1", u"I1"); }, u"no"},
      {"the customer's row ends today", [&] { return may(u"C2", u"I1"); }, u"yes"},
      {"through the item's group", [&] { return may(u"C1", u"I2"); }, u"yes"},
      {"through the customer's and the item's groups", [&] { return may(u"C1", u"I3"); },
       u"yes"},
      {"the customer has no group for the groups' row", [&] { return may(u"C2", u"I3"); }, u"no"},
      {"an item that does not exist, by its own row", [&] { return may(u"C2", u"GHOST"); },
       u"yes"},
      {"an item that does not exist, without one", [&] { return may(u"C1", u"GHOST"); }, u"no"},
      {"the first ending row has other price types", [&] { return may(u"C2", u"I4"); }, u"no"},
      {"the customer-item table afterwards",
       [&] {
         // The lookups must leave no range on the database's own table, since the next user would
         // then see just part of the rows. "0" means neither end of a range is active.
         TvqTable& rows = tables::INARCustomerItemsTable(*database);
         return IntToStr(rows.RangeStartActive() || rows.RangeEndActive());
       },
       u"0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

// The three rows end on different days, so moving the sale date walks through the search: the 10th
// gives the item's 5, the 14th the group's 7, the 21st the discount group's 9, and 1 March the
// default 12. An end date still counts on its own day.
TEST_F(SalesRestrictions, TheMinimumMarginIsFoundByItemThenGroupThenDiscountGroup) {
  Item(u"I1", u"G1", u"D1");
  Item(u"I2", u"", u"D1");
  // showError starts as true, so "warning" proves that the call set it to false, also when no row
  // matches. The 12 passed in is the ratio that comes back in that case.
  const auto ratio = [&](const String& person, const String& item, uint32_t date) {
    bool showError = true;
    const double result = database->SOGetMinMarginRatio(person, item, static_cast<int32_t>(date),
                                                        12, showError);
    return FloatToStr(result) + (showError ? u" error" : u" warning");
  };
  // Asked before any margin row is added, so the 12 cannot come from a row.
  EXPECT_EQ(ratio(u"SP1", u"I1", Feb(14)), u"12 warning") << "no row at all";
  Margin(u"ItemCode", u"I1", Feb(10), 5, false);
  Margin(u"ItemGroup", u"G1", Feb(20), 7, true);
  Margin(u"DiscountGroupId", u"D1", Feb(29), 9, false);
  const std::vector<Case> cases = {
      {"the item's row ended before the sale: its group's", [&] { return ratio(u"SP1", u"I1", Feb(14)); },
       u"7 error"},
      {"the item's row", [&] { return ratio(u"SP1", u"I1", Feb(10)); }, u"5 warning"},
      {"after the group's row: the discount group's",
       [&] { return ratio(u"SP1", u"I1", Feb(21)); }, u"9 warning"},
      {"an item without a group", [&] { return ratio(u"SP1", u"I2", Feb(14)); }, u"9 warning"},
      {"after every row", [&] { return ratio(u"SP1", u"I1", PackDateRec(2024, 3, 1)); },
       u"12 warning"},
      {"another sales person", [&] { return ratio(u"SP2", u"I1", Feb(14)); }, u"12 warning"},
      {"an item that does not exist", [&] { return ratio(u"SP1", u"I9", Feb(14)); },
       u"12 warning"},
      {"the minimum margins afterwards",
       [&] {
         // As with the customer items, the search may leave no range active on the table it shares
         // with other callers.
         TvqTable& margins = tables::SOMinMarginRatioTable(*database);
         return IntToStr(margins.RangeStartActive() || margins.RangeEndActive());
       },
       u"0"},
  };
  // EXPECT lets the remaining cases run after a failure, and c.what tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

}  // namespace
}  // namespace brennic::test
