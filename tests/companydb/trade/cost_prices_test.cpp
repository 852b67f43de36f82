// The cost price of items leaving stock by cost method over real transaction files, the cost of
// a bill of material rolled up over its sub-bills, and the resource price list of a booking.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/trade/item_price_info.h"
#include "companydb/trade/item_prices_fixture.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/serial_number_collection.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// Every date falls in January 2024, so the day alone gives the order of the receipts.
constexpr uint32_t Day(int day) { return PackDateRec(2024, 1, day); }

class CostPrices : public test::ItemPricesTest {
 protected:
  // Lays down one item for each costing situation. Receipts give the cost layers and Stock says
  // how much is still on hand. The two are entered separately, so whoever changes one must keep
  // the other in step.
  CostPrices() {
    Item(u"CARD", 0, 0, 77);
    Item(u"AVG", 0, 1, 50);
    // Of the 10 received at 100 only 4 are on hand. Selling 10 therefore takes 4 at 100 and 6 at
    // the card's 50, which makes (400 + 300) / 10 = 70.
    Receipt(u"AVG", Day(1), 10, 100);
    Stock(u"AVG", 4);
    // M1 and M2 get the same history and differ in cost method only. The 7 on hand are counted
    // back from the newest receipt: 5 at 120, then 2 of the first 5 at 100.
    for (const char16_t* code : {u"M1", u"M2"}) {
      // code is a plain character pointer, so one side is made a String to compare the text and
      // not the addresses.
      Item(code, 0, code == String(u"M1") ? 1 : 2, 50);
      Receipt(code, Day(1), 5, 100);
      Receipt(code, Day(2), -3, 100);  // an issue is no layer
      Receipt(code, Day(3), 5, 120);
      Stock(code, 7);
    }
    // LIFO and REF have no receipts at all, which leaves the zero current cost and the card cost
    // as the possible answers.
    Item(u"LIFO", 0, 3, 50);
    Item(u"REF", 0, 4, 50);
    Item(u"POJ", 0, 1, 50);
    Receipt(u"POJ", Day(1), 5, 100);
    // The origin and type mark this receipt as a purchase journal line that must not form a layer.
    // If it counted, the 5 on hand would be these newest ones and cost 200 instead of 100.
    Receipt(u"POJ", Day(2), 5, 200, 26, 4);
    Stock(u"POJ", 5);
    Item(u"SER", 0, 0, 10, true);
    // The receipt's record id is kept because the serial number row points back to it. That link
    // leads from S1 to the cost 500, while the card says 10.
    const int32_t receipt = Receipt(u"SER", Day(1), 1, 500);
    AddRow(IDTABLEINSERIALTRANSACTION, {{u"ItemCode", Variant::Str(u"SER")},
                                        {u"SerialNumber", Variant::Str(u"S1")},
                                        {u"LinkToTable", Variant::Integer(9227)},
                                        {u"LinkToRecordId", Variant::Integer(receipt)}});
  }

