// Bank-collection claims: a new claim's defaults, the values shown with heads, lines, reported
// payments and claim-service ids, the error report kept as the head's memo, the line browsing
// that follows the head, the claim status a deleted payment or claim line leaves, and the checks
// of a claim-service id.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/field/text_justify.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/ar/bank_claim_payments.h"
#include "tables/ar/bank_claim_tables.h"
#include "tables/ar/bank_service_table.h"

namespace brennic {
namespace {

using test::InsertRowInto;

// Follows bank claims from a new head through its lines, payments and posted copies to what is
// left after a delete. Tests reach the tables in two ways: through the database's shared objects,
// whose index and cursor stay where the last user left them, and through objects they create
// themselves to see what was really stored. Helpers insert rows and return record ids, which are
// used to find the rows again. This one date goes on posted heads, payments and transactions
// alike, so a payment and its claim agree on it.
constexpr uint32_t kClaimDate = PackDateRec(2024, 3, 1);

// The helpers that read a status back select index 0 before Findkey, because a record id is a key
// only in that order. They move the shared table's cursor, so a test must find its own row again
// afterwards.
class BankClaimTables : public test::PlannedCompanyTest {
 protected:
  BankClaimTables()
      : PlannedCompanyTest({u"ARBSHEAD", u"ARBSLINE", u"ARPBSHEA", u"ARPBSLIN", u"ARBSPCLM",
                            u"ARCLABAT", u"ARBSID", u"ARTRANS", u"CURHEADS", u"GECURHE", u"ARCBAL",
                            u"GEPERIOD", u"ARCUST", u"GEMEMO", u"GEMD5HAS", u"SOPHEAD", u"GLBNKACC",
                            u"BANKS", u"GEDIM1", u"GECTRLN", u"GECTRLS", u"USERS", u"GETASKS", u"GESPERSN",
                            u"SOHMISC", u"ARPTERM"}) {}

  static Variant S(const String& text) { return Variant::Str(text); }
  static Variant I(int32_t value) { return Variant::Integer(value); }
  static Variant D(double value) { return Variant::Double(value); }
  // Calculated fields are worked out only while active, and start inactive.
  static void Activate(TvqTable& table, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) table.vqFieldByName(name, true)->SetActive(true);
  }

