// A received e-order written as a back order through the company database's shared sales head
// and line tables: the customer, its item receiver, the lines' texts, bar codes and units, and
// what an error leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bdoc_order_plan.h"
#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_order_helper.h"
#include "documents/edoc/edocument_settings.h"
#include "edoc_data_fixture.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/so_records.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// An OrderPlan is turned into an order object and handed to InsertBDocOrder, and the stored heads
// and lines are then read back as field values joined by "|". The expected texts rest on the
// customers, receivers, units, items and bar codes that SetUp stores, so a changed row there
// changes results far below. The head and line tables belong to the database and are shared, so
// what one order leaves in them can reach the next. For that reason failing orders are followed by
// a look at the rows and at the head table's own switch.
constexpr char16_t kIdCustomer[] = u"5501692829";

// gtest builds a new fixture object for each test, but the cases looped over inside one test share
// its database and its service, so their orders pile up unless they fail.
class BDocOrderInsert : public EDocDataTest {
 protected:
  BDocOrderInsert()
      : EDocDataTest({BRENNIC_EDOC_TABLES, u"SOHEAD",   u"SOLINE",   u"SOPHEAD",  u"SOPLINE",
                      u"SOHEADDB",         u"SOTOTALS", u"GENUMBER", u"GESPERSN", u"SOHMISC",
                      u"GETASKS",          u"USERS",    u"GEEMPL",   u"CURHEADS", u"GECURHE",
                      u"CURLINES",         u"ARPTERM",  u"ARPMODE",  u"ARDLVRER", u"ARITMRCV",
                      u"INITEMS",          u"INBARCOD", u"INUNITS",  u"INCPWH",   u"INWHOUSE",
                      u"INITMWH",          u"INTRANS",  u"GETAXCOD", u"GETAX",    u"INGROUPS", u"GEGROUPS",
                      u"INPAYERS", u"INQUDISC", u"INSPECPR", u"INPRDISC", u"ARINCODE", u"SOLINEX"}) {}

  // The rows are chosen to differ where the service has to decide. C1 uses item receivers and the
  // other customer does not; I1 has a description and two bar codes, I2 has neither a description
  // nor a second bar code. A further bar code for I2, for instance, would take away the "only bar
  // code" cases.
  void SetUp() override {
    Customer(u"C1", true);
    Customer(kIdCustomer, false);
    // The first receiver of the cost is of another type; the walk passes it by.
    Receiver(u"R0", 0, u"Deild A");
    Receiver(u"R1", 1, u"Deild A");
    Receiver(u"R2", 1, u"Deild B");
    // STK is the one unit with a UBL code. An order in C62 therefore becomes STK, even for an item
    // kept in KG, while KGM finds no unit and leaves the item's own.
    AddPlainRow(IDTABLEINUNITS, {{u"Code", Variant::Str(u"STK")}, {u"UBLUnit", Variant::Str(u"C62")}});
    Item(u"I1", u"Vara eitt", u"STK");
    // With an empty description the line falls back to the item name in the order, so lines of I2
    // read "Order line item".
    Item(u"I2", u"", u"KG");
    for (const auto& [item, barCode] : {std::pair{u"I1", u"5690000000011"},
                                        std::pair{u"I1", u"5690000000028"},
                                        std::pair{u"I2", u"5690000000035"}}) {
      AddClassRow(IDTABLEINBARCODES,
                  {{u"ItemCode", Variant::Str(item)}, {u"BarCode", Variant::Str(barCode)}});
    }
  }
  // Runs also after a failed assertion, so the setting changed by the buyer test does not reach
  // the next test.
  void TearDown() override { SetCustomIdCustomers(String()); }

