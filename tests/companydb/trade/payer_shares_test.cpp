// The payer's share of an item's price: the chain of payer-share searches, the payer group's flat
// share, and the table given back unfiltered and without a range.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/lookups/lookup_shapes.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

using test::InsertRowInto;

using test::Day;

// Fixture with one item and four customers that differ in what decides the share: C1 has a payer
// and a group with a row, NOPAYER lacks a payer, NOGROUP names a group without a row, and RI is
// linked with the register. Tests add payer-share rows on top.
class PayerShares : public test::PlannedCompanyTest {
 protected:
  PayerShares() : PlannedCompanyTest({u"ARCUST", u"ARPAYERG", u"INITEMS", u"INPAYERS", u"USERS", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INITMWH", u"INCPWH"}) {
    Customer(u"C1", u"P1", u"G1");
    Customer(u"NOPAYER", u"", u"G1");
    Customer(u"NOGROUP", u"P1", u"GX");
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", Variant::Str(u"RI")},
                   {u"PayerNumber", Variant::Str(u"P1")},
                   {u"RIIsLinkWith", Variant::Boolean(true)}});
    // The flat 40 percent of G1 differs from the percents of the share rows, so a result of 40
    // shows that the search chain found nothing.
    InsertRowInto(tables::ArPayerGroupTable(*database),
                  {{u"GroupId", Variant::Str(u"G1")}, {u"PayerSharePercent", Variant::Double(40)}});
    // The item belongs to both an item group and a discount group, so it can be reached by its
    // code, by IG or by D1.
    InsertRowInto(tables::InItemsTable(*database),
                  {{u"ItemCode", Variant::Str(u"I1")},
                   {u"Group", Variant::Str(u"IG")},
                   {u"DiscountGroupId", Variant::Str(u"D1")}});
  }
  void Customer(const char16_t* number, const char16_t* payer, const char16_t* group) {
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", Variant::Str(number)},
                   {u"PayerNumber", Variant::Str(payer)},
                   {u"PayerGroup", Variant::Str(group)}});
  }
  // One payer-share row. The types say which key field applies: customerType 0 goes with customer
  // and 1 with payerGroup; itemType 0 goes with item, 1 with itemGroup and 2 with discountGroup.
  // Designated initializers must follow the order of these members, so moving one can break the
  // rows below.
  struct Share {
    const char16_t* customer = u"";
    const char16_t* payerGroup = u"";
    int32_t customerType = 0;
    const char16_t* item = u"";
    const char16_t* itemGroup = u"";
    int32_t itemType = 0;
    double percent = 0;
    // The default lies well after the dates used in the cases, so a row expires only where a test
    // sets an earlier date.
    uint32_t toDate = Day(2030, 12, 31);
    const char16_t* discountGroup = u"";
    double amount = 0;
  };
  // Unused keys are written as empty strings and zeros rather than left out, so a row's content
  // does not depend on field defaults.
  void AddShare(const Share& s) {
    InsertRowInto(tables::InPayerShareTable(*database),
                  {{u"Customer", Variant::Str(s.customer)},
                   {u"CustomerPayerGroup", Variant::Str(s.payerGroup)},
                   {u"CustomerPriceType", Variant::Integer(s.customerType)},
                   {u"Item", Variant::Str(s.item)},
                   {u"ItemGroup", Variant::Str(s.itemGroup)},
                   {u"ItemPriceType", Variant::Integer(s.itemType)},
                   {u"PayerSharePercent", Variant::Double(s.percent)},
                   {u"ToDate", Variant::UInt32(s.toDate)},
                   {u"DiscountGroupId", Variant::Str(s.discountGroup)},
                   {u"PayerShareAmount", Variant::Double(s.amount)}});
  }
};

