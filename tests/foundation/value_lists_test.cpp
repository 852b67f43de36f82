/*
 * Exercises several small containers: serial numbers, integers, messages with a kind, named blobs
 * and a record that owns a list. The tests fix what counts as equal, what an index outside the
 * range does, and which data survives a delete or a clear. Each test builds its own containers, so
 * none depends on another.
 */
#include "foundation/value_lists.h"

#include <gtest/gtest.h>

#include "foundation/list_error.h"
#include "foundation/serial_number_collection.h"

namespace brennic {
namespace {

TEST(SerialNumbers, BlankSerialNumbersAreNoItemsAndOthersKeepTheirBlanks) {
  TSerialNumberCollection c;
  // A serial number of blanks only is refused with a null result, so callers must check before
  // using the item.
  EXPECT_EQ(c.AddSerialNumberItem(u"V1", u"   ", u"", 0), nullptr);
  TSerialNumberItem* item = c.AddSerialNumberItem(u"V1", u" 12 ", u"d", 20261231);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->SerialNumber, u" 12 ");
  c.AddSerialNumberItem(u"V1", u" 12 ", u"d", 20261231);
  EXPECT_EQ(c.Count(), 2) << "items are never merged";
  EXPECT_THROW(c.GetSerialNumberItem(2), EListError);
}

TEST(SerialNumbers, IsIdenticalNeedsTheSameCountAndAMatchForEveryItem) {
  TSerialNumberCollection twice, other, shorter;
  twice.AddSerialNumberItem(u"V", u"1", u"x", 5);
  twice.AddSerialNumberItem(u"v", u"1", u"X", 5);  // equal as Icelandic text
  other.AddSerialNumberItem(u"V", u"1", u"x", 5);
  other.AddSerialNumberItem(u"V", u"2", u"x", 5);
  shorter.AddSerialNumberItem(u"V", u"1", u"x", 5);
  // Both items of twice find a match in other's first item, so this direction holds. The reverse
  // fails because "2" has no partner, which makes the comparison one-sided when there are
  // duplicates.
  EXPECT_TRUE(twice.IsIdentical(other));
  EXPECT_FALSE(other.IsIdentical(twice));
  EXPECT_FALSE(twice.IsIdentical(shorter));

  TSerialNumberCollection copy;
  // This earlier item must be gone after the assignment, or the counts would differ.
  copy.AddSerialNumberItem(u"V", u"9", u"", 0);
  copy.AssignSerialNumberCollection(&other);
  EXPECT_TRUE(copy.IsIdentical(other) && other.IsIdentical(copy));
}

TEST(IntegerList, IndexOfAddIfNotInListAndIndexChecks) {
  TIntegerList list;
  list.Add(5);
  list.Add(7);
  list.AddIfNotInList(5);
  list.AddIfNotInList(-1);
  EXPECT_EQ(list.Count(), 3);
  // Here -1 is the value searched for and 2 its position; in the next check -1 is the answer for a
  // missing value.
  EXPECT_EQ(list.IndexOf(-1), 2);
  EXPECT_EQ(list.IndexOf(8), -1);
  list.SetItem(0, 9);
  EXPECT_EQ(list.GetItem(0), 9);
  for (int bad : {-1, 3}) {
    EXPECT_THROW(list.GetItem(bad), EListError) << bad;
    EXPECT_THROW(list.SetItem(bad, 0), EListError) << bad;
  }
}

TEST(MessageList, KindsStayWithTheirLines) {
  TMessageListStringList list;
  list.AddMessage(u"villa", _Error);
  list.Add(u"plain");
  list.InsertMessage(0, u"fyrst", _Info);
  // After the insert the lines are fyrst, villa, plain. Deleting the middle one must take its
  // _Error kind along, or "plain" would inherit it.
  list.Delete(1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], u"fyrst");
  EXPECT_EQ(list.MessageType(0), _Info);
  EXPECT_EQ(list.MessageType(1), _None);
}

TEST(BlobList, FindIsExactAndDownPaymentsClear) {
  TBlobList blobs;
  blobs.push_back(std::make_unique<TBlobItem>());
  blobs.back()->Name = u"MYND";
  blobs.push_back(std::make_unique<TBlobItem>());
  blobs.back()->Name = u"mynd";
  EXPECT_EQ(blobs.Find(u"mynd"), 1);
  EXPECT_EQ(blobs.Find(u"Mynd"), -1);

  TDownPaymentRecord record;
  record.Init();
  record.RecordId = 4;
  record.LotteryPayment = true;
  record.DownPaymentList = std::make_unique<TDownPaymentList>();
  record.DownPaymentList->push_back(std::make_unique<TDownPaymentItem>());
  // Clear resets the id and releases the list but leaves LotteryPayment as it was.
  record.Clear();
  EXPECT_EQ(record.RecordId, 0);
  EXPECT_EQ(record.DownPaymentList, nullptr);
  EXPECT_TRUE(record.LotteryPayment);
}

}  // namespace
}  // namespace brennic
