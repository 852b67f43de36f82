// The lottery services over real table files: paid and reversed tickets within a draw's month,
// the first draw of a month, prizes, the ticket lookups and a ticket's deactivation.
#include <gtest/gtest.h>

#include <tuple>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "support/field_values.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;
Variant LotteryDouble(double value) { return Variant::Double(value); }

// Transaction types as the lottery rows store them. The first three are written by the tests, the
// last is what deactivating a ticket has to write.
constexpr int32_t kPayment = 0, kPrize = 1, kReversal = 6, kDeactivation = 3;

// Leaves the table at its end and on index 0, so a test that goes on to read a row must call First
// again.
int32_t RowCount(TvqTable& table) {
  table.SetIndexNumber(0);
  int32_t count = 0;
  for (table.First(); !table.Eof(); table.Next()) ++count;
  return count;
}

// Member M1 holds tickets T1 to T6. Draws 2024011, 2024012 and 2024031.
class Lottery : public PlannedCompanyTest {
 protected:
  // The fee rows are written through their class, which numbers them and shows their members.
  Lottery()
      : PlannedCompanyTest({u"ORLOTTIC", u"ORLTDRAW", u"ORLTTRAN", u"ORMEMFEE", u"ARCUST",
                            u"GENUMBER", u"GEDEFREC", u"CURHEADS", u"NATION", u"ARGROUPS",
                            u"CRATTRHE", u"CRATTRLI", u"CRATLNK", u"GEPERLNK"}) {
    // A draw id is the year, the month and the number of the draw within the month: 2024012 is the
    // second draw of January 2024. February has no draw on purpose. Transactions below also name
    // draws that are not in this table, such as 2024013.
    for (const char16_t* id : {u"2024011", u"2024012", u"2024031"}) {
      InsertRowInto(tables::ORLotteryDrawTable(*database), {{u"LotteryDrawId", S(id)}});
    }
  }

  // Amount and CurAmount are separate so that a payment made in currency only can be written with
  // an Amount of 0.
  void Trans(const char16_t* ticket, int32_t type, const char16_t* draw, double amount,
             double curAmount = 0, int32_t status = 0, const char16_t* member = u"M1") {
    InsertRowInto(tables::ORLotteryTransTable(*database), {{u"Member", S(member)},
                                                           {u"LotteryTicket", S(ticket)},
                                                           {u"TransactionType", I(type)},
                                                           {u"LotteryDrawId", S(draw)},
                                                           {u"Amount", LotteryDouble(amount)},
                                                           {u"CurAmount", LotteryDouble(curAmount)},
                                                           {u"PaymentStatus", I(status)}});
  }
  // The start date is 1 January 2024 in packed form, with 0x07E8 for 2024. The agency and the date
  // are filled so that a deactivation has something to carry over and something to clear.
  void Ticket(const char16_t* number, const char16_t* member, const char16_t* description) {
    InsertRowInto(tables::OrLotteryTicketsTable(*database), {{u"LotteryTicket", S(number)},
                                                             {u"Member", S(member)},
                                                             {u"Description", S(description)},
                                                             {u"Agency", S(u"UMB")},
                                                             {u"DateFrom", I(0x07E80101)}});
  }
};

TEST_F(Lottery, APaymentCountsOnlyInItsMonthUpToTheDrawAndAboveZero) {
  // The later draw is written first, yet the expected answer is the earlier 2024011, so the draw
  // reported cannot come from the order of entry.
  Trans(u"T1", kPayment, u"2024012", 300);
  Trans(u"T1", kPayment, u"2024011", 500);
  Trans(u"T2", kPayment, u"2024013", 500);  // a later draw of the month
  Trans(u"T3", kPayment, u"2024011", 200);
  Trans(u"T3", kPayment, u"2024012", -200);  // sums to zero
  Trans(u"T4", kPayment, u"2024021", 500);  // the next month
  Trans(u"T5", kPrize, u"2024011", 500);    // a prize is no payment
  Trans(u"T6", kPayment, u"2024011", 0, 40);  // paid in currency only
  // All questions are asked as of draw 2024012. T3 shows that the month's payments are summed, 200
  // - 200 = 0, before being compared with zero, and that an unpaid ticket clears the draw passed
  // in.
  for (const auto& [ticket, paid, drawPaid] :
       {std::tuple{u"T1", true, u"2024011"}, {u"T2", false, u""}, {u"T3", false, u""},
        {u"T4", false, u""}, {u"T5", false, u""}, {u"T6", true, u"2024011"}}) {
    SCOPED_TRACE(ToUtf8(ticket));
    String out = u"stale";
    EXPECT_EQ(database->ORLotteryTicketPaid(u"M1", ticket, u"2024012", &out), paid);
    EXPECT_EQ(ToUtf8(out), ToUtf8(drawPaid));
    // The draw output is optional: a null pointer must give the same answer.
    EXPECT_EQ(database->ORLotteryTicketPaid(u"M1", ticket, u"2024012", nullptr), paid);
  }
}