  // Inserts through a table object of its own that is gone on return. The status starts at 5, so
  // both a change to 3 and the absence of a change can be seen.
  int32_t PostedHead(int32_t claimNumber, const String& bank, const String& mode) {
    TTableARPostedBankServiceHead heads;
    heads.SetDatabase(database.get());
    heads.Open();
    return InsertRowInto(heads, {{u"ClaimNumber", I(claimNumber)},
                                 {u"ClaimDate", Variant::UInt32(kClaimDate)},
                                 {u"BankNumber", S(bank)},
                                 {u"PaymentMode", S(mode)},
                                 {u"ClaimStatus", I(5)}});
  }
  // A payment of 100 on the claim of which capital is the part left after the charges.
  int32_t Payment(TvqTable& payments, int32_t claimNumber, const String& bank, double capital,
                  int32_t postedToJournal = 0) {
    // The finance charge 5, interest 3 and tax 2 make up the fixed 10, and OtherCharge takes the
    // rest. With capital 70 it is 100 - 70 - 10 = 20, and 100 - 20 - 10 gives 70 again. The notice
    // charge of 4 is not part of the sum, so a calculation that deducted it would come out at 66.
    return InsertRowInto(payments, {{u"ClaimNumber", I(claimNumber)},
                                    {u"ClaimDate", Variant::UInt32(kClaimDate)},
                                    {u"BankNumber", S(bank)},
                                    {u"TotalAmount", D(100)},
                                    {u"OtherCharge", D(100 - capital - 10)},
                                    {u"NoticeChargeAmount", D(4)},
                                    {u"FinanceCharge", D(5)},
                                    {u"InterestAmount", D(3)},
                                    {u"FinanceChargeTax", D(2)},
                                    {u"PostedToJournal", I(postedToJournal)}});
  }
  int32_t PostedClaimStatus(int32_t recordId) {
    TvqTable& heads = tables::ARPostedBankServiceHeadTable(*database);
    heads.SetIndexNumber(0);
    EXPECT_TRUE(heads.Findkey({I(recordId)}));
    return heads.vqFieldByName(u"ClaimStatus")->GetAsInteger();
  }
  // A settled amount of 0 leaves the transaction with settled type 0; any other amount gives type
  // 1 and goes into both settle fields.
  int32_t Transaction(int32_t claimStatus, const String& invoice = u"", double settled = 0) {
    return InsertRowInto(tables::ARTransTable(*database),
                         {{u"Customer", S(u"C1")},
                          {u"JournalDate", Variant::UInt32(kClaimDate)},
                          {u"InvoiceNumber", S(invoice)},
                          {u"Reference", S(u"REF-9")},
                          {u"Amount", D(100)},
                          {u"SettleAmount", D(settled)},
                          {u"SettleCurAmount", D(settled)},
                          {u"SettledType", I(settled == 0 ? 0 : 1)},
                          {u"ClaimStatus", I(claimStatus)}});
  }
  int32_t TransactionClaimStatus(int32_t recordId) {
    TvqTable& trans = tables::ARTransTable(*database);
    trans.SetIndexNumber(0);
    EXPECT_TRUE(trans.Findkey({I(recordId)}));
    return trans.vqFieldByName(u"ClaimStatus")->GetAsInteger();
  }
};

TEST_F(BankClaimTables, ANewClaimTakesTheCompanySettingsAndShowsItsKeyBatchAndErrorReport) {
  // The two charges are kept in hundredths: 450 becomes 4.5 and 150 becomes 1.5. The day count of
  // 14 is taken as it is.
  database->SetGeCtrlNumber(16642, 450);  // "AR-BSSFINANCECHARGE"
  database->SetGeCtrlNumber(20597, 150);  // "AR-BSSSECONDFINANCECHARGE"
  database->SetGeCtrlNumber(20598, 14);   // "AR-BSSSECONDFINANCECHARGEDAYCOUNT"
  database->SetGeCtrlString(16641, u"0101");  // "AR-BANKSERVICESYSTEMBANKNUMBER"
  const int32_t batch = InsertRowInto(tables::ARClaimBatchTable(*database),
                                      {{u"BatchNumber", S(u"B-7")}, {u"BatchType", I(2)}});
  std::unique_ptr<TTableARBankServiceHead> heads = database->Factory<TTableARBankServiceHead>();
  if (!heads->Active()) heads->Open();
  Activate(*heads, {u"ErrorText"});
  // The insert itself fills the defaults, so they are read before anything is assigned or posted.
  heads->Insert();
  ARBankServiceHeadObject& head = *heads->Obj();
  EXPECT_DOUBLE_EQ(head.FinanceCharge()->GetAsFloat(), 4.5);
  EXPECT_DOUBLE_EQ(head.SecondFinanceCharge()->GetAsFloat(), 1.5);
  EXPECT_EQ(head.SecondFinanceChargeDayCount()->GetAsInteger(), 14);
  // No setting is given for this count; the new claim still starts with 1.
  EXPECT_EQ(head.FinanceChargeDayCount()->GetAsInteger(), 1);
  EXPECT_EQ(head.BankNumber()->GetAsString(), u"0101");
  head.ClaimNumber()->SetAsInteger(12);
  // The head refers to the batch by record id; its number, B-7, is looked up for display.
  head.ClaimBatchID()->SetAsInteger(batch);
  // The report is assigned like a field, before the post that saves the head, and is read back
  // below through another object.
  heads->vqFieldByName(u"ErrorText", true)->SetAsString(u"Kennitala greiðanda röng");
  heads->Post();
  const int32_t headId = heads->RecordId()->GetAsInteger();

  // A second table object holds nothing from the insert, so the values it shows have to come from
  // the stored rows.
  std::unique_ptr<TTableARBankServiceHead> again = database->Factory<TTableARBankServiceHead>();
  if (!again->Active()) again->Open();
  Activate(*again, {u"Account", u"ClaimBatch", u"ClaimBatchType", u"InvoiceNumber", u"ErrorText",
                    u"ErrorTextPreview"});
  again->SetIndexNumber(0);
  ASSERT_TRUE(again->Findkey({I(headId)}));
  const auto shown = [&](const char16_t* name) { return again->vqFieldByName(name, true); };
  // Bank number 0101, then 66, then claim number 12 padded with zeros to six digits.
  EXPECT_EQ(shown(u"Account")->GetAsString(), u"010166000012");
  EXPECT_EQ(shown(u"ClaimBatch")->GetAsString(), u"B-7");
  EXPECT_EQ(shown(u"ClaimBatchType")->GetAsInteger(), 2);
  // The claim has no lines, so there is no invoice to show and the number is 0.
  EXPECT_EQ(shown(u"InvoiceNumber")->GetAsInteger(), 0);
  // Compares the beginning only, which allows the text to come back with something after it.
  EXPECT_TRUE(shown(u"ErrorText")->GetAsString().starts_with(u"Kennitala greiðanda röng"));
  EXPECT_EQ(shown(u"ErrorTextPreview")->GetAsString(), shown(u"ErrorText")->GetAsString());
  // A batch that is gone shows nothing.
  again->Edit();
  // One batch was inserted, so the next id belongs to none. The shown fields have to be worked out
  // again after the post instead of keeping B-7.
  again->Obj()->ClaimBatchID()->SetAsInteger(batch + 1);
  again->Post();
  EXPECT_EQ(shown(u"ClaimBatch")->GetAsString(), u"");
  EXPECT_EQ(shown(u"ClaimBatchType")->GetAsInteger(), 0);
  // The delete takes the error report with it.
  again->Delete();
  // The memo is looked up by table and head id, so a report left behind would still be found
  // although its head is gone.
  EXPECT_FALSE(database->HasGeMemo(IDTABLEARBANKSYSTEMHEAD, headId, 500, 0));
}

// Each case adds a line, reads the fields it shows and deletes it again. An invoice number with
// letters, R-12, shows as 0 while the transaction's reference still appears; with no transaction
// found, every shown field is 0 or empty.
TEST_F(BankClaimTables, ALineShowsTheInvoiceAndSettlementOfItsTransactionOrNothing) {
  // A settled amount of 30 also sets the settled type to 1, which the first case expects to see on
  // the line.
  const int32_t claimed = Transaction(2, u"4711", 30);
  const int32_t notANumber = Transaction(2, u"R-12");
  TvqTable& lines = tables::ARBankServiceLineTable(*database);
  struct Case {
    const char* what;
    int32_t transaction;
    int32_t invoice, settledType;
    double settled;
    String reference;
  };
  const Case cases[] = {
      {"a claimed invoice", claimed, 4711, 1, 30, u"REF-9"},
      {"an invoice number that is no number", notANumber, 0, 0, 0, u"REF-9"},
      {"a transaction that is gone", claimed + 100, 0, 0, 0, u""},
      {"no transaction", 0, 0, 0, 0, u""},
  };
  Activate(lines, {u"InvoiceNumber", u"SettledType", u"SettleAmount", u"ARTransReference"});
  int32_t head = 0;
  for (const Case& c : cases) {
    // Each case uses a new HeadId, so the range below holds exactly its own line. No head row is
    // needed for this.
    SCOPED_TRACE(c.what);
    InsertRowInto(lines, {{u"HeadId", I(++head)},
                          {u"ARTransactionRecordId", I(c.transaction)},
                          {u"Amount", D(100)}});
    lines.SetIndexNumber(0);
    // For lines, index 0 is keyed by HeadId first, unlike the tables whose rows are found by
    // record id.
    lines.SetRange(I(head));
    lines.First();
    ASSERT_FALSE(lines.Eof());
    EXPECT_EQ(lines.vqFieldByName(u"InvoiceNumber", true)->GetAsInteger(), c.invoice);
    EXPECT_EQ(lines.vqFieldByName(u"SettledType", true)->GetAsInteger(), c.settledType);
    EXPECT_DOUBLE_EQ(lines.vqFieldByName(u"SettleAmount", true)->GetAsFloat(), c.settled);
    EXPECT_EQ(lines.vqFieldByName(u"ARTransReference", true)->GetAsString(), c.reference);
    lines.Delete();  // also for a transaction that is gone
    EXPECT_EQ(lines.GetRealRecordCount(), 0);
    // Lifts the range before the next case inserts a line with another HeadId.
    lines.CancelRange();
  }
}

// Status 2 on the transaction stands for claimed, and a release sets it to 0. The same
// expectations run on the posted and unposted tables, and with the line object browsing along with
// the head during the delete.
TEST_F(BankClaimTables, DeletingAClaimReleasesItsTransactionsUnlessToldOrPosted) {
  struct Case {
    const char* what;
    bool posted, doNotMark, linkedLines;
    int32_t statusAfter;
  };
  const Case cases[] = {
      {"an unposted claim", false, false, false, 0},
      {"an unposted claim through its browsing lines", false, false, true, 0},
      {"an unposted claim told not to mark", false, true, false, 2},
      {"a posted claim", true, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t transaction = Transaction(2);
    // The posted tables are held through pointers to the unposted types, which lets one body serve
    // both kinds.
    std::unique_ptr<TTableARBankServiceHead> heads(
        c.posted ? new TTableARPostedBankServiceHead() : new TTableARBankServiceHead());
    std::unique_ptr<TTableARBankServiceLine> lines(
        c.posted ? new TTableARPostedBankServiceLine() : new TTableARBankServiceLine());
    for (TvqTable* table : {static_cast<TvqTable*>(heads.get()), static_cast<TvqTable*>(lines.get())}) {
      table->SetDatabase(database.get());
      table->Open();
    }
    const int32_t head = InsertRowInto(*heads, {{u"ClaimNumber", I(1)}});
    // The second claim has a line on the same transaction. Deleting the first claim must leave
    // that line alone, yet still releases the transaction.
    const int32_t other = InsertRowInto(*heads, {{u"ClaimNumber", I(2)}});
    for (int32_t owner : {head, head, other}) {
      InsertRowInto(*lines, {{u"HeadId", I(owner)}, {u"ARTransactionRecordId", I(transaction)}});
    }
    // Linked before the head is found, so that the Findkey below brings the lines to that head and
    // the delete runs while they are limited to it.
    if (c.linkedLines) lines->LinkMaster(heads.get());
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({I(head)}));
    heads->DoNotMarkArtransOnDelete = c.doNotMark;
    heads->Delete();
    // The flag holds for one delete: it is off again afterwards, so the next delete on the same
    // object marks transactions as usual.
    EXPECT_FALSE(heads->DoNotMarkArtransOnDelete);
    EXPECT_EQ(TransactionClaimStatus(transaction), c.statusAfter);
    // A linked or limited line table could hide rows from the count, so both are undone first. Of
    // the three lines inserted, the two of the deleted claim are gone.
    lines->LinkMaster(nullptr);
    lines->CancelRange();
    EXPECT_EQ(lines->GetRealRecordCount(), 1) << "the other claim's line stays";
    // Clears the heads for the next case. A delete leaves the cursor on the following row, so the
    // loop needs no Next. The second claim's line must go with its head, or the next unposted case
    // would count two lines instead of one.
    heads->First();
    while (!heads->Eof()) heads->Delete();
  }
}

TEST_F(BankClaimTables, BrowsingLinesFollowTheHeadAndLetGoOfItWhenEitherGoes) {
  TvqTable& heads = tables::ARBankServiceHeadTable(*database);
  const int32_t first = InsertRowInto(heads, {{u"ClaimNumber", I(1)}});
  const int32_t second = InsertRowInto(heads, {{u"ClaimNumber", I(2)}});
  auto lines = std::make_unique<TTableARBankServiceLine>();
  lines->SetDatabase(database.get());
  lines->Open();
  for (int32_t owner : {first, second, second}) InsertRowInto(*lines, {{u"HeadId", I(owner)}});
  int scrolls = 0;
  // Set before the lines are linked, so linking has to keep this handler and call it along with
  // its own.
  heads.AfterScroll = [&](DataSetCore&) { ++scrolls; };
  auto& head = static_cast<TTableARBankServiceHead&>(heads);
  lines->LinkMaster(&head);
  heads.SetIndexNumber(0);
  // The move alone changes what the lines show: two rows for the second claim, then one for the
  // first.
  ASSERT_TRUE(heads.Findkey({I(second)}));
  EXPECT_EQ(lines->GetRecordCount(), 2);
  ASSERT_TRUE(heads.Findkey({I(first)}));
  EXPECT_EQ(lines->GetRecordCount(), 1);
  // Two Findkey calls give two scrolls; neither linking nor choosing the index adds one.
  EXPECT_EQ(scrolls, 2) << "the head's own handler still runs";
  // The heads table is shared and outlives the line object, so the line object has to unhook
  // itself when destroyed. The handler slot ends up empty, with the counting handler gone as well.
  lines.reset();
  EXPECT_FALSE(heads.AfterScroll) << "a destroyed line object is no longer called";
  // One more scroll after the line object is gone, which would call into freed memory if a handler
  // still pointed at it.
  heads.First();
}

// Deleting a payment leaves the claim at 5 if another payment still covers some capital, and sets
// it to 3 otherwise. The other bank's payment has capital 60 in every case but does not keep the
// claim at 5, so the bank number has to be part of the match along with claim number and date.
TEST_F(BankClaimTables, DeletingAPaymentSetsThePostedClaimFromTheCapitalStillPaid) {
  TvqTable& payments = tables::ARBankServicePayedClaimsTable(*database);
  struct Case {
    const char* what;
    double otherCapital;  // < 0: no other payment
    int32_t statusAfter;
  };
  const Case cases[] = {
      {"the last payment", -1, 3},
      {"one of two, with capital paid on the other", 40, 5},
      {"one of two, nothing paid on the other's capital", 0, 3},
  };
  Activate(payments, {u"PaidOnCapital", u"ClaimPaymentMode"});
  int32_t claimNumber = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new claim number per case keeps payments left from earlier cases out of the sum.
    ++claimNumber;
    const int32_t head = PostedHead(claimNumber, u"0101", u"IB");
    // Another bank's claim of the same number and date, with a payment of its own.
    const int32_t otherBank = PostedHead(claimNumber, u"0515", u"GR");
    const int32_t otherPayment = Payment(payments, claimNumber, u"0515", 60);
    // With capital 0 the other payment still has a total of 100, but 90 + 10 in charges use it up.
    // It therefore counts as nothing paid, and the claim goes to 3 as if it were not there.
    if (c.otherCapital >= 0) Payment(payments, claimNumber, u"0101", c.otherCapital);
    const int32_t deleted = Payment(payments, claimNumber, u"0101", 70);
    payments.SetIndexNumber(0);
    // The other bank's payment shows its own claim's mode, not that of the first claim with the
    // same number and date.
    ASSERT_TRUE(payments.Findkey({I(otherPayment)}));
    EXPECT_EQ(payments.vqFieldByName(u"ClaimPaymentMode", true)->GetAsString(), u"GR");
    // Must be the last Findkey before the delete, which takes whatever row is current.
    ASSERT_TRUE(payments.Findkey({I(deleted)}));
    EXPECT_DOUBLE_EQ(payments.vqFieldByName(u"PaidOnCapital", true)->GetAsFloat(), 70);
    EXPECT_EQ(payments.vqFieldByName(u"ClaimPaymentMode", true)->GetAsString(), u"IB");
    payments.Delete();
    EXPECT_EQ(PostedClaimStatus(head), c.statusAfter);
    // The other bank's claim has the same number and date, so a match without the bank would have
    // changed its status too.
    EXPECT_EQ(PostedClaimStatus(otherBank), 5);
  }
}

