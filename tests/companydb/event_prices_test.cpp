// A booking's price rows show their class's description, item and price from the company's price
// setup: a class that takes the item's price shows the item's price as it stands at each read,
// one without a known item or setup row shows nothing.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/event_booking_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "support/field_values.h"
#include "tables/em/event_price_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Item VARA at 5 000 with tax; classes FULL (own price 9 900), ITEM (the item's price), GONE (the
// price of an item that does not exist) on booking 1, and a price row of booking 1 for each, plus
// one naming the class NONE that the setup does not hold.
class EventPrices : public EventBookingTest {
 protected:
  EventPrices() {
    EnsureTableClassesRegistered();
    TvqDefaultDatabase& db = *database;
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"VARA")}, {u"UnitPrice1WithTax", Variant::Double(5000)}});
    const struct {
      const char16_t* id;
      const char16_t* item;
      bool useItemPrice;
      double price;
    } setups[] = {{u"FULL", u"VARA", false, 9900},
                  {u"ITEM", u"VARA", true, 1},
                  {u"GONE", u"ENGIN", true, 1}};
    for (const auto& s : setups) {
      InsertRow<TTableEMPriceSetup>(db, {{u"PriceId", S(s.id)},
                                         {u"Description", Variant::Str(String(u"Verð ") + s.id)},
                                         {u"ItemCode", S(s.item)},
                                         {u"UseItemPrice", Variant::Boolean(s.useItemPrice)},
                                         {u"PriceWithTax", Variant::Double(s.price)}});
    }
    for (const char16_t* id : {u"FULL", u"ITEM", u"GONE", u"NONE"}) {
      InsertRow<TTableEMPrice>(db, {{u"PriceId", S(id)}, {u"EventBookingRecordId", I(1)}});
    }
    prices = std::make_unique<TTableEMPrice>();
    prices->SetDatabase(database.get());
    prices->Open();
  }
  // The four shown values of the price row of booking 1 for the class, as one text.
  String Shown(const char16_t* priceId) {
    prices->SetIndexNumber(1);
    EXPECT_TRUE(prices->Findkey({S(priceId), I(1)})) << ToUtf8(priceId);
    return prices->Description()->GetAsString() + u"|" + prices->ItemCode()->GetAsString() + u"|" +
           (prices->UseItemPrice()->GetAsBoolean() ? u"item" : u"own") + u"|" +
           prices->PriceWithTax()->GetAsString();
  }
  // Through a plain table of the file: the item class's post would keep a price history this
  // company has no file for.
  void SetItemPrice(double price) {
    TvqTable* plain = nullptr;
    OpenTableById(database.get(), plain, IDTABLEINITEMS, u"COMPANY", false);
    std::unique_ptr<TvqTable> owned(plain);
    TvqTable& items = *plain;
    items.SetIndexNumber(1);
    ASSERT_TRUE(items.Findkey({S(u"VARA")}));
    items.Edit();
    items.vqFieldByName(u"UnitPrice1WithTax")->SetAsFloat(price);
    items.Post();
  }
  std::unique_ptr<TTableEMPrice> prices;
};

TEST_F(EventPrices, APriceRowShowsItsClassWithTheOwnOrTheItemsPrice) {
  const struct {
    const char16_t* priceId;
    String shown;
  } cases[] = {
      {u"FULL", u"Verð FULL|VARA|own|9900"},
      {u"ITEM", u"Verð ITEM|VARA|item|5000"},
      {u"GONE", u"Verð GONE|ENGIN|item|0"},
      {u"NONE", u"||own|0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.priceId), c.shown) << ToUtf8(c.priceId);
}

TEST_F(EventPrices, TheItemsPriceIsReadAgainAtEachRead) {
  ASSERT_EQ(Shown(u"ITEM"), u"Verð ITEM|VARA|item|5000");
  SetItemPrice(6500);
  EXPECT_EQ(Shown(u"ITEM"), u"Verð ITEM|VARA|item|6500");
  EXPECT_EQ(Shown(u"FULL"), u"Verð FULL|VARA|own|9900");
}

// The booking's price of a class is the price its row shows, read on the company's own table.
TEST_F(EventPrices, TheBookingsPriceOfAClassIsTheShownPrice) {
  const struct {
    const char16_t* priceId;
    int32_t booking;
    double price;
  } cases[] = {{u"FULL", 1, 9900}, {u"ITEM", 1, 5000}, {u"GONE", 1, 0}, {u"FULL", 2, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(database->EMBookingPrice(c.booking, c.priceId), c.price) << ToUtf8(c.priceId);
  }
}

}  // namespace
}  // namespace brennic::test