  void Item(const String& code, int32_t itemClass, int32_t costMethod, double cost,
            bool serials = false) {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"ItemClass", Variant::Integer(itemClass)},
                            {u"CostMethod", Variant::Integer(costMethod)},
                            {u"CostPrice", Variant::Double(cost)},
                            {u"UseSerialNumbers", Variant::Boolean(serials)}});
  }
  // Returns the record id for rows that link to the transaction. A negative quantity makes it an
  // issue.
  int32_t Receipt(const String& item, uint32_t date, double quantity, double cost,
                  int32_t origin = 0, int32_t type = 0) {
    return AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(item)},
                                          {u"JournalDate", Variant::UInt32(date)},
                                          {u"Quantity", Variant::Double(quantity)},
                                          {u"CostPrice", Variant::Double(cost)},
                                          {u"Origin", Variant::Integer(origin)},
                                          {u"TypeOfInTransaction", Variant::Integer(type)}});
  }
  void Stock(const String& item, double quantity) {
    AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(item)},
                                    {u"Warehouse", Variant::Str(u"W1")},
                                    {u"Quantity", Variant::Double(quantity)}});
  }
  // Returns the head's record id, which Line needs. The quantities of the lines make the produced
  // amount, so the cost of one piece is their sum divided by it.
  int32_t Bill(const String& number, const String& item, double produced, int32_t type = 0) {
    return AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(number)},
                                     {u"ItemCode", Variant::Str(item)},
                                     {u"AmountProduced", Variant::Double(produced)},
                                     {u"BOMType", Variant::Integer(type)}});
  }
  void Line(int32_t head, int32_t sequence, const String& item, double quantity) {
    AddRow(IDTABLEINBOMLINE, {{u"HeadId", Variant::Integer(head)},
                              {u"SequenceNumber", Variant::Integer(sequence)},
                              {u"ItemCode", Variant::Str(item)},
                              {u"Quantity", Variant::Double(quantity)}});
  }
  // current is the cost the caller already has. It comes back unchanged for returns and for
  // unknown items.
  double Cost(const String& item, double quantity, double current = 0) {
    return database->CostPriceByMethod(item, u"", 0, quantity, current, false, 0, nullptr);
  }
};

TEST_F(CostPrices, CostMethodsOverTheLayersOnHand) {
  struct Case {
    const char* what;
    double actual, expected;
  };
  TSerialNumberCollection serials;
  serials.AddSerialNumberItem(u"SER", u"S1", u"", 0);
  // The calls run while the array is built, before the first check. The expected values are
  // written as the same arithmetic, since EXPECT_EQ compares doubles exactly. Selling 3 gives 800
  // / 7 by average for M1, but 320 / 3 for M2, where the two oldest pieces go first.
  const Case cases[] = {
      {"the item card", Cost(u"CARD", 10, 5), 77},
      {"average, more sold than on hand", Cost(u"AVG", 10), (4 * 100.0 + 6 * 50.0) / 10},
      {"average of two layers", Cost(u"M1", 3), (2 * 100.0 + 5 * 120.0) / 7},
      {"first in first out", Cost(u"M2", 3), (2 * 100.0 + 1 * 120.0) / 3},
      {"first in first out, from the oldest", Cost(u"M2", 2), 100},
      {"a return keeps the current cost", Cost(u"M1", -2, 33), 33},
      {"a return keeps the current cost", Cost(u"M2", -2, 33), 33},
      {"nothing sold", Cost(u"M2", 0, 33), 0},
      {"REF-FIFO with a zero cost", Cost(u"REF", 1, 0), 0},
      {"LIFO with a zero cost", Cost(u"LIFO", 1, 0), 50},
      {"a purchase journal not in stock", Cost(u"POJ", 5), 100},
      {"no item", Cost(u"NONE", 1, 9), 9},
      {"serial numbers", database->CostPriceByMethod(u"SER", u"", 0, 1, 0, false, 0, &serials),
       500},
      {"too few serial numbers",
       database->CostPriceByMethod(u"SER", u"", 0, 2, 0, false, 0, &serials), 10},
      {"from inventory: a negative quantity sold",
       database->CostPriceByMethod(u"M2", u"", 0, -3, 0, true, 0, nullptr),
       (2 * 100.0 + 1 * 120.0) / 3},
  };
  // Two pairs are worth reading together. With a zero current cost LIFO falls back to the card's
  // 50 while REF stays at 0. And -3 counts as a sale of 3 when the inventory flag is set, whereas
  // -2 without it is a return.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST_F(CostPrices, BillsRollUpTheirComponents) {
  Item(u"P1", 0, 0, 10);
  for (const char16_t* code : {u"KIT", u"SUB", u"SVC", u"SELF", u"CA", u"CB", u"LOOSE"}) {
    // These items have a card cost of 0, so a cost found for KIT can only have come up from P1
    // through the bills.
    Item(code, 4, 0, 0);
  }
  // The bill makes 2 kits, so each line counts half per kit.
  const int32_t kit = Bill(u"B1", u"KIT", 2);
  Line(kit, 1, u"P1", 4);
  Line(kit, 2, u"SUB", 2);
  Line(kit, 3, u"SVC", 5);
  Line(Bill(u"B2", u"SUB", 1), 1, u"P1", 3);
  Line(Bill(u"B3", u"SVC", 1, 1), 1, u"P1", 100);  // another bill type adds nothing
  Line(Bill(u"B4", u"SELF", 1), 1, u"SELF", 1);
  // CA and CB contain each other, so the loop shows only on the second level, unlike SELF, which
  // names itself directly.
  Line(Bill(u"B5", u"CA", 1), 1, u"CB", 1);
  Line(Bill(u"B6", u"CB", 1), 1, u"CA", 1);
  const int32_t loose = Bill(u"B7", u"LOOSE", 1);
  Line(loose, 1, u"NONE", 1);
  TvqDefaultDatabase& db = *database;
  // Per kit, 2 pieces of P1 cost 20 and one SUB holding 3 of P1 costs 30, together 50. SVC adds
  // nothing.
  EXPECT_EQ(db.CalculateCostPrice(u"KIT", 1), 0.5 * 4 * 10 + 1 * 3 * 10);
  EXPECT_EQ(db.CalculateCostPrice(u"KIT", 0), 0);
  // Gives the text of the exception, or "(none)" when the call returns normally, so a missing
  // error fails the comparison instead of passing unseen.
  auto message = [&](const String& item) {
    try {
      db.CalculateCostPrice(item, 1);
    } catch (const Exception& error) {
      return error.Message();
    }
    return String(u"(none)");
  };
  // The roll-up descends through nested bills, and an exception in the middle must still release
  // whatever data sets were opened on the way. The count is compared after both loops.
  const int tablesBefore = db.DataSetCount();
  EXPECT_EQ(message(u"SELF"), u"Uppskrift vöru SELF inniheldur sjálfa sig á uppskrift B4.");
  // The bill named is the one where the repeated item turns up: starting from CA that is B6, the
  // bill of CB, and not CA's own B5.
  EXPECT_EQ(message(u"CA"), u"Uppskrift vöru CA inniheldur sjálfa sig á uppskrift B6.");
  EXPECT_EQ(db.DataSetCount(), tablesBefore);
  EXPECT_EQ(message(u"NONE"), u"Finn ekki vörunúmer NONE");
  EXPECT_EQ(message(u"P1"), u"Finn ekki uppskrift númer P1");
  EXPECT_EQ(message(u"LOOSE"), u"Finn ekki vörunúmer \"NONE\" á uppskrift \"B7\".");
}