// A deleted payment takes the stored digest of its file with it, and no other.
TEST_F(BankClaimTables, DeletingAPaymentRemovesItsDigestOnly) {
  TvqTable& digests = tables::GeMD5HashTable(*database);
  const int32_t own = InsertRowInto(digests, {{u"MD5String", S(u"a1")}});
  const int32_t other = InsertRowInto(digests, {{u"MD5String", S(u"b2")}});
  TvqTable& payments = tables::ARBankServicePayedClaimsTable(*database);
  // The payment without a digest comes first: both digests have to be present for that case, and
  // the second one removes its own.
  for (const int32_t digest : {0, own}) {
    SCOPED_TRACE(digest);
    const int32_t payment = Payment(payments, 40, u"0101", 10);
    payments.SetIndexNumber(0);
    ASSERT_TRUE(payments.Findkey({I(payment)}));
    payments.Edit();
    // The payment helper does not set a digest, so it is added by a separate edit before the
    // delete.
    payments.vqFieldByName(u"Md5HashID")->SetAsInteger(digest);
    payments.Post();
    payments.Delete();
    std::vector<int32_t> left;
    digests.SetIndexNumber(0);
    // Walks the digests in record id order, which is why the expected list names the one inserted
    // first at the front.
    for (digests.First(); !digests.Eof(); digests.Next()) {
      left.push_back(digests.vqFieldByName(u"RecordId")->GetAsInteger());
    }
    const std::vector<int32_t> expected =
        digest == 0 ? std::vector<int32_t>{own, other} : std::vector<int32_t>{other};
    EXPECT_EQ(left, expected);
  }
}

