// The bank-transfer set-up closes its posted member payment when an edit leaves every transfer
// paid, in one transaction with the row.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "support/raised_message.h"
#include "tables/or/me_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/system/bank_transfer_setup_table.h"

namespace brennic {
namespace {

// Builds one open payment with a paid and an unpaid transfer, then changes transfers and reads the
// payment's status back. Status 1 is the open payment and 3 the closed one. The close happens
// inside the post of an edited transfer, through a payment table that the transfer table owns,
// while the fixture's own payment table serves to create and read the row.
class BankTransferSetup : public test::PlannedTablesTest {
 protected:
  // The payment is posted before any transfer is added, because its RecordId links the transfers
  // to it.
  BankTransferSetup() : PlannedTablesTest({u"BATRSET", u"MEPPHEAD"}) {
    payments = database->Factory<TTableMEPostedPaymentHead>();
    payments->Insert();
    payments->vqFieldByName(u"JournalStatus")->SetAsInteger(1);
    payments->Post();
    paymentId = payments->vqFieldByName(u"RecordId")->GetAsInteger();
    transfers = database->Factory<TTableBATransSetup>();
    firstTransfer = AddTransfer(true);
    AddTransfer(false);
  }
  ~BankTransferSetup() override {
    transfers.reset();
    payments.reset();
  }

  int32_t AddTransfer(bool paid) {
    transfers->Insert();
    transfers->PaymentHeadRecordId()->SetAsInteger(paymentId);
    transfers->RecordPaid()->SetAsBoolean(paid);
    transfers->Post();
    return transfers->vqFieldByName(u"RecordId")->GetAsInteger();
  }

  // Edits the payment's unpaid transfer to paid.
  void PayLastTransfer() {
    // Index 1 with this range narrows the table to the payment's transfers. One of them has to be
    // unpaid, as the constructor arranges, because the loop stops at the first unpaid row.
    transfers->SetIndexNumber(1);
    transfers->SetRange(Variant::Integer(paymentId));
    for (transfers->First(); transfers->RecordPaid()->GetAsBoolean(); transfers->Next()) {
    }
    transfers->Edit();
    transfers->RecordPaid()->SetAsBoolean(true);
    transfers->Post();
  }

  int32_t StoredStatus() {
    payments->SetIndexNumber(0);
    EXPECT_TRUE(payments->Findkey({Variant::Integer(paymentId)}));
    return payments->vqFieldByName(u"JournalStatus")->GetAsInteger();
  }

  // Counts through a new table, so an edit still pending in transfers is not included.
  int32_t PaidTransfers() {
    auto reader = database->Factory<TTableBATransSetup>();
    int32_t paid = 0;
    for (reader->First(); !reader->Eof(); reader->Next())
      paid += reader->RecordPaid()->GetAsBoolean();
    return paid;
  }

  std::unique_ptr<TTableMEPostedPaymentHead> payments;
  std::unique_ptr<TTableBATransSetup> transfers;
  int32_t paymentId = 0, firstTransfer = 0;
};

TEST_F(BankTransferSetup, InsertingAPaidTransferLeavesThePaymentOpen) {
  AddTransfer(true);
  EXPECT_EQ(StoredStatus(), 1);
}

TEST_F(BankTransferSetup, PayingTheLastUnpaidTransferClosesThePayment) {
  PayLastTransfer();
  EXPECT_EQ(StoredStatus(), 3);
  EXPECT_EQ(PaidTransfers(), 2);
}

TEST_F(BankTransferSetup, AFailedCloseOfThePaymentLeavesTheTransferUnpaid) {
  // The hook sits on the payment table the transfer table closes through; one on the fixture's
  // payments would not be reached by that post.
  transfers->TableMEPostedPaymentHead()->BeforePost = [](DataSetCore&) {
    throw Exception(u"injected");
  };
  const String raised = test::RaisedMessage([&] { PayLastTransfer(); });
  EXPECT_NE(raised.find(u"injected"), String::npos) << ToUtf8(raised);
  // Leaves the edit that the failed post interrupted, before the stored rows are counted. One paid
  // transfer is the one from the constructor.
  transfers->Cancel();
  EXPECT_EQ(PaidTransfers(), 1);
  EXPECT_EQ(StoredStatus(), 1);
}

}  // namespace
}  // namespace brennic