// Searches run from the most specific key to the least: item, item group, discount group, and
// within each the customer before the payer group. The first one that yields a share ends the
// chain.
TEST_F(PayerShares, TheFirstSearchWithAShareEndsTheChainAndNoShareFallsBackOnThePayerGroup) {
  struct Case {
    const char* what;
    std::vector<Share> rows;
    const char16_t* customer;
    int32_t date;
    double share;
    bool amount;
  };
  const Share byItem{.customer = u"C1", .item = u"I1", .percent = 10};
  const Share byGroupItem{.payerGroup = u"G1", .customerType = 1, .item = u"I1", .percent = 20};
  const Share byItemGroup{.customer = u"C1", .itemGroup = u"IG", .itemType = 1, .percent = 30};
  const Share byGroupItemGroup{.payerGroup = u"G1", .customerType = 1, .itemGroup = u"IG",
                               .itemType = 1, .percent = 35};
  const Share byDiscount{.customer = u"C1", .itemType = 2, .percent = 50, .discountGroup = u"D1"};
  const Share byGroupDiscount{.payerGroup = u"G1", .customerType = 1, .itemType = 2,
                              .percent = 55, .discountGroup = u"D1"};
  // Valid to 31 January, one day before the date the cases ask for. With date 0 the same row
  // counts and gives its 10 percent.
  Share expired = byItem;
  expired.toDate = Day(2024, 1, 31);
  // A row with neither percent nor amount does not end the chain, so the payer group's 20 percent
  // for the item is used instead.
  Share zero = byItem;
  zero.percent = 0;
  // Keeps its 10 percent as well, which shows that an amount takes precedence: the result is 1500
  // and the flag says it is no percentage.
  Share amount = byItem;
  amount.amount = 1500;
  Share otherDiscount = byDiscount;
  otherDiscount.discountGroup = u"D2";
  // The customer and item match the first search, but the item type is that of an item group. The
  // row gives no share there and cannot match the item group search either, so the result is 40.
  Share wrongTypes = byItem;
  wrongTypes.itemType = 1;
  const int32_t feb = static_cast<int32_t>(Day(2024, 2, 1));
  // The first five cases pair a row with one from the next search in the chain, so the percent
  // returned shows which came first. For example, 20 and not 30 means that payer group with item
  // precedes customer with item group.
  const Case cases[] = {
      {"customer and item", {byItem, byGroupItem}, u"C1", feb, 10, false},
      {"payer group and item", {byGroupItem, byItemGroup}, u"C1", feb, 20, false},
      {"customer and item group", {byItemGroup, byGroupItemGroup}, u"C1", feb, 30, false},
      {"payer group and item group", {byGroupItemGroup, byDiscount}, u"C1", feb, 35, false},
      {"customer and discount group", {byDiscount, byGroupDiscount}, u"C1", feb, 50, false},
      {"payer group and discount group", {byGroupDiscount}, u"C1", feb, 55, false},
      {"a row of another discount group", {otherDiscount}, u"C1", feb, 40, false},
      {"an expired row is ignored", {expired}, u"C1", feb, 40, false},
      {"date 0 counts every row", {expired}, u"C1", 0, 10, false},
      {"a zero row goes on down the chain", {zero, byGroupItem}, u"C1", feb, 20, false},
      {"an amount", {amount}, u"C1", feb, 1500, true},
      {"a first row of other types ends its search", {wrongTypes}, u"C1", feb, 40, false},
      {"no rows: the payer group's share", {}, u"C1", feb, 40, false},
      {"a payer without a payer-group row pays all", {}, u"NOGROUP", feb, 100, false},
      {"no payer", {}, u"NOPAYER", feb, 0, false},
      {"linked with the register", {byItem}, u"RI", feb, 0, false},
      {"an unknown customer", {byItem}, u"NONE", feb, 0, false},
  };
  TvqTable& shares = tables::InPayerShareTable(*database);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (shares.First(), !shares.IsEmpty()) shares.Delete();
    for (const Share& row : c.rows) AddShare(row);
    // Starts as the opposite of the expected flag, so the check fails if the service does not
    // write it.
    bool useAmount = !c.amount;
    EXPECT_DOUBLE_EQ(database->ARPayerShareByPercent(c.customer, u"I1", c.date, useAmount), c.share);
    EXPECT_EQ(useAmount, c.amount);
    // The table is shared between the cases. A filter or range left behind would hide rows from
    // the next case's clearing loop and from its search.
    EXPECT_FALSE(shares.Filtered());
    EXPECT_EQ(shares.FilterCount(), 0);
    EXPECT_FALSE(shares.RangeStartActive() || shares.RangeEndActive());
  }
}

// Asked by group, a missing row means the payer pays 100. Asked by customer, a missing payer or an
// unknown customer gives 0, because there is nobody to charge; the fallback to 100 must not apply
// there.
TEST_F(PayerShares, ThePayerGroupShareIsTheGroupsPercentOrAllWithoutAGroupRow) {
  EXPECT_DOUBLE_EQ(database->ARPayerGroupShareByPercentForPayerGroup(u"G1"), 40);
  EXPECT_DOUBLE_EQ(database->ARPayerGroupShareByPercentForPayerGroup(u"NONE"), 100);
  EXPECT_DOUBLE_EQ(database->ARPayerGroupShareByPercent(u"C1"), 40);
  EXPECT_DOUBLE_EQ(database->ARPayerGroupShareByPercent(u"NOPAYER"), 0);
  EXPECT_DOUBLE_EQ(database->ARPayerGroupShareByPercent(u"NONE"), 0);
}