// Deleting the line of a claimed invoice's own transaction frees the invoice of the claim.
TEST_F(BankClaimTables, DeletingAClaimLineReleasesTheInvoiceItClaimed) {
  struct Case {
    const char* what;
    int32_t origin, sequenceNumber, claimStatus;
    bool released;
  };
  const Case cases[] = {
      {"an invoice's transaction", 3, 0, 2, true},
      {"another invoice kind's transaction", 11, 0, 2, true},
      {"a line of an invoice's payment plan", 3, 2, 2, false},
      {"a transaction of another origin", 5, 0, 2, false},
      {"a transaction no longer claimed", 3, 0, 0, false},
  };
  // Deliberately different from the date on the transaction, so the invoice is found without the
  // two dates agreeing.
  constexpr uint32_t kInvoiceClaimDate = PackDateRec(2024, 2, 20);
  InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(u"C1")}});
  int32_t invoiceNumber = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Invoices of earlier cases stay in the table; a new number keeps them from being matched.
    ++invoiceNumber;
    const int32_t transaction = InsertRowInto(
        tables::ARTransTable(*database),
        {{u"Origin", I(c.origin)},
         {u"SequenceNumber", I(c.sequenceNumber)},
         {u"Customer", S(u"C1")},
         {u"JournalDate", Variant::UInt32(kClaimDate)},
         {u"InvoiceNumber", S(IntToStr(invoiceNumber))},
         {u"Amount", D(100)},
         {u"ClaimStatus", I(c.claimStatus)}});
    TvqTable& trans = tables::ARTransTable(*database);
    trans.SetIndexNumber(0);
    ASSERT_TRUE(trans.Findkey({I(transaction)}));
    // Confirms that the insert kept the sequence number. If it were replaced, the payment plan
    // case would no longer test what its name says.
    ASSERT_EQ(trans.vqFieldByName(u"SequenceNumber")->GetAsInteger(), c.sequenceNumber);
    // The invoice as the customer's transaction names it, of the same customer text.
    std::unique_ptr<TvqTable> invoices = database->Factory(IDTABLESOPOSTEDHEAD, u"COMPANY");
    const int32_t invoice =
        InsertRowInto(*invoices, {{u"SalesType", I(0)},
                                  {u"Customer", S(trans.vqFieldByName(u"Customer")->GetAsString())},
                                  {u"InvoiceNumber", I(invoiceNumber)},
                                  {u"ClaimNumber", I(9)},
                                  {u"InvoiceClaimDate", Variant::UInt32(kInvoiceClaimDate)}});
    TTableARBankServiceLine lines;
    lines.SetDatabase(database.get());
    lines.Open();
    InsertRowInto(lines, {{u"HeadId", I(1)}, {u"ARTransactionRecordId", I(transaction)}});
    // The insert leaves the cursor on the new line, so this deletes it without a search.
    lines.Delete();
    invoices->SetIndexNumber(0);
    ASSERT_TRUE(invoices->Findkey({I(invoice)}));
    // Claim number and claim date go together: both are cleared to 0 or both stay as they were.
    EXPECT_EQ(invoices->vqFieldByName(u"ClaimNumber")->GetAsInteger(), c.released ? 0 : 9);
    EXPECT_EQ(invoices->vqFieldByName(u"InvoiceClaimDate")->GetAsInteger(),
              c.released ? 0 : static_cast<int32_t>(kInvoiceClaimDate));
    // The transaction ends at 0 in every case, also where the invoice keeps its claim, so
    // releasing the transaction does not depend on the invoice rules.
    EXPECT_EQ(TransactionClaimStatus(transaction), 0);
  }
}

