// The sample collection: which adds find an item again, and what a found item takes from them.
#include <gtest/gtest.h>

#include "companydb/sample_collection.h"
#include "foundation/list_error.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// The item key as these cases show it: number without regard to case, number type, name, customer,
// fund, grant and application number. A comment is not part of it. An add that leaves a key part
// out looks for an item where that part is empty, so a plain add passes by an item that has one
// filled and makes a second.
TEST(SampleCollection, AnAddFindsOnlyAnItemWhoseUnusedKeyPartsAreEmpty) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the
    // collection it fills as its argument.
    void (*adds)(TSampleCollection&);
    int count;
  };
  const Case cases[] = {
      {"the same number and type twice",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"100", uint8_t{1});
         // The type arrives as an int here and still meets the item added with uint8_t{1}.
         c.AddSampleItem(u"100", 1);
       },
       1},
      {"another number type",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"100", uint8_t{1});
         c.AddSampleItem(u"100", uint8_t{0});
       },
       2},
      {"the number compared without case",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"abc", uint8_t{1});
         c.AddSampleItem(u"ABC", uint8_t{1});
       },
       1},
      {"an item with a comment is found by a plain add",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"100", u"text", uint8_t{1});
         c.AddSampleItem(u"100", uint8_t{1});
       },
       1},
      {"an item with a name is not",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"100", u"text", u"Jón", uint8_t{1});
         c.AddSampleItem(u"100", uint8_t{1});
       },
       2},
      {"nor one with a customer",
       [](TSampleCollection& c) {
         c.AddSampleItemCustomer(u"100", 1, u"C1");
         c.AddSampleItem(u"100", uint8_t{1});
         // A count of 2 pins down both steps: the plain add made an item of its own, and c1 found
         // the item of C1, as customers are compared without case too. Otherwise the count would
         // be 1 or 3.
         c.AddSampleItemCustomer(u"100", 1, u"c1");
       },
       2},
      {"nor a grant payment's item of a fund",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"100", 1, u"F1", u"", 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, u"");
         c.AddSampleItem(u"100", uint8_t{1});
       },
       2},
      {"nor one of a grant",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"100", 1, u"", u"G1", 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, u"");
         c.AddSampleItem(u"100", uint8_t{1});
       },
       2},
      {"nor one with an application number",
       [](TSampleCollection& c) {
         c.AddSampleItem(u"100", u"text", 7, uint8_t{1});
         c.AddSampleItem(u"100", uint8_t{1});
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new collection for each case, so that no item of an earlier case can be found or counted.
    TSampleCollection collection;
    c.adds(collection);
    EXPECT_EQ(collection.Count(), c.count);
  }
}

TEST(SampleCollection, ANewItemTakesItsArgumentsAndAFoundOneKeepsThem) {
  TSampleCollection collection;
  TSampleItem& mailed = collection.AddSampleItem(u"100", u"first", uint8_t{1});
  EXPECT_TRUE(mailed.CommentIsEmail);
  // The second add finds the item, and its own comment is dropped.
  EXPECT_EQ(collection.AddSampleItem(u"100", u"second", uint8_t{1}).Comment, u"first");

  TSampleItem& course = collection.AddSampleItem(
      u"200", 1, TComboBox_CRMSampleLineLinkType::_cbCRLCourses, u"K1", 10, 20);
  EXPECT_EQ(course.LinkNumber, u"K1");
  EXPECT_EQ(course.DateTo, 20);
  // Link type, link number and dates all differ, yet the add finds the course item: none of them
  // is in the key, and none overwrites what the item has.
  collection.AddSampleItem(u"200", 1, TComboBox_CRMSampleLineLinkType::_cbCRLNone, u"K2", 1, 2);
  EXPECT_EQ(course.LinkType, TComboBox_CRMSampleLineLinkType::_cbCRLCourses);
  EXPECT_EQ(course.LinkNumber, u"K1");

  collection.AddSampleItem(u"300", 1, 100.0, 10.0);
  // Amounts are the exception to keeping the first values. They are added up: 100 + 50 = 150 and
  // 10 + 5 = 15.
  TSampleItem& turnover = collection.AddSampleItem(u"300", 1, 50.0, 5.0);
  EXPECT_DOUBLE_EQ(turnover.TurnOver, 150);
  EXPECT_DOUBLE_EQ(turnover.CalcAmount, 15);
  // Six adds gave three items, one for each number.
  EXPECT_EQ(collection.Count(), 3);
  // Items keep the order in which they were first added, counted from 0, and an add returns the
  // stored item itself, not a copy.
  EXPECT_EQ(&collection.GetSampleItem(2), &turnover);
}

TEST(SampleCollection, AGrantPaymentSumsItsAmountsAndKeepsTheLatestAllowanceLeft) {
  TSampleCollection collection;
  // Only payment date, amount, allowance left, comment and dates vary between calls; the rest of
  // the key stays fixed. The address is returned so that the test can tell a found item from a new
  // one.
  const auto pay = [&](int32_t paymentDate, double amount, double left, const String& comment,
                       int32_t dateFrom = 10) {
    return &collection.AddSampleItem(u"100", 1, u"F1", u"G1", 5, paymentDate, amount, 1, 2, left,
                                     amount - 1, 3, 4, dateFrom, dateFrom + 10, comment);
  };
  TSampleItem* first = pay(1000, 50, 900, u"a");
  TSampleItem* again = pay(1000, 30, 800, u"b", 11);
  EXPECT_EQ(first, again);
  EXPECT_DOUBLE_EQ(first->GrantAmount, 80);
  EXPECT_DOUBLE_EQ(first->TaxAmount, 2);
  EXPECT_DOUBLE_EQ(first->PersonalAllowanceAmount, 4);
  // Each payment is one less than its amount: 49 + 29 = 78.
  EXPECT_DOUBLE_EQ(first->PaymentAmount, 78);
  EXPECT_DOUBLE_EQ(first->AdvancePaid, 6);
  EXPECT_DOUBLE_EQ(first->MembershipFee, 8);
  // A balance, not a sum: the later 800 replaces 900.
  EXPECT_DOUBLE_EQ(first->UnusedPersonalAllowanceAmount, 800);
  EXPECT_EQ(first->Comment, u"a");
  EXPECT_EQ(first->DateFrom, 10);
  EXPECT_EQ(first->DateTo, 20);
  EXPECT_EQ(first->Fund, u"F1");
  EXPECT_EQ(first->Grant, u"G1");
  EXPECT_EQ(first->ApplicationNumber, 5);
  EXPECT_EQ(first->ActualPaymentDate, 1000);
  // One more on the payment date gives another item, so that date is in the key, while the from
  // and to dates changed above are not.
  EXPECT_NE(pay(1001, 10, 700, u"c"), first);
  EXPECT_EQ(collection.Count(), 2);
}

TEST(SampleCollection, AnIndexOutsideTheItemsIsAListError) {
  TSampleCollection collection;
  collection.AddSampleItem(u"100", 1);
  TSampleItem replaced;
  replaced.Number = u"900";
  collection.SetSampleItem(0, replaced);
  EXPECT_EQ(collection.GetSampleItem(0).Number, u"900");
  // With one item, 1 is the first index past the end.
  EXPECT_THROW(collection.GetSampleItem(1), EListError);
  EXPECT_THROW(collection.SetSampleItem(-1, replaced), EListError);
}

}  // namespace
}  // namespace brennic
