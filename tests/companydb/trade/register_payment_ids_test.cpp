// The gift-card transaction id written onto a sales head's register payments over real files:
// every payment of the kind or none, and the shared payment table left as the caller had it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kGiftCard = 2, kCash = 0;
constexpr int32_t kGiftCardTransactionMemo = 201, kPaymentMemoPage = 0;

// Head 40 gets three gift-card payments and a cash payment, and head 41 gets one gift-card payment
// that must stay untouched. One update call writes the id to the matching payments; Memo then
// reads it back per record from the memo store, while MemoField looks at the payment table the
// database shares with its callers.
class RegisterPaymentIds : public PlannedTablesTest {
 protected:
  RegisterPaymentIds()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"GEMEMO", u"SORUPAY", u"SORUPM",
                           u"CURHEADS"}) {
    // The cash payment stands between gift-card ones, so a loop that stopped at the first payment
    // of another kind would miss the last two.
    for (int32_t type : {kGiftCard, kCash, kGiftCard, kGiftCard}) {
      payments.push_back(AddPlainRow(IDTABLESORUPAYMENT, {{u"HeadId", Variant::Integer(kHead)},
                                                          {u"PaymentType", Variant::Integer(type)},
                                                          {u"Amount", Variant::Double(100)}}));
    }
    // Another head's gift-card payment.
    other = AddPlainRow(IDTABLESORUPAYMENT, {{u"HeadId", Variant::Integer(kHead + 1)},
                                             {u"PaymentType", Variant::Integer(kGiftCard)}});
  }
  String Memo(int32_t recordId) {
    return database->GetGeMemo(IDTABLESORUPAYMENT, recordId, kGiftCardTransactionMemo,
                               kPaymentMemoPage);
  }
  TvqField& MemoField() {
    return *tables::SORUPaymentTable(*database).vqFieldByName(u"GiftCardTransactionIdMemo", true);
  }

  static constexpr int32_t kHead = 40;
  std::vector<int32_t> payments;
  int32_t other = 0;
};

TEST_F(RegisterPaymentIds, EveryPaymentOfTheKindTakesTheIdAndTheMemoFieldIsLeftAsItWas) {
  // The field has to start inactive, or the last check could not show that the update put it back.
  ASSERT_FALSE(MemoField().Active());
  database->UpdateLeikbreytirInvoicePayment(kHead, kGiftCard, u"LB-7");
  EXPECT_EQ(Memo(payments[0]), u"LB-7\r\n");  // a memo reads back with its line break
  EXPECT_EQ(Memo(payments[1]), u"");
  EXPECT_EQ(Memo(payments[2]), u"LB-7\r\n");
  EXPECT_EQ(Memo(payments[3]), u"LB-7\r\n");
  EXPECT_EQ(Memo(other), u"");
  EXPECT_FALSE(MemoField().Active());
}

// Three payments match, so failing at post 1, 2 and 3 covers every position. At 3, two payments
// have already been posted and must be undone.
TEST_F(RegisterPaymentIds, AFailingWriteLeavesNoPaymentWithTheId) {
  TvqTable& table = tables::SORUPaymentTable(*database);
  // The table is shared, so its own handler is kept and put back after each pass.
  const auto ownBeforePost = table.BeforePost;
  for (const int failingPost : {1, 2, 3}) {
    SCOPED_TRACE(failingPost);
    int posts = 0;
    table.BeforePost = [&posts, failingPost](DataSetCore&) {
      if (++posts == failingPost) throw std::runtime_error("disk full");
    };
    EXPECT_THROW(database->UpdateLeikbreytirInvoicePayment(kHead, kGiftCard, u"LB-8"),
                 std::runtime_error);
    // EXPECT_THROW does not leave the test when it fails, so this line runs either way and the
    // reads below use the table's own handler.
    table.BeforePost = ownBeforePost;
    // The count shows that writing stopped at the failing post and was not tried again.
    EXPECT_EQ(posts, failingPost);
    for (const int32_t payment : payments) EXPECT_EQ(Memo(payment), u"") << payment;
    // Besides the data, the caller gets back a database with no open transaction and a table that
    // is browsing, not stuck in an edit.
    EXPECT_FALSE(database->TransactionActive());
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_FALSE(MemoField().Active());
  }
}

}  // namespace
}  // namespace brennic::test
