// The member lottery over real table files: a ticket's holder name and payment mode (a fee for
// the ticket overrides the customer's), a ticket not handed from one holder to another, the paid
// flag of a transaction, a draw's year and month and a prize group's total.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/row_insert.h"
#include "tables/or/lottery_tables.h"
#include "tables/packed_day.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Members 100 (payment mode "GK", a fee for ticket T1 paid by "BK") and 200 ("GK", no fee).
class MemberLottery : public PlannedCompanyTest {
 protected:
  // The rows are inserted in the constructor, so both members and the one fee stand in the
  // database before a test body runs.
  MemberLottery()
      : PlannedCompanyTest({u"ORLOTTIC", u"ORLTTRAN", u"ORLTDRAW", u"ORLTDWGP", u"ORMEMFEE",
                            u"ARCUST", u"CURHEADS", u"GEDEFREC", u"GEDEFHEA", u"GENUMBER",
                            u"ARGROUPS", u"NATION", u"CRATTRHE", u"CRATTRLI", u"CRATLNK"}) {
    TvqDefaultDatabase& db = *database;
    for (const char16_t* member : {u"100", u"200"}) {
      // The name follows the first digit, so "100" becomes Anna and "200" Bjarni. Both get "GK",
      // so a "BK" read later can only have come from the fee row.
      InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(member)},
                                                  {u"Name", S(member[0] == u'1' ? u"Anna" : u"Bjarni")},
                                                  {u"PaymentMode", S(u"GK")}});
    }
    // Member numbers are stored right-justified, as the fee table's class keeps them.
    InsertRowInto(*db.Factory(IDTABLEORMEMBERFEE, u"COMPANY"),
                  {{u"Member", S(u"         100")}, {u"LotteryTicket", S(u"T1")}, {u"PaymentMode", S(u"BK")}});
  }
  // Activates both computed columns before inserting the ticket. The returned table is still on
  // the new row, so a caller can refresh or edit it at once.
  std::unique_ptr<TTableORLotteryTickets> Ticket(const char16_t* number, const char16_t* holder) {
    auto tickets = database->Factory<TTableORLotteryTickets>();
    tickets->MemberName()->SetActive(true);
    tickets->PaymentMode()->SetActive(true);
    InsertRowInto(*tickets, {{u"LotteryTicket", S(number)}, {u"Member", S(holder)}});
    return tickets;
  }
  // An empty result means the pending row was accepted. Validating doesn't end the edit, so a
  // caller can change a field and ask again.
  String Refusal(TvqTable& table) { return CollectValidation(*database, table).text; }
};