// Fixture with three customer rows chained by payer: A is paid for by P, and P by B, which has no
// payer. Each has its own ledger code, so a test can tell whose code a lookup returned.
class CustomerAttributes : public test::PlannedCompanyTest {
 protected:
  CustomerAttributes() : PlannedCompanyTest({u"ARCUST", u"ARLCODES", u"INCPWH", u"INWHOUSE"}) {
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", Variant::Str(u"A")}, {u"Name", Variant::Str(u"Alpha")},
                   {u"CountryCode", Variant::Str(u"IS")}, {u"Group", Variant::Str(u"G1")},
                   {u"AStatus", Variant::Integer(3)}, {u"PaymentMode", Variant::Str(u"PM")},
                   {u"PriceGroup", Variant::Integer(4)}, {u"Warehouse", Variant::Str(u"W2")},
                   {u"UseCurrency", Variant::Boolean(true)}, {u"CurrencyCode", Variant::Str(u"EUR")},
                   {u"PayerNumber", Variant::Str(u"P")}, {u"LedgerCode", Variant::Str(u"LA")}});
    // B has a currency code but does not use it, so the local currency is expected instead of USD.
    // It also has no warehouse, which is a different case from an unknown customer.
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", Variant::Str(u"B")}, {u"UseCurrency", Variant::Boolean(false)},
                   {u"CurrencyCode", Variant::Str(u"USD")}, {u"LedgerCode", Variant::Str(u"LB")}});
    // A member row: no customer for the sales attributes, a customer for the others.
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", Variant::Str(u"P")}, {u"Name", Variant::Str(u"Payer")},
                   {u"RecType", Variant::Integer(2)}, {u"PaymentTerm", Variant::Str(u"T30")},
                   {u"PayerNumber", Variant::Str(u"B")}, {u"LedgerCode", Variant::Str(u"LP")},
                   {u"Warehouse", Variant::Str(u"W9")}});
    // The codes need rows of their own, as a customer's ledger code is answered with an object and
    // not with the stored text.
    for (const char16_t* code : {u"LA", u"LB", u"LP"}) {
      InsertRowInto(tables::ARLedgerCodesTable(*database), {{u"CustLedgerCode", Variant::Str(code)}});
    }
  }
  // Uses the object just to tell whether a code was found; the text is read from the current row
  // of the shared table. It must therefore run right after the lookup, before another one moves
  // the table.
  String CodeOf(ARLedgerCodesObject* code) {
    return code == nullptr ? u"nil" : lookups::FieldText(tables::ARLedgerCodesTable(*database), u"CustLedgerCode");
  }
};

TEST_F(CustomerAttributes, SalesAttributesSkipMemberRowsAndTheOthersReadAnyRow) {
  TvqDefaultDatabase& db = *database;
  // The fallbacks are asked from the database rather than written out, so the cases hold whatever
  // the company's settings are.
  const String warehouse = db.GetDefaultWareHouse();
  const String local = db.LocalCurrency();
  struct Case {
    const char* what;
    String got, expected;
  };
  // Elements of a braced list are evaluated in order, so each CodeOf call copies its text before
  // the next lookup starts. The payer's code is one step away: A gives P's LP, not B's LB. Member
  // row P has warehouse W9 but gets the default, since the sales attributes treat it as unknown.
  const Case cases[] = {
      {"name", db.ARCustomerName(u"A"), u"Alpha"},
      {"name of a member row", db.ARCustomerName(u"P"), u""},
      {"country", db.ARCustomerCountryCode(u"A"), u"IS"},
      {"group", db.ArCustomerGroup(u"A"), u"G1"},
      {"status", db.ArCustomerStatus(u"A"), u"3"},
      {"payment mode", db.ArCustomerPaymentMode(u"A"), u"PM"},
      {"unknown customer's group", db.ArCustomerGroup(u"X"), u""},
      {"warehouse", db.ArCustomerWarehouse(u"A"), u"W2"},
      {"an empty warehouse stays empty", db.ArCustomerWarehouse(u"B"), u""},
      {"unknown customer's warehouse", db.ArCustomerWarehouse(u"X"), warehouse},
      {"member row's warehouse", db.ArCustomerWarehouse(u"P"), warehouse},
      {"currency in use", db.ArCustomerCurrencyCode(u"A"), u"EUR"},
      {"currency not in use", db.ArCustomerCurrencyCode(u"B"), local},
      {"unknown customer's currency", db.ArCustomerCurrencyCode(u"X"), local},
      {"payer, as stored", TrimLeftChar(db.ArCustomerPayer(u"A"), u' '), u"P"},
      {"payment term of a member row", db.ArCustomerPaymentTerm(u"P"), u"T30"},
      {"unknown customer's payer", db.ArCustomerPayer(u"X"), u""},
      {"ledger code", CodeOf(db.ArCustomerLedgerCode(u"B")), u"LB"},
      {"ledger code of a member row", CodeOf(db.ArCustomerLedgerCode(u"P")), u"LP"},
      {"payer's ledger code", CodeOf(db.ArPayerLedgerCode(u"A")), u"LP"},
      {"a member row's payer's code", CodeOf(db.ArPayerLedgerCode(u"P")), u"LB"},
      {"no payer: no code", CodeOf(db.ArPayerLedgerCode(u"B")), u"nil"},
      {"unknown customer's code", CodeOf(db.ArCustomerLedgerCode(u"X")), u"nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.expected);
  }
  EXPECT_EQ(db.ArCustomerPriceGroup(u"A"), 4);
  // An unknown customer and a member row both give -1, which keeps them apart from a stored price
  // group of 0.
  EXPECT_EQ(db.ArCustomerPriceGroup(u"X"), -1);
  EXPECT_EQ(db.ArCustomerPriceGroup(u"P"), -1);
  EXPECT_FALSE(db.ARCustomerLinkedWithRI(u"A"));
  EXPECT_FALSE(db.ARCustomerLinkedWithRI(u"X"));
}

}  // namespace
}  // namespace brennic