  // Stored as AddBareCustomer stores one, with the receiver switch.
  void Customer(const String& number, bool usesReceivers) {
    auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    // Set before InsertRowInto writes the number through this field, so that it is in force for
    // that write.
    customers->vqFieldByName(u"Number")->StringRJust = true;
    const Variant zero = Variant::Str(u"0");
    InsertRowInto(*customers, {{u"Number", Variant::Str(number)},
                               {u"Discount", zero},
                               {u"CreditLimit", zero},
                               {u"CreditMax", zero},
                               {u"UseItemReceiver", Variant::Boolean(usesReceivers)}});
  }
  // Every receiver belongs to C1 and takes its name from its number: R1 is stored as "Name R1"
  // with zip code 600, the text the buyer test expects on the head.
  void Receiver(const String& number, int32_t costType, const String& cost) {
    AddClassRow(IDTABLEARITEMRECEIVER, {{u"Customer", Variant::Str(u"C1")},
                                        {u"Number", Variant::Str(number)},
                                        {u"Name", Variant::Str(u"Name " + number)},
                                        {u"ZipCode", Variant::Str(u"600")},
                                        {u"AccountingCost", Variant::Str(cost)},
                                        {u"AccountingCostType", Variant::Integer(costType)}});
  }
  void Item(const String& code, const String& description, const String& unit) {
    auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    InsertRowInto(*items, {{u"ItemCode", Variant::Str(code)},
                           {u"Description", Variant::Str(description)},
                           {u"UnitCode", Variant::Str(unit)}});
    // A line is stored only for an item the order's warehouse holds.
    AddPlainRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(code)}, {u"Warehouse", Variant::Str(u"BG1")}});
  }

  // The plan is taken by value, so a caller can change its own and insert again. 77 comes back as
  // the head's OriginRecordId. An exception from the service passes through to the caller.
  void Insert(OrderPlan plan) { service.InsertBDocOrder(PlannedOrderOf(std::move(plan)), 77); }
  // Gives the row only if there is exactly one head. Otherwise the text holds the count, such as
  // "heads: 2", so the comparison fails and shows why. Tests that store several orders read the
  // last row instead.
  String Head(std::initializer_list<const char16_t*> fields) {
    const std::vector<String> rows = Rows(IDTABLESOHEAD, fields);
    return rows.size() == 1 ? rows[0] : u"heads: " + IntToStr(static_cast<int32_t>(rows.size()));
  }

  TBDOCvqDataService service;
};

TEST_F(BDocOrderInsert, WritesABackOrderFromTheEDocument) {
  // Noon of day 46000. CreatedDate is expected as 46000, so the half day has to be cut off; the
  // clock must be pinned before the insert.
  const test_support::PinnedClock clock(46000.5);
  OrderPlan plan;
  plan.deliveryDate = u"1736337600";  // 2025-01-08 12:00 UTC
  // The first line names one of I1's two bar codes; the second names none and gets I2's only one.
  plan.lines = {{.lineId = u"1", .item = u"I1", .quantity = 3, .standardItemId = u"5690000000028"},
                {.lineId = u"2", .item = u"I2", .quantity = 1.5, .unitCode = u"KGM"}};
  Insert(plan);
  // The address and contact are the fixed answers of PlannedOrderParty. BG1 is not in the plan,
  // and it has to be the warehouse for which Item stores its rows, or no line would be stored.
  EXPECT_EQ(Head({u"SalesType", u"Origin", u"OriginRecordId", u"Customer",
                  u"CurrencyCode", u"CustomerOrderNo", u"CAddress1", u"CAddress2", u"CZipCode",
                  u"CCountryCode", u"CContactName", u"Warehouse"}),
            u"1|15|77|C1|ISK|PO-1|Laugavegur 1|2. hæð|101|IS|Anna|BG1");
  auto heads = database->Factory(IDTABLESOHEAD, u"COMPANY");
  heads->First();
  // Reads the date as a number, so a time of day left in the field would fail the comparison.
  const auto date = [&](const char16_t* name) { return heads->vqFieldByName(name)->GetAsDateTime(); };
  EXPECT_TRUE(heads->vqFieldByName(u"UBLCreated")->GetAsBoolean());
  // The dates are stored as days.
  EXPECT_EQ(date(u"InvoiceDate"), 45658);
  EXPECT_EQ(date(u"CustomerOrderDate"), 45658);
  // 1736337600 seconds are 20096.5 days after 1970-01-01, which is day 25569 here: 45665.5, stored
  // as 45665, a week after the issue date.
  EXPECT_EQ(date(u"RequestedDeliveryDate"), 45665);
  EXPECT_EQ(date(u"CreatedDate"), 46000);
  EXPECT_EQ(Rows(IDTABLESOLINE, {u"OrderLineId", u"ItemCode", u"Quantity", u"OrderedQuantity",
                                 u"ItemDescription", u"UnitCode", u"BarCode", u"SalesType"}),
            (std::vector<String>{u"1|I1|3|3|Vara eitt|STK|5690000000028|1",
                                 u"2|I2|1,5|1,5|Order line item|KG|5690000000035|1"}));
}