TEST_F(MemberLottery, TicketsTransactionsDrawsAndPrizeGroupsShowWhatTheirRulesSay) {
  struct Case {
    const char* what;
    std::function<void()> check;
  };
  // The cases run in this order on one database and rows stay behind, so each ticket case takes
  // ticket numbers of its own.
  const Case cases[] = {
      {"a draw id's year and month",
       [&] {
         // The result is at most the first six characters: "202403A" gives "202403", while "2024"
         // is shorter and comes back whole.
         auto draws = database->Factory<TTableORLotteryDraw>();
         InsertRowInto(*draws, {{u"LotteryDrawId", S(u"202403A")}});
         EXPECT_EQ(draws->YearMonth(), u"202403");
         InsertRowInto(*draws, {{u"LotteryDrawId", S(u"2024")}});
         EXPECT_EQ(draws->YearMonth(), u"2024");
       }},
      {"a ticket without a holder",
       [&] {
         auto tickets = Ticket(u"T9", u"");
         tickets->Refresh();
         EXPECT_EQ(tickets->MemberName()->GetAsString(), u"");
         EXPECT_EQ(tickets->PaymentMode()->GetAsString(), u"");
       }},
      {"a holder's fee for the ticket gives its payment mode",
       [&] {
         // The fee row names both member 100 and ticket T1, so its "BK" wins over the customer's
         // "GK".
         auto tickets = Ticket(u"T1", u"100");
         tickets->Refresh();
         EXPECT_EQ(tickets->MemberName()->GetAsString(), u"Anna");
         EXPECT_EQ(tickets->PaymentMode()->GetAsString(), u"BK");
         // Same holder, but the fee names T1 and not T2, so the mode falls back to the customer's
         // own "GK".
         auto other = Ticket(u"T2", u"100");
         other->Refresh();
         EXPECT_EQ(other->PaymentMode()->GetAsString(), u"GK") << "no fee for this ticket";
       }},
      {"a ticket handed from one holder to another",
       [&] {
         // The ticket has to pass through a state without a holder. Going from 100 straight to 200
         // is refused, while clearing the holder is accepted.
         auto tickets = Ticket(u"T3", u"100");
         tickets->Edit();
         tickets->Obj()->Member()->SetAsString(u"200");
         EXPECT_NE(Refusal(*tickets).find(u"Þessi miði er ekki laus."), String::npos);
         tickets->Obj()->Member()->SetAsString(u"");
         EXPECT_EQ(Refusal(*tickets), u"");
         // The empty holder must be stored first: the same change to 200 that was refused above
         // passes once the saved row has no holder.
         tickets->Post();
         tickets->Edit();
         tickets->Obj()->Member()->SetAsString(u"200");
         EXPECT_EQ(Refusal(*tickets), u"");
         tickets->Cancel();
       }},
      {"a prize group's total",
       [&] {
         auto groups = database->Factory<TTableORLotteryDrawGroup>();
         InsertRowInto(*groups, {{u"HeadId", I(1)},
                                 {u"Count", I(3)},
                                 {u"PriceAmount", Variant::Double(5000)}});
         // The column is switched on only after the insert, so the refresh is what fills it: 3
         // prizes of 5000 give 15000.
         groups->TotalPrice()->SetActive(true);
         groups->Refresh();
         EXPECT_DOUBLE_EQ(groups->TotalPrice()->GetAsFloat(), 15000);
       }},
      {"a ticket charged 0 with no payment in its month",
       [&] {
         auto transactions = database->Factory<TTableORLotteryTrans>();
         transactions->PaidUnPaidField()->SetActive(true);
         InsertRowInto(*transactions, {{u"Member", S(u"100")},
                                       {u"LotteryTicket", S(u"T1")},
                                       {u"LotteryDrawId", S(u"202403A")},
                                       {u"Amount", Variant::Double(0)}});
         transactions->Refresh();
         EXPECT_FALSE(transactions->PaidUnPaidField()->GetAsBoolean());
         // This row repeats the member, ticket and draw of the first and differs only in its
         // amount, 1500 instead of 0, which turns the flag true.
         InsertRowInto(*transactions, {{u"Member", S(u"100")},
                                       {u"LotteryTicket", S(u"T1")},
                                       {u"LotteryDrawId", S(u"202403A")},
                                       {u"Amount", Variant::Double(1500)}});
         transactions->Refresh();
         EXPECT_TRUE(transactions->PaidUnPaidField()->GetAsBoolean()) << "once it is paid";
         // The member row is found through the transaction's own Member, here 100, hence Anna.
         EXPECT_EQ(transactions->OrMemberObj().Name()->GetAsString(), u"Anna");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check();
  }
}

TEST_F(MemberLottery, ATransactionTableNeverOpenedHasNoMemberRow) {
  // Constructed directly instead of through the database's Factory, so it has no open file behind
  // it when the member row is asked for.
  TTableORLotteryTrans transactions;
  try {
    transactions.OrMemberObj();
    // Reached only if the call returns normally; without it the test would pass when nothing is
    // thrown.
    ADD_FAILURE() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Error _TTableORLotteryTrans.GetORMemberObj");
  }
}

}  // namespace
}  // namespace brennic::test