TEST_F(Lottery, AReversalOfALaterDrawReversesOnlyTheWholeMonth) {
  Trans(u"T1", kPayment, u"2024011", 500);
  Trans(u"T1", kReversal, u"2024013", 500);
  Trans(u"T2", kPayment, u"2024011", 500);
  // The reversal belongs to draw 2024013. Asked as of 2024012 it has not happened yet, as of
  // 2024013 or 2024014 it has. An id of six digits names the whole month and so includes it. Draw
  // 2024023 lies in February, and T2 was never reversed.
  for (const auto& [ticket, draw, reversed] :
       {std::tuple{u"T1", u"2024012", false}, {u"T1", u"202401", true}, {u"T1", u"2024013", true},
        {u"T1", u"2024014", true}, {u"T1", u"2024023", false}, {u"T2", u"202401", false}}) {
    SCOPED_TRACE(ToUtf8(String(ticket) + u" " + draw));
    EXPECT_EQ(database->ORLotteryTicketReversed(u"M1", ticket, draw), reversed);
  }
}

TEST_F(Lottery, TheFirstDrawOfAMonthIsEmptyForAMonthWithoutDraws) {
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(ToUtf8(db.ORLotteryFirstDrawIdInMonth(u"2024012")), "2024011");
  // Both forms of id are accepted, the month alone and a full draw id, and only the month part
  // decides the answer.
  EXPECT_EQ(ToUtf8(db.ORLotteryFirstDrawIdInMonth(u"202402")), "");
  EXPECT_EQ(ToUtf8(db.ORLotteryFirstDrawIdInMonth(u"2024051")), "");
  EXPECT_TRUE(db.ORLotteryIsFirstDrawIdInMonth(u"2024011"));
  EXPECT_FALSE(db.ORLotteryIsFirstDrawIdInMonth(u"2024012"));
  // February has no draws, so its first draw id is empty and no id can equal it, not even one
  // ending in 1.
  EXPECT_FALSE(db.ORLotteryIsFirstDrawIdInMonth(u"2024021"));
}

TEST_F(Lottery, PrizesAreFoundByDrawAndTheFirstNotPaidOut) {
  TvqDefaultDatabase& db = *database;
  Trans(u"T1", kPrize, u"2024011", 100, 0, 2);
  Trans(u"T1", kPrize, u"2024012", 750, 0, 4);
  // A payment on the same draw as the second prize. The amounts expected below stay at 750, so it
  // is not mixed in with the prizes.
  Trans(u"T1", kPayment, u"2024012", 300);
  double amount = -1;
  String draw = u"stale";
  EXPECT_TRUE(db.ORLotteryFirstUnpaidPrice(u"M1", u"T1", amount, draw));
  EXPECT_EQ(amount, 750);
  EXPECT_EQ(ToUtf8(draw), "2024012");
  // A ticket without prizes must reset both outputs, which still hold 750 and 2024012 from the
  // call before.
  EXPECT_FALSE(db.ORLotteryFirstUnpaidPrice(u"M1", u"T2", amount, draw));
  EXPECT_EQ(amount, 0);
  EXPECT_EQ(ToUtf8(draw), "");
  for (const auto& [drawId, price, paid] :
       {std::tuple{u"2024011", 100.0, false}, {u"2024012", 750.0, true}, {u"2024013", 0.0, false}}) {
    SCOPED_TRACE(ToUtf8(drawId));
    // Starts as the opposite of what is expected, so the check fails if the call leaves the flag
    // untouched.
    bool isPaid = !paid;
    EXPECT_EQ(db.ORLotteryTicketPrice(u"T1", drawId, isPaid), price);
    EXPECT_EQ(isPaid, paid);
  }
}

TEST_F(Lottery, TicketLookupsSearchTheNumberEvenWhenTheCurrentHolderHasIt) {
  TvqDefaultDatabase& db = *database;
  Ticket(u"123", u"M9", u"Miði 123");
  // The holder of T7 is member 123, right-justified to 12 characters, and another ticket has 123
  // as its number. With T7 as the current record, a look-up that compared 123 with the holder
  // would stop there and give Miði T7.
  Ticket(u"T7", u"         123", u"Miði T7");
  ASSERT_TRUE(db.ORLotteryTicketExists(u"T7", false));
  EXPECT_EQ(ToUtf8(db.ORLotteryTicketDescription(u"123")), "Miði 123");
  EXPECT_EQ(ToUtf8(db.ORLotteryTicketDescription(u"X")), "");
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { db.ORLotteryTicketExists(u"X1", true); })),
            "Happdrættismiði \"X1\" er ekki til.");
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { db.ORLotteryDrawIdExists(u"2099011", true); })),
            "Útdráttur \"2099011\" er ekki til.");
  EXPECT_TRUE(db.ORLotteryDrawIdExists(u"2024012", true));
}