TEST_F(BankClaimTables, APaymentPostedToAJournalCannotBeDeleted) {
  TvqTable& payments = tables::ARBankServicePayedClaimsTable(*database);
  // The claim numbers are 31 for the posted payment and 30 for the other. CanDelete judges the row
  // just inserted, and leaves the text empty when the delete is allowed.
  for (const int32_t posted : {1, 0}) {
    SCOPED_TRACE(posted);
    Payment(payments, 30 + posted, u"0101", 10, posted);
    String errorText;
    EXPECT_EQ(payments.CanDelete(errorText), posted == 0);
    EXPECT_EQ(errorText, posted == 1 ? String(u"Búið er að bóka viðkomandi færslu.") : String());
  }
}

TEST_F(BankClaimTables, AClaimServiceIdNamesAKnownAccountBankAndDepartment) {
  database->SetGeCtrlNumber(2, 1);  // "GE-DIM1": departments in use
  // The codes are stored without leading zeros. The display text pads them, 101 to 0101 and 1234
  // to 001234, and joins them with the group 26.
  const int32_t account = InsertRowInto(tables::GLBankAccountTable(*database),
                                        {{u"BankCode", S(u"101")},
                                         {u"BankAccGroup", S(u"26")},
                                         {u"BankAccount", S(u"1234")}});
  InsertRowInto(tables::BankTable(*database), {{u"Code", S(u"0101")}});
  InsertRowInto(tables::GEDim1Table(*database), {{u"Number", S(u"D1")}});
  std::unique_ptr<TTableARBankServiceID> ids = database->Factory<TTableARBankServiceID>();
  if (!ids->Active()) ids->Open();
  Activate(*ids, {u"BankAccountDisplayText"});
  // Takes id 71 for the duplicate case. The bank account is named by its record id as text, so 999
  // in the cases is an id that no account has.
  const int32_t taken = InsertRowInto(*ids, {{u"ID", I(71)}, {u"BankAccount", S(IntToStr(account))}});
  EXPECT_EQ(ids->vqFieldByName(u"BankAccountDisplayText", true)->GetAsString(), u"0101-26-001234");
  struct Case {
    const char* what;
    String id, bankAccount, bank, department;
    String message;  // empty: the row passes
  };
  const Case cases[] = {
      {"a complete id", u"72", IntToStr(account), u"0101", u"D1", u""},
      {"a taken id", u"71", u"", u"", u"", u"Þegar er til færsla með auðkenninu 71."},
      {"no such bank account", u"72", u"999", u"", u"", u"Bankareikningur með auðkennið 999 er ekki til."},
      {"no such bank", u"72", u"", u"0999", u"", u"Banki númer 0999 er ekki til."},
      {"no such department", u"72", u"", u"", u"D9", u"Deildin D9 er ekki til."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ids->Insert();
    ARBankServiceIDObject& row = *ids->Obj();
    row.ID()->SetAsString(c.id);
    row.BankAccount()->SetAsString(c.bankAccount);
    row.BankNumber()->SetAsString(c.bank);
    row.RevenueDim1()->SetAsString(c.department);
    // Validate is called directly and the row is never posted, so id 72 stays free for all the
    // cases that use it.
    const String raised = test::RaisedMessage([&] { ids->Validate(nullptr); });
    // Cancelled before the message is compared, so that a refused row is not left open for the
    // next insert.
    ids->Cancel();
    if (c.message.empty()) {
      EXPECT_EQ(raised, test::kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.message), String::npos) << ToUtf8(raised);
    }
  }
  // Saved again unchanged, a row does not find itself taken.
  ids->SetIndexNumber(0);
  // The stored row was given no claim bank and no department, and it still passes: those checks
  // apply to values that are filled in.
  ASSERT_TRUE(ids->Findkey({I(taken)}));
  ids->Edit();
  EXPECT_EQ(test::RaisedMessage([&] { ids->Validate(nullptr); }), test::kNothingRaised);
  ids->Cancel();
}

}  // namespace
}  // namespace brennic
