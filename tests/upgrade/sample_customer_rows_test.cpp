// The customers of the old sample company through the upgrade: step 315 posts those with an EAN
// through the customer table, whose store sets the bare number and brings the person that follows
// the customer's address in line, but copies nothing to the company named for the copies; step
// 437 stamps the customer that has no modified stamp from its creation stamp.
#include <gtest/gtest.h>

#include "tools/sample/step_rows.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

ChangedRow AccountingCostFromEan(const char16_t* number, const char16_t* ean) {
  return {.which = {{u"Number", Justified(number)}},
          .after = {{u"AccountingCost", ean},
                    {u"AccountingCostType", u"0"},
                    {u"EANNumber", ean},
                    {u"BOffNumber", number}}};
}

const bool kCustomers = RegisterExpectedChanges({
    {.table = u"ARCUST",
     .changed = {AccountingCostFromEan(sample::kSampleEanCustomer, u"5690000000024"),
                 // The stale bare number is put right by the store.
                 AccountingCostFromEan(u"5", u"5690000000031")},
     .steps = {315}},
    {.table = u"ARCUST",
     .changed =
         {// 437: the creation stamp (4.3.2019 12:00, day 737122 of the stamps' count)
          // becomes the modified stamp.
          {.which = {{u"Number", Justified(u"4")}},
           .after = {{u"RecordModified", u"737122/43200000"}, {u"RecordModifier", u"Anna"}}}},
     .steps = {437}},
    // The person takes the customer's whole address, the lines it lacks emptied.
    {.table = u"GEPERSON",
     .changed = {{.which = {{u"PersonType", u"10"}, {u"Number", Justified(u"2")}},
                  .after = {{u"Address1", u"Adalgata 3"},
                            {u"Address2", u""},
                            {u"ZipCode", u"101"},
                            {u"City", u"Reykjavik"},
                            {u"CountryCode", u"IS"}}}},
     .steps = {315}},
});

TEST(SampleCustomerRows, TheCompanyNamedForTheCopiesKeepsItsCustomersByteEqual) {
  const TableChanges changes = ChangesOf(u"ARCUST", sample::kSampleCustomerCopyCompany);
  EXPECT_TRUE(changes.Empty());
  EXPECT_EQ(changes.unchanged, 1u);
}

}  // namespace
}  // namespace brennic::test
