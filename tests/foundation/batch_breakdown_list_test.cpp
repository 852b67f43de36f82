// The batch breakdown list merges by item code, batch number (Icelandic comparison) and expiry.
#include <gtest/gtest.h>

#include "foundation/batch_breakdown_list.h"
#include "foundation/list_error.h"

namespace brennic {
namespace {

TEST(BatchBreakDownList, AddsToTheItemOfTheSameKeyOnly) {
  TBatchBreakDownList list;
  list.AddBatchBreakDownItem(u"V1", u"L1", 20250101, 5);
  TBatchBreakDownItem& merged = list.AddBatchBreakDownItem(u"v1", u"l1", 20250101, 3);
  list.AddBatchBreakDownItem(u"V1", u"L1", 20260101, 2);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(merged.Quantity, 8);
  EXPECT_EQ(merged.ItemCode, u"v1");  // the key as the latest add wrote it
  EXPECT_EQ(list.GetBatchBreakDownItem(1).Quantity, 2);
  EXPECT_EQ(list.GetBatchBreakDownItem(u"V1", u"L1", 20260101), &list.GetBatchBreakDownItem(1));
  EXPECT_EQ(list.GetBatchBreakDownItem(u"V1", u"L2", 20250101), nullptr);
  list.SetBatchBreakDownItem(0, {u"V2", u"L9", 1, 4});
  EXPECT_EQ(list.GetBatchBreakDownItem(0).BatchNumber, u"L9");
  EXPECT_THROW(list.GetBatchBreakDownItem(2), EListError);
}

}  // namespace
}  // namespace brennic