TEST_F(CostPrices, ThePriceInfoOwnsItsEntries) {
  TItemPriceInfo info;
  EXPECT_EQ(info.ResourcePricesCount(), 0);
  auto entry = std::make_unique<TvqEMResourcePrice>();
  entry->NumberOfDays = 2;
  info.AddResourcePrice(std::move(entry));
  info.AddResourcePrice(std::make_unique<TvqEMResourcePrice>());
  EXPECT_EQ(info.ResourcePricesCount(), 2);
  EXPECT_EQ(info.GetResourcePrice(0).NumberOfDays, 2);
  auto replacement = std::make_unique<TvqEMResourcePrice>();
  replacement->NumberOfDays = 5;
  // Replacing an entry hands the old one back to the caller, who owns it from then on, so it can
  // still be read after the list holds the new one.
  std::unique_ptr<TvqEMResourcePrice> old = info.SetResourcePrice(0, std::move(replacement));
  EXPECT_EQ(old->NumberOfDays, 2);
  EXPECT_EQ(info.GetResourcePrice(0).NumberOfDays, 5);
  // Valid positions are 0 up to the count less one. With two entries, 2 is the first one refused,
  // and a negative position is refused as well.
  EXPECT_THROW(info.GetResourcePrice(2), EListError);
  EXPECT_THROW(info.SetResourcePrice(-1, nullptr), EListError);
}

}  // namespace
}  // namespace brennic
