// Donation transactions, donor journals and tax-rebate runs: the transaction's memo text, the
// journals' line classes, and rebate lines that release their transactions when deleted, alone
// or with their run, all or nothing.
#include <gtest/gtest.h>

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "records/definitions/generated/me_records.h"
#include "tables/do/do_journal_tables.h"
#include "tables/do/do_tax_rebate_tables.h"
#include "tables/do/do_transaction_table.h"
#include "tables/donation_tables_fixture.h"

namespace brennic::test {
namespace {

// Builds a rebate run of three lines, each naming a transaction that carries the matching claim,
// and checks what deleting a line or the run does to both sides. ClaimOf and LineCount open new
// tables for their answers, so the tests see what is stored and not the state of a table already
// open. Failures are injected by an exception in the middle of a delete, after which the rows and
// claims must stand as before. The last two tests cover the transaction's memo and the journal
// heads' line classes.
class DonationRebates : public DonationTablesTest {
 protected:
  DonationRebates()
      : DonationTablesTest({u"DOTRANS", u"DOTRHEAD", u"DOTRLINE", u"DOSUPPRT", u"DOFUNDS",
                            u"DOJHEAD", u"DOJLINE", u"DOPJHEAD", u"DOPJLINE", u"GEMEMO",
                            u"GECTRLN", u"GECTRLS", u"USERS"}) {}

  void SetUp() override {
    fHead = Open<TTableDoTaxRebateHead>();
    fHead->Insert();
    fHead->Obj()->Description()->SetAsString(u"Run 1");
    fHead->Post();
    const int32_t headId = fHead->RecordId()->GetAsInteger();
    std::unique_ptr<TTableDoTaxRebateLine> lines = Open<TTableDoTaxRebateLine>();
    // The loop sets no head id on the lines; being the head's active detail is what ties them to
    // this run. The head must be posted by then, since its record id also goes into the
    // transactions.
    fHead->ActiveDetail(lines.get());
    for (int i = 1; i <= 3; ++i) {
      const int32_t id = Add<TTableDoTransaction>({{u"Amount", Variant::Double(100.0 * i)},
                                                   {u"TaxRebateHeadId", I(headId)},
                                                   {u"TaxRebateSequenceNumber", I(i)},
                                                   {u"TaxRebateClaimed", Variant::Boolean(true)},
                                                   {u"TaxRebateAmount", Variant::Double(25.0 * i)}});
      fTransactions.push_back(id);
      lines->Insert();
      lines->Obj()->TransactionRecordId()->SetAsInteger(id);
      lines->Post();
    }
    // The head outlives this method but the line table does not, so it is detached before it is
    // destroyed and the head is left with no pointer to it.
    fHead->ActiveDetail(nullptr);
  }

  struct Claim {
    // The default values describe a released transaction, so Claim{} is what a delete has to leave
    // behind. Amounts can be compared exactly because 25, 50 and 75 have exact binary values.
    int32_t headId = 0, sequence = 0;
    bool claimed = false;
    double amount = 0;
    bool operator==(const Claim&) const = default;
  };
  Claim ClaimOf(int32_t transactionId) {
    std::unique_ptr<TTableDoTransaction> transactions = Open<TTableDoTransaction>();
    transactions->SetIndexNumber(0);
    // Index 0 searches by record id. An ASSERT cannot be used here, as it returns without a value
    // and this method has to return a claim.
    EXPECT_TRUE(transactions->Findkey({I(transactionId)}));
    DoTransObject& t = *transactions->Obj();
    return {t.TaxRebateHeadId()->GetAsInteger(), t.TaxRebateSequenceNumber()->GetAsInteger(),
            t.TaxRebateClaimed()->GetAsBoolean(), t.TaxRebateAmount()->GetAsFloat()};
  }
  int32_t LineCount() {
    std::unique_ptr<TTableDoTaxRebateLine> lines = Open<TTableDoTaxRebateLine>();
    int32_t n = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) ++n;
    return n;
  }
  // Counts from 1 like the sequence numbers, while fTransactions counts from 0: Claimed(2) belongs
  // to fTransactions[1] and expects an amount of 50.
  Claim Claimed(int i) { return {fHead->RecordId()->GetAsInteger(), i, true, 25.0 * i}; }

  std::unique_ptr<TTableDoTaxRebateHead> fHead;
  std::vector<int32_t> fTransactions;
};

TEST_F(DonationRebates, DeletingARunReleasesEveryTransactionItClaimed) {
  ASSERT_EQ(LineCount(), 3);
  EXPECT_EQ(ClaimOf(fTransactions[0]), Claimed(1));
  fHead->Delete();
  EXPECT_EQ(LineCount(), 0);
  for (int32_t id : fTransactions) EXPECT_EQ(ClaimOf(id), Claim{});
}

// The third line of a run refuses its delete.
class FailingThirdLine : public TTableDoTaxRebateLine {
 public:
  // Static because the head creates the line table itself through the registry, so a test has no
  // object to ask. It must be set to zero before each use.
  static inline int deletes = 0;

