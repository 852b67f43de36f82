// The bank statement's transactions: the customer an edited reference names, the settled rows
// that stay, and the posting of confirmed rows to the customer ledger in one transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "db/table_ids.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/bank_tables_fixture.h"
#include "tables/gl/bank_transaction_tables.h"

namespace brennic::test {
namespace {

// Bank rows of one account are stored, then edited, deleted or posted to the customer ledger, and
// the outcome is read back from the tables. AddBankRow stores rows that are ready to post, and
// PostBankTransToCustomer makes the run over one account. Statuses and CustomerRows open tables of
// their own, so they see what was stored and not what the running table holds in memory. The
// progress callbacks let a test follow the run and also make it fail at a chosen row.
constexpr int32_t kAccount = 7;

// Supplies the customers, a way to store bank rows and two readers for the results of a run.
class BankTransactions : public BankTablesTest {
 protected:
  // C1, C2 and C3 are the known customers; C9 stands for an unknown one because it is not stored
  // here.
  void SetUp() override {
    for (const char16_t* customer : {u"C1", u"C2", u"C3"}) {
      AddRow(IDTABLEARCUSTOMERS, {{u"Number", customer}});
    }
  }
  // A row of the account, ready to post (PostStatus 3).
  void AddBankRow(int32_t sequence, TypedFieldValues fields, int32_t account = kAccount,
                  int32_t postStatus = 3) {
    auto rows = Open<TTableGlBankTrans>();
    rows->Insert();
    rows->Obj()->HeadId()->SetAsInteger(account);
    rows->Obj()->SequenceNumber()->SetAsInteger(sequence);
    rows->Obj()->PostStatus()->SetAsInteger(postStatus);
    // The posted customer rows are expected to carry this same date as their JournalDate.
    rows->Obj()->BankDate()->SetAsString(u"02.05.2024");
    // The caller's fields go in last, so they win over the values set above.
    Fill(*rows, fields);
    rows->Post();
  }
  // Reads the rows of all accounts, not just kAccount, so rows that a run must leave alone show up
  // in the result too.
  std::vector<int32_t> Statuses() {
    auto rows = Open<TTableGlBankTrans>();
    std::vector<int32_t> statuses;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      statuses.push_back(rows->Obj()->JournalTransferStatus()->GetAsInteger());
    }
    return statuses;
  }
  // Holds the values that differ from row to row. The defaulted comparison lets whole vectors be
  // compared and takes amounts as exactly equal, which suits the whole numbers used here.
  struct CustomerRow {
    String customer;
    double amount;
    int32_t debCred;
    int32_t sequence;
    bool operator==(const CustomerRow&) const = default;
  };
  // Checks on each ledger row what all posted rows have in common and returns the rest for the
  // test to compare. Since the ledger is read without a filter, a row posted from another account
  // would fail the HeadId check.
  std::vector<CustomerRow> CustomerRows() {
    auto rows = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    std::vector<CustomerRow> result;
    // The lambda looks the field up anew at each call, so it reads the row the loop stands on.
    auto field = [&](const char16_t* name) { return rows->vqFieldByName(name); };
    for (rows->First(); !rows->Eof(); rows->Next()) {
      EXPECT_EQ(field(u"Origin")->GetAsInteger(), 19);
      EXPECT_EQ(field(u"HeadId")->GetAsInteger(), kAccount);
      EXPECT_EQ(field(u"JournalType")->GetAsInteger(), 7);
      EXPECT_EQ(field(u"ABSAmount")->GetAsFloat(), std::abs(field(u"Amount")->GetAsFloat()));
      EXPECT_EQ(field(u"CurAmount")->GetAsFloat(), field(u"Amount")->GetAsFloat());
      EXPECT_EQ(field(u"ARRecordType")->GetAsInteger(), field(u"DebCred")->GetAsInteger());
      EXPECT_EQ(field(u"JournalDate")->GetAsString(), u"02.05.2024");
      // The customer number is stored padded with blanks on the left, so they are removed before
      // it is compared with a plain C1.
      result.push_back({TrimLeftChar(field(u"Customer")->GetAsString(), u' '),
                        field(u"Amount")->GetAsFloat(), field(u"DebCred")->GetAsInteger(),
                        field(u"SequenceNumber")->GetAsInteger()});
    }
    return result;
  }
};

// Status 2 marks a row as a charge that gets no ledger row, 1 a row that was posted, and 0 a row
// that was passed over. The amount changes sign on its way to the ledger: 300 in the bank becomes
// -300 with DebCred 1, and -5000 becomes 5000 with DebCred 0.
TEST_F(BankTransactions, ConfirmedRowsOfKnownCustomersArePostedAndChargesAndReversalsMarked) {
  const struct {
    TypedFieldValues fields;
    int32_t status;  // JournalTransferStatus after the run
  } rows[] = {
      // A bank charge: no customer, a reference that begins with "BIK ".
      {{{u"ConfirmedTransaction", u"True"}, {u"Reference", u"  BIK 4711"}, {u"Amount", u"-90"}}, 2},
      // A reversal of a known customer: marked, then posted.
      {{{u"ConfirmedTransaction", u"True"},
        {u"Customer", u"C1"},
        {u"Amount", u"300"},
        {u"Description", u"Bakfært greiðsla"}},
       1},
      // Money out and money in.
      {{{u"ConfirmedTransaction", u"True"}, {u"Customer", u"C2"}, {u"Amount", u"-5000"}}, 1},
      {{{u"ConfirmedTransaction", u"True"}, {u"Customer", u"C3"}, {u"Amount", u"5000"}}, 1},
      // Passed over: not confirmed, an unknown customer, "BIK" without its blank.
      {{{u"Customer", u"C1"}, {u"Amount", u"10"}, {u"Reference", u"BIK 1"}}, 0},
      {{{u"ConfirmedTransaction", u"True"}, {u"Customer", u"C9"}, {u"Amount", u"10"}}, 0},
      {{{u"ConfirmedTransaction", u"True"}, {u"Reference", u"BIK1"}, {u"Amount", u"10"}}, 0},
  };
  int32_t sequence = 0;
  // Sequence numbers follow the order of the list from 1, so the three posted rows have 2, 3 and
  // 4, as the ledger rows show.
  for (const auto& row : rows) AddBankRow(++sequence, row.fields);
  // Another account's row and one not ready to post are outside the run.
  AddBankRow(1, {{u"ConfirmedTransaction", u"True"}, {u"Customer", u"C1"}}, kAccount + 1);
  // This row gets sequence 8 and PostStatus 1; apart from that status, it would qualify for
  // posting.
  AddBankRow(++sequence, {{u"ConfirmedTransaction", u"True"}, {u"Customer", u"C1"}}, kAccount, 1);

  auto bank = Open<TTableGlBankTrans>();
  // Starting at -1 tells a count that was never reported from a reported zero.
  int32_t count = -1;
  std::vector<std::pair<String, bool>> progress;
  bank->OnSetProgressCount = [&](int32_t n) { count = n; };
  bank->OnProgress = [&](const String& text, bool finished) {
    progress.emplace_back(text, finished);
  };
  bank->PostBankTransToCustomer(kAccount);

  // Seven of the account's eight rows are ready to post. The count takes in those that are passed
  // over later, since it is not the number of postings.
  EXPECT_EQ(count, 7);
  // One call for each of the seven rows and a closing one. The assertion stops the test before
  // back() could be called on an empty vector.
  ASSERT_EQ(progress.size(), 8u);
  EXPECT_EQ(progress.back(),
            std::make_pair(String(u"Vinnslu lokið.  Bjó til 3 hreyfingar."), true));
  // The nine statuses are the seven listed rows, the one that was not ready and the one of the
  // other account.
  EXPECT_EQ(Statuses(), (std::vector<int32_t>{2, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CustomerRows(), (std::vector<CustomerRow>{
                                {u"C1", -300, 1, 2}, {u"C2", 5000, 0, 3}, {u"C3", -5000, 1, 4}}));
}

// A charge is marked but creates no ledger row, so a run over charges alone ends with the message
// that nothing qualified even though the status changes to 2.
TEST_F(BankTransactions, ARunThatCreatesNothingSaysSo) {
  AddBankRow(1, {{u"ConfirmedTransaction", u"True"}, {u"Reference", u"BIK 1"}});
  auto bank = Open<TTableGlBankTrans>();
  String last;
  bank->OnProgress = [&](const String& text, bool) { last = text; };
  bank->PostBankTransToCustomer(kAccount);
  EXPECT_EQ(last, u"Engar hreyfingar uppfylltu skilyrði");
  EXPECT_EQ(Statuses(), std::vector<int32_t>{2});
}

// A failure at the third customer row undoes the two rows posted before it and every mark, and
// the progress is told that the run ended.
TEST_F(BankTransactions, AFailureOnTheWayUndoesThePostedRowsAndTheMarks) {
  // The charge comes first so that there is a mark to undo as well as posted rows.
  AddBankRow(1, {{u"ConfirmedTransaction", u"True"}, {u"Reference", u"BIK 1"}});
  int32_t sequence = 1;
  for (const char16_t* customer : {u"C1", u"C2", u"C3"}) {
    AddBankRow(++sequence,
               {{u"ConfirmedTransaction", u"True"}, {u"Customer", customer}, {u"Amount", u"100"}});
  }
  auto bank = Open<TTableGlBankTrans>();
  std::vector<std::pair<String, bool>> progress;
  bank->OnProgress = [&](const String& text, bool finished) {
    progress.emplace_back(text, finished);
    // The text for a row is its customer number, so throwing at C3 stops the run after C1 and C2.
    // The call is recorded before the throw, and the closing call with empty text passes through
    // without throwing again.
    if (TrimLeftChar(text, u' ') == u"C3") throw Exception(u"refused");
  };
  // The exception reaches the caller with its own text; the run does not swallow it.
  EXPECT_EQ(RaisedMessage([&] { bank->PostBankTransToCustomer(kAccount); }), u"refused");
  // The last call has no text but is flagged as finished, so a progress display can close after a
  // failure too.
  EXPECT_EQ(progress.back(), std::make_pair(String(), true));
  // The charge is back at 0 along with the customer rows, so marks and postings are undone
  // together.
  EXPECT_EQ(Statuses(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_TRUE(CustomerRows().empty());
}

// A deleted row takes its own file links, and no other row's or table's.
TEST_F(BankTransactions, ADeletedRowTakesItsFileLinksOnly) {
  AddBankRow(1, {{u"Reference", u"A"}});
  AddBankRow(2, {{u"Reference", u"B"}});
  // Has the same sequence as the row to be deleted but belongs to the next account.
  AddBankRow(1, {{u"Reference", u"C"}}, kAccount + 1);
  using Link = std::vector<int32_t>;  // table id, record, sequence
  // Each of these differs from the deleted row's links in one part: the sequence, the account or
  // the table. A deletion that left out one part of the key would take one of them.
  const std::vector<Link> others{{IDTABLEGLBANKTRANSACTIONS, kAccount, 2},
                                 {IDTABLEGLBANKTRANSACTIONS, kAccount + 1, 1},
                                 {IDTABLEAPVENDORS, kAccount, 1}};
  // Two links for the same row, so removing only the first one found is not enough.
  std::vector<Link> links{{IDTABLEGLBANKTRANSACTIONS, kAccount, 1},
                          {IDTABLEGLBANKTRANSACTIONS, kAccount, 1}};
  links.insert(links.end(), others.begin(), others.end());
  int32_t file = 0;
  for (const Link& link : links) {
    // A link names a bank row by table id, account in TableRecordId and sequence in MiscId. The
    // running FileId keeps the two equal links apart.
    AddRaw(IDTABLEGEFILELINKS, u"COMPANY",
           {{u"TableId", IntToStr(link[0])}, {u"TableRecordId", IntToStr(link[1])},
            {u"MiscId", IntToStr(link[2])}, {u"FileId", IntToStr(++file)}});
  }
  auto rows = Open<TTableGlBankTrans>();
  ASSERT_TRUE(rows->Findkey({Variant::Integer(kAccount), Variant::Integer(1)}));
  rows->Delete();
  auto stored = database->Factory(IDTABLEGEFILELINKS, u"COMPANY");
  std::vector<Link> left;
  for (stored->First(); !stored->Eof(); stored->Next()) {
    left.push_back({stored->vqFieldByName(u"TableId")->GetAsInteger(),
                    stored->vqFieldByName(u"TableRecordId")->GetAsInteger(),
                    stored->vqFieldByName(u"MiscId")->GetAsInteger()});
  }
  // Both lists are sorted because only which links remain matters, not the order they are read in.
  std::sort(left.begin(), left.end());
  std::vector<Link> expected = others;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_FALSE(rows->Findkey({Variant::Integer(kAccount), Variant::Integer(1)}));
}

// Changing the reference sets the customer anew, even to nothing, while an insert or an edit that
// leaves the reference keeps the customer given. Being bank settled is what blocks the deletion.
TEST_F(BankTransactions, AnEditedReferenceNamesTheCustomerAndASettledRowStays) {
  AddBankRow(1, {{u"Reference", u"1201741189"}, {u"Customer", u"C1"}});
  auto rows = Open<TTableGlBankTrans>();
  ASSERT_TRUE(rows->Findkey({Variant::Integer(kAccount), Variant::Integer(1)}));
  // Inserting kept the customer.
  EXPECT_EQ(TrimLeftChar(rows->Obj()->Customer()->GetAsString(), u' '), u"C1");
  const struct {
    const char16_t* reference;
    const char16_t* customer;
  } cases[] = {{u"1201741189 greiðsla", u"1201741189"},
               {u"1201741199", u""},
               {u"Greiðsla", u""},
               {u"1201741189", u"1201741189"}};
  // The cases are successive edits of one row, and each changes the reference. Text after the
  // number is ignored; a number with one digit changed empties the customer, so having ten digits
  // is not enough. The last case shows that an emptied customer can be filled again.
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.reference));
    rows->Edit();
    rows->Obj()->Reference()->SetAsString(c.reference);
    rows->Post();
    EXPECT_EQ(TrimLeftChar(rows->Obj()->Customer()->GetAsString(), u' '), c.customer);
  }
  // An edit that leaves the reference leaves the customer too.
  rows->Edit();
  // C2 does not match the number in the reference, so it would be overwritten if each post derived
  // the customer again.
  rows->Obj()->Customer()->SetAsString(u"C2");
  rows->Post();
  EXPECT_EQ(TrimLeftChar(rows->Obj()->Customer()->GetAsString(), u' '), u"C2");

  String text;
  EXPECT_TRUE(rows->CanDelete(text));
  rows->Edit();
  rows->Obj()->IsBankSettled()->SetAsBoolean(true);
  // The settled flag is posted before CanDelete is asked again; the same row could be deleted a
  // moment earlier.
  rows->Post();
  EXPECT_FALSE(rows->CanDelete(text));
  EXPECT_EQ(text, u"Ekki má fella afstemmdar bankafærslur.");
}

}  // namespace
}  // namespace brennic::test