// Adds what a deactivation reads and changes: the holder with a name, two tickets, and a member
// fee for T1 only.
class Deactivation : public Lottery {
 protected:
  Deactivation() {
    InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(u"M1")}, {u"Name", S(u"Jón")}});
    Ticket(u"T1", u"M1", u"Fyrsti");
    Ticket(u"T2", u"M1", u"Annar");
    // Member numbers are stored right-justified, as the ticket's class holds them.
    InsertRowInto(tables::ORMemberFeeTable(*database),
                  {{u"Member", S(kHolder)}, {u"LotteryTicket", S(u"T1")}});
  }
  static constexpr const char16_t* kHolder = u"          M1";
};

TEST_F(Deactivation, DeletesTheFeeRecordsTheDeactivationAndClearsTheTicket) {
  TvqDefaultDatabase& db = *database;
  // Each ticket is checked right after its own deactivation. T2 runs the path where there is no
  // fee to delete, which must not stop the rest.
  for (const char16_t* number : {u"T1", u"T2"}) {  // T2 has no member fee
    SCOPED_TRACE(ToUtf8(number));
    db.ORLotteryDeactivateTicket(number);
    EXPECT_FALSE(db.ORLotteryTicketMemFeeExists(kHolder, number));
    // Also places the shared ticket table on the record, which the field checks below read. The
    // ticket itself stays in the file, only emptied.
    ASSERT_TRUE(db.ORLotteryTicketExists(number, false));
    TvqTable& tickets = tables::OrLotteryTicketsTable(db);
    EXPECT_EQ(ToUtf8(tickets.vqFieldByName(u"Member")->GetAsString()), "");
    EXPECT_EQ(ToUtf8(tickets.vqFieldByName(u"Description")->GetAsString()), "");
    EXPECT_EQ(tickets.vqFieldByName(u"DateFrom")->GetAsInteger(), 0);
  }
  TvqTable& trans = tables::ORLotteryTransTable(db);
  // One row for each ticket. Counting has run the table to its end, hence the First that follows.
  ASSERT_EQ(RowCount(trans), 2);
  trans.First();
  EXPECT_EQ(trans.vqFieldByName(u"TransactionType")->GetAsInteger(), kDeactivation);
  EXPECT_EQ(ToUtf8(trans.vqFieldByName(u"LotteryTicket")->GetAsString()), "T1");
  // The text carries the holder's name and the row the holder's number, though the ticket no
  // longer has a holder. Both must therefore be taken before the ticket is cleared.
  EXPECT_EQ(ToUtf8(trans.vqFieldByName(u"Text")->GetAsString()), "Miði óvirkjaður - Jón");
  EXPECT_EQ(trans.vqFieldByName(u"Member")->GetAsString(), kHolder);
  EXPECT_EQ(ToUtf8(trans.vqFieldByName(u"Agency")->GetAsString()), "UMB");
  EXPECT_EQ(trans.vqFieldByName(u"Exchange")->GetAsFloat(), 1.0);
  EXPECT_EQ(ToUtf8(trans.vqFieldByName(u"CurrencyCode")->GetAsString()),
            ToUtf8(db.LocalCurrency()));
}

TEST_F(Deactivation, AnUnknownTicketRaisesAndAFailedPostChangesNothing) {
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { db.ORLotteryDeactivateTicket(u"T9"); })),
            "Miði númer T9 ekki til");
  TvqTable& tickets = tables::OrLotteryTicketsTable(db);
  // Makes the post of the ticket fail through a hook on the shared table, the same one the service
  // posts to. The message comes back with the file's name in front.
  tickets.BeforePostProcess = [](TvqTable&) { throw Exception(u"disk full"); };
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { db.ORLotteryDeactivateTicket(u"T1"); })),
            "[ORLOTTIC.DAT] disk full");
  // The hook is removed and the edit left open by the failed post is cancelled before anything is
  // looked up, so the checks below read stored records and not the pending change.
  tickets.BeforePostProcess = nullptr;
  tickets.Cancel();
  // The fee is still there, no transaction remains and the ticket keeps its holder and
  // description, so the steps of a deactivation take effect together or not at all.
  EXPECT_TRUE(db.ORLotteryTicketMemFeeExists(kHolder, u"T1"));
  EXPECT_EQ(RowCount(tables::ORLotteryTransTable(db)), 0);
  ASSERT_TRUE(db.ORLotteryTicketExists(u"T1", false));
  EXPECT_EQ(tickets.vqFieldByName(u"Member")->GetAsString(), kHolder);
  EXPECT_EQ(ToUtf8(tickets.vqFieldByName(u"Description")->GetAsString()), "Fyrsti");
}

}  // namespace
}  // namespace brennic::test