// The party id is trimmed and comes before the account number, which counts only when the party id
// is empty. A receiver needs the right type and a cost equal apart from case and outer blanks: "
// deild a " passes R0 by and gives R1.
TEST_F(BDocOrderInsert, TheBuyerGivesTheCustomerAndItsItemReceiver) {
  const struct {
    const char* name;
    String partyId, accountNumber, costCode, cost, customIdCustomers;
    String expected;  // Customer|ItemReceiver|IRName|IRZipCode
  } cases[] = {
      {"a trimmed party id", u" C1 ", u"", u"", u"", u"", u"C1|||"},
      {"an empty party id takes the account", u"", u" C1 ", u"", u"", u"", u"C1|||"},
      {"a party id of 10 characters", kIdCustomer, u"", u"", u"", u"", u"5501692829|||"},
      {"a longer custom id of a listed customer", u"55016928290042", u"", u"", u"", kIdCustomer,
       u"5501692829|||"},
      {"the first receiver of the cost and type", u"C1", u"", u"", u" deild a ", u"",
       u"C1|R1|Name R1|600"},
      {"no receiver under zzz", u"C1", u"", u"ZzZ ", u"Deild A", u"", u"C1|||"},
      {"no receiver of an unknown cost", u"C1", u"", u"", u"Deild C", u"", u"C1|||"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every case, so an empty value also removes the previous case's. With 5501692829
    // listed, the account 55016928290042 leads to the customer it begins with.
    SetCustomIdCustomers(c.customIdCustomers);
    OrderPlan plan;
    plan.partyId = c.partyId;
    plan.accountNumber = c.accountNumber;
    // The code zzz, in any case and with blanks around it, turns the receiver off although the
    // cost alone would give R1.
    plan.accountingCostCode = c.costCode;
    plan.accountingCost = c.cost;
    Insert(plan);
    const std::vector<String> heads =
        Rows(IDTABLESOHEAD, {u"Customer", u"ItemReceiver", u"IRName", u"IRZipCode"});
    // Heads of earlier cases are still stored, so only the last row is this case's.
    EXPECT_EQ(heads.back(), c.expected);
  }
}

// A bar code from the order is kept if it is one of the item's. If the order has none, the item's
// is taken only when there is a single one: I2 gets 5690000000035, I1 stays blank. A foreign code
// such as 777 ends up blank.
TEST_F(BDocOrderInsert, TheLinesBarCodeDescriptionAndUnitFollowTheItem) {
  const struct {
    const char* name;
    OrderLinePlan line;
    String expected;  // ItemDescription|UnitCode|BarCode
  } cases[] = {
      {"two bar codes and none in the order", {.item = u"I1"}, u"Vara eitt|STK|"},
      {"the item's only bar code", {.item = u"I2", .unitCode = u"C62"}, u"Order line item|STK|5690000000035"},
      {"a blank standard id is none", {.item = u"I2", .standardItemId = u"  "},
       u"Order line item|STK|5690000000035"},
      {"the order's own bar code of the item", {.item = u"I1", .standardItemId = u"5690000000011"},
       u"Vara eitt|STK|5690000000011"},
      // The sales line's own rule: a bar code that is not one of the line's item is cleared.
      {"an order's code that is no bar code of the item", {.item = u"I1", .standardItemId = u"777"},
       u"Vara eitt|STK|"},
      {"an unmapped unit takes the item's", {.item = u"I1", .unitCode = u"KGM"}, u"Vara eitt|STK|"},
      {"an unmapped unit of an item without one", {.item = u"I2", .unitCode = u"KGM"},
       u"Order line item|KG|5690000000035"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OrderPlan plan;
    // Replaces the plan's default line, so each order has one line and the last stored row belongs
    // to this case.
    plan.lines = {c.line};
    Insert(plan);
    EXPECT_EQ(Rows(IDTABLESOLINE, {u"ItemDescription", u"UnitCode", u"BarCode"}).back(),
              c.expected);
  }
}

// The cases fail at different depths: on the first line when only the head is posted, and on the
// second when a line is already stored. Both the head and the earlier line must go.
TEST_F(BDocOrderInsert, AnErrorLeavesNothingOfTheOrder) {
  const struct {
    const char* name;
    std::vector<OrderLinePlan> lines;
    // Empty where only the fact of an error counts and its wording is left open.
    String message;
  } cases[] = {
      {"an unknown item right after the head's post", {{.lineId = u"1", .item = u"NOPE"}},
       u"Error inserting salesorder, item with id : NOPE does not exist."},
      {"an unknown item on the second line",
       {{.lineId = u"1", .item = u"I1"}, {.lineId = u"2", .item = u"NOPE"}},
       u"Error inserting salesorder, item with id : NOPE does not exist."},
      {"a line id that is not a number", {{.lineId = u"1", .item = u"I1"}, {.lineId = u"A2"}}, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OrderPlan plan;
    plan.lines = c.lines;
    const String raised = RaisedMessage([&] { Insert(plan); });
    EXPECT_FALSE(raised.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(raised, c.message);
    }
    // All cases use one database, so a row left by an earlier case would show up here too.
    EXPECT_TRUE(Rows(IDTABLESOHEAD, {u"RecordId"}).empty());
    EXPECT_TRUE(Rows(IDTABLESOLINE, {u"ItemCode"}).empty());
  }
}

// The insert needs the shared head table to accept an unknown customer for a moment. Left that
// way, the table would take unknown customers from any later user, so the switch must be off again
// after success and after failure.
TEST_F(BDocOrderInsert, AnUnknownCustomerIsAllowedForTheOrdersHeadOnly) {
  OrderPlan plan;
  plan.partyId = u"NOBODY";
  Insert(plan);
  EXPECT_EQ(Head({u"Customer", u"Warehouse"}), u"NOBODY|BG1");
  // The shared head table refuses the next unknown customer again.
  auto& heads = dynamic_cast<TTableSoHead&>(tables::SoHeadTable(*database));
  EXPECT_FALSE(heads.OKToCreateEmptyRecord);
  // Goes past the service to show the table's behaviour and not just its flag. Setting the
  // customer is still accepted; the refusal comes at Post.
  heads.Insert();
  heads.Obj()->Customer()->SetAsString(u"NOBODY2");
  EXPECT_NE(RaisedMessage([&] { heads.Post(); }).find(u"NOBODY2"), String::npos);
  // Drops the refused record, so the shared table is not in the middle of an insert when the next
  // order uses it.
  heads.Cancel();
  // And so it does after an order that failed at a line.
  plan.lines = {{.item = u"NOPE"}};
  // The plan still names NOBODY, so the head is accepted and the error comes from the line.
  EXPECT_FALSE(RaisedMessage([&] { Insert(plan); }).empty());
  EXPECT_FALSE(heads.OKToCreateEmptyRecord);
  EXPECT_EQ(Rows(IDTABLESOHEAD, {u"Customer"}), (std::vector<String>{u"NOBODY"}));
}

TEST_F(BDocOrderInsert, TheHelperSumsTheLinesAndFindsUnits) {
  OrderPlan plan;
  plan.lines = {{.quantity = 2, .amount = 150.5}, {.quantity = 0.5, .amount = 49.5}};
  // The helper gets a bare pointer, so this owner has to stay in scope during the calls.
  const TDocPart<IvqBDocsOrder> order = PlannedOrderOf(plan);
  EXPECT_DOUBLE_EQ(TBDocsOrderHelper::GetLineNettoAmountWithTax(order.get()), 200);
  EXPECT_DOUBLE_EQ(TBDocsOrderHelper::GetLineQuantity(order.get()), 2.5);
  // A null order counts as one without lines and gives 0 instead of raising.
  EXPECT_EQ(TBDocsOrderHelper::GetLineQuantity(nullptr), 0);
  EXPECT_EQ(TBDocsOrderHelper::GetLineNettoAmountWithTax(nullptr), 0);
  // KGM belongs to no unit and NOPE is no item, so there is nothing to fall back on and the result
  // is empty.
  EXPECT_EQ(service.OrderHelper().GetUnitCodeFromUBLUnitCode(u"KGM", u"NOPE"), u"");
}

}  // namespace
}  // namespace brennic::test
