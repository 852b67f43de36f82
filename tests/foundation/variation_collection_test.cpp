/*
 * Checks a collection of quantities keyed by two codes, where adding an existing pair of codes
 * merges into the item already there. The tests follow an item through adding, updating, sign
 * change and copying, and compare the texts and sums built from it. In counting mode the
 * collection works with the difference between the counted quantity and the stock on hand.
 */
#include "foundation/variation_collection.h"

#include <gtest/gtest.h>

#include "foundation/list_error.h"
#include "platform/exception.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

class VariationTest : public ::testing::Test {
 protected:
  // The expected texts use a decimal comma, so the separators are set before each test.
  void SetUp() override { test_support::UseIcelandicSeparators(); }
  test_support::FormatSettingsGuard guard;
  TVariationCollection c;
};

TEST_F(VariationTest, ItemsMergeByCodesIgnoringCaseAndTakeTheLatestSpelling) {
  c.AddVariationItem(u"a", u"B", 2, 0, 0, false);
  TVariationItem* item = c.AddVariationItem(u"A", u"b", 3, 1, 0, false);
  // Quantities add up on a merge: 2 + 3 ordered and 0 + 1 delivered, still in one item.
  ASSERT_EQ(c.Count(), 1);
  EXPECT_EQ(item->Quantity, 5);
  EXPECT_EQ(item->QuantityDelivered, 1);
  EXPECT_EQ(item->AsText(), u"A:b");
  c.AddVariationItem(u"A", u"", 1, 0, 0, false);
  EXPECT_EQ(c.Count(), 2) << "an empty second code is a code of its own";
  EXPECT_EQ(c.GetVariationItem(u"a"), item) << "the first item whatever its second code";
  EXPECT_EQ(c.GetVariationItem(u"Z", u""), nullptr);

  // Updating replaces the quantity, giving 9 and not 5 + 9, and leaves the delivered quantity
  // alone.
  c.UpdateVariationItem(u"a", u"B", 9);
  EXPECT_EQ(item->Quantity, 9);
  EXPECT_EQ(item->QuantityDelivered, 1);
}

TEST_F(VariationTest, EmptyFirstCodeRaisesAndChangesNothing) {
  c.AddVariationItem(u"A", u"", 1, 0, 0, false);
  EXPECT_THROW(c.AddVariationItem(u"", u"x", 1, 0, 0, false), Exception);
  EXPECT_THROW(c.UpdateVariationItem(u"", u"", 1), Exception);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_THROW(c.GetVariationItems(1), EListError);
}

TEST_F(VariationTest, InventOnHandIsReplacedOrSubtracted) {
  TVariationItem* item = c.AddVariationItem(u"A", u"", 0, 0, 4, false);
  // The last argument selects subtraction: 4 - 1 = 3. With false the new figure simply takes the
  // old one's place.
  c.AddVariationItem(u"A", u"", 0, 0, 1, true);
  EXPECT_EQ(item->InventOnHand, 3);
  c.AddVariationItem(u"A", u"", 0, 0, 7, false);
  EXPECT_EQ(item->InventOnHand, 7);
}

TEST_F(VariationTest, TextsAndSums) {
  c.AddVariationItem(u"S", u"", 0.00005, 0, 0, false);  // zero as an amount: no text
  c.AddVariationItem(u"A", u"", 2, 0, 0, false);
  c.AddVariationItem(u"B", u"x", -2.5, 1, 0, false);
  // A negative quantity is written with its minus sign behind the number, and items without an
  // amount are skipped.
  EXPECT_EQ(c.AsString(), u"A=2,0; B:x=2,5-");
  EXPECT_EQ(c.DeliveredAsString(), u"B:x=1,0");
  EXPECT_EQ(c.GetVariationItems(2).DeliveredAsString(), u"B:x=1,0 - Afhent:B:x=1,0");
  EXPECT_EQ(c.GetVariationItems(1).DeliveredAsString(), u"");
  // The tiny item that has no text still counts here: 0.00005 + 2 - 2.5 = -0.49995.
  EXPECT_DOUBLE_EQ(c.QuantitySum(), -0.49995);
  c.ChangeVariationItemsSign();
  EXPECT_EQ(c.GetVariationItems(2).QuantityDelivered, -1);
  EXPECT_DOUBLE_EQ(c.QuantityDeliverdedSum(), -1);

  TVariationCollection counting;
  counting.IsCountingVariation = true;
  counting.AddVariationItem(u"K", u"", 5, 0, 5, false);
  counting.AddVariationItem(u"L", u"", 3, 0, 1, false);
  EXPECT_EQ(counting.GetVariationItems(0).AsString(), u"");
  // K gives 5 - 5 = 0 and therefore no text, and L gives 3 - 1 = 2. CountingSum ignores the stock
  // and adds 5 + 3.
  EXPECT_EQ(counting.AsString(), u"L=2,0");
  EXPECT_EQ(counting.QuantitySum(), 2);
  EXPECT_EQ(counting.CountingSum(), 8);
}

TEST_F(VariationTest, AssignAndAddCopyItemsInOrder) {
  auto other = std::make_unique<TVariationCollection>();
  other->AddVariationItem(u"A", u"", 1, 1, 2, false);
  other->AddVariationItem(u"B", u"", 2, 0, 0, false);
  c.AddVariationItem(u"Z", u"", 1, 0, 0, false);
  c.AssignVariationCollection(other.get());
  ASSERT_EQ(c.Count(), 2);
  EXPECT_EQ(c.GetVariationItems(0).InventOnHand, 2);
  // Ownership passes to the call, so other must not be used afterwards. Its items merge into the
  // copies made above, and B becomes 2 + 2 = 4.
  c.AddVariationCollection(std::move(other));
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.GetVariationItems(1).Quantity, 4);
  // Null is accepted by both calls, and the collection ends up empty.
  c.AddVariationCollection(nullptr);
  c.AssignVariationCollection(nullptr);
  EXPECT_EQ(c.Count(), 0);
}

}  // namespace
}  // namespace brennic
