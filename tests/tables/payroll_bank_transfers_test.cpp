// Bank transfers of the payroll go with exactly their own detail rows, all or nothing.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/payroll_rows_fixture.h"
#include "tables/pr/bank_transfer_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Stores transfers with chosen numbers of detail rows, deletes one, and reads the head ids left in
// the detail file. Refusing the delete's writes one at a time shows that a failed delete leaves
// the transfer and its details in place.
class PayrollBankTransfers : public PayrollRowsTest {
 protected:
  PayrollBankTransfers()
      : PayrollRowsTest({u"PRBATRAN", u"PRBATRDE", u"GECTRLN", u"GECTRLS", u"USERS"}) {}

  // Details are tied to the transfer by HeadId and numbered from 1; a count of 0 gives a transfer
  // without details.
  int32_t AddTransfer(int details) {
    const int32_t id = AddPlainRow(IDTABLEPRBANKTRANSACTIONRECORDS, {{u"Employee", S(u"7")}});
    for (int seq = 1; seq <= details; ++seq) {
      AddPlainRow(IDTABLEPRBANKTRANSDETAILS,
                  {{u"HeadId", I(id)}, {u"SequenceNumber", I(seq)}, {u"PaymentCode", S(u"100")}});
    }
    return id;
  }
  // The head ids of the detail rows, in order.
  std::vector<int32_t> DetailHeads() {
    auto details = database->Factory(IDTABLEPRBANKTRANSDETAILS, u"COMPANY");
    std::vector<int32_t> heads;
    details->SetIndexNumber(0);
    for (details->First(); !details->Eof(); details->Next()) {
      heads.push_back(details->vqFieldByName(u"HeadId")->GetAsInteger());
    }
    return heads;
  }
};

TEST_F(PayrollBankTransfers, ATransferGoesWithExactlyItsDetails) {
  // The neighbours before and after hold a detail each, so a delete that ran past its own head id
  // at either end would show.
  const int32_t before = AddTransfer(1);
  const int32_t paid = AddTransfer(2);
  const int32_t bare = AddTransfer(0);
  const int32_t after = AddTransfer(1);
  auto transfers = Open<TTablePrBankTransactionsRecords>();
  transfers->SetIndexNumber(0);
  // The first detail's delete, the second's, then the transfer's own.
  for (int refused : {0, 1, 2}) {
    SCOPED_TRACE(refused);
    ASSERT_TRUE(transfers->Findkey({I(paid)}));
    {
      // The refusal lasts for this block only, so the checks after it and the next round start
      // without it.
      const RefusedWrite refusal(refused);
      EXPECT_NE(RaisedMessage([&] { transfers->Delete(); }), kNothingRaised);
    }
    EXPECT_TRUE(transfers->Findkey({I(paid)}));
    EXPECT_EQ(DetailHeads(), (std::vector<int32_t>{before, paid, paid, after}));
  }
  // The cursor is still on the paid transfer from the last Findkey, and this time no write is
  // refused.
  transfers->Delete();
  EXPECT_EQ(DetailHeads(), (std::vector<int32_t>{before, after}));
  ASSERT_TRUE(transfers->Findkey({I(bare)}));
  transfers->Delete();
  EXPECT_FALSE(transfers->Findkey({I(bare)}));
  EXPECT_EQ(DetailHeads(), (std::vector<int32_t>{before, after}));
}

}  // namespace
}  // namespace brennic::test