 protected:
  void InternalDelete() override {
    // Thrown before the inherited delete runs, when two lines have already gone through theirs, so
    // there is work to be undone.
    if (++deletes == 3) throw Exception(u"injected");
    TTableDoTaxRebateLine::InternalDelete();
  }
};

TEST_F(DonationRebates, ARunWhoseThirdLineFailsKeepsEveryLineAndClaim) {
  // Copied, because registering the failing class under the same name replaces this entry.
  const TableClassInfo original = *FindTableClassByName(u"_TTableDoTaxRebateLine");
  FailingThirdLine::deletes = 0;
  RegisterTableClass({u"_TTableDoTaxRebateLine", IDTABLEDOTAXREBATELINE,
                      [] { return static_cast<TvqTable*>(new FailingThirdLine()); }});
  EXPECT_THROW(fHead->Delete(), Exception);
  // Put back before the checks, since the registry is shared with other tests. EXPECT_THROW
  // catches the exception, so this is reached.
  RegisterTableClass(original);
  EXPECT_EQ(FailingThirdLine::deletes, 3);
  EXPECT_EQ(LineCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ClaimOf(fTransactions[i]), Claimed(i + 1));
}

TEST_F(DonationRebates, ALineWhoseTransactionCannotBeReleasedStays) {
  std::unique_ptr<TTableDoTaxRebateLine> lines = Open<TTableDoTaxRebateLine>();
  lines->First();
  // A claim is released by posting the changed transaction, so refusing that post makes the
  // release fail. The line must then stay, or the transaction would be claimed by a run with no
  // line for it.
  lines->TransactionTable().BeforePost = [](DataSetCore&) { throw Exception(u"injected"); };
  EXPECT_THROW(lines->Delete(), Exception);
  EXPECT_EQ(LineCount(), 3);
  EXPECT_EQ(ClaimOf(fTransactions[0]), Claimed(1));
  // A line naming no transaction, or a transaction that is gone, goes alone.
  lines->TransactionTable().BeforePost = nullptr;
  for (int32_t transactionId : {0, 999}) {
    lines->First();
    lines->Edit();
    lines->Obj()->TransactionRecordId()->SetAsInteger(transactionId);
    lines->Post();
    lines->Delete();
  }
  EXPECT_EQ(LineCount(), 1);
  // The release follows the id stored in the line. Both deleted lines had been pointed elsewhere
  // first, so this transaction was not touched.
  EXPECT_EQ(ClaimOf(fTransactions[0]), Claimed(1));
}

TEST_F(DonationRebates, ATransactionShowsTheFirstPageOfItsMemo) {
  const int32_t id = fTransactions[1];
  database->InsertUpdateGeMemo(IDTABLEDOTRANSACTIONS, id, 0, 0, u"first page", 1, nullptr);
  database->InsertUpdateGeMemo(IDTABLEDOTRANSACTIONS, id, 0, 1, u"second page", 1, nullptr);
  std::unique_ptr<TTableDoTransaction> transactions = Open<TTableDoTransaction>();
  // Switched on before the search, so that the memo is there when the row is read. The last number
  // before the text in the calls above is the page, counted from 0.
  transactions->MemoText()->SetActive(true);
  transactions->SetIndexNumber(0);
  ASSERT_TRUE(transactions->Findkey({I(id)}));
  EXPECT_EQ(TrimRightChar(transactions->MemoText()->GetAsString(), u'\n'), u"first page");
}

TEST_F(DonationRebates, AJournalHeadNamesItsLineClassAndAPostedHeadThePostedOne) {
  EXPECT_EQ(Open<TTableDoDonorJournalHead>()->DetailTableClass(),
            FindTableClassByName(u"_TTableDoDonorJournalLine"));
  std::unique_ptr<TTableDoPostedDonorJournalHead> posted =
      Open<TTableDoPostedDonorJournalHead>();
  EXPECT_EQ(posted->DetailTableClass(), FindTableClassByName(u"_TTableDoPostedDonorJournalLine"));
  // Both record definitions read the same fields of the posted head.
  posted->Insert();
  posted->Obj()->Description()->SetAsString(u"Batch 7");
  EXPECT_EQ(posted->PostedObj()->Description()->GetAsString(), u"Batch 7");
  posted->Cancel();
}

}  // namespace
}  // namespace brennic::test
