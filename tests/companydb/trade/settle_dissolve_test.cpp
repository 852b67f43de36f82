// Dissolving a settlement group of receivable and payable transactions: what each transaction of
// the group gets back, the rows that go, and the group left whole by a failure or a nested call.
#include <gtest/gtest.h>

#include <stdexcept>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "records/base_tables/ap_ar_trans_base_table.h"

namespace brennic {
namespace {

using test::InsertRowInto;

constexpr int32_t kSettledId = 50, kGroup = 7, kOtherGroup = 8;

class SettleDissolve : public test::PlannedCompanyTest {
 protected:
  SettleDissolve()
      : PlannedCompanyTest({u"ARTRANS", u"ARSETTLE", u"APTRANS", u"APSETTLE", u"GECTRLS",
                            u"CURHEADS", u"ARCBAL", u"GEPERIOD", u"ARCUST", u"APVBAL", u"APVEND"}) {}

  int32_t Transaction(TvqTable& table, double curAmount, double settled, int32_t settledType) {
    return InsertRowInto(table, {{u"JournalDate", Variant::UInt32(PackDateRec(2024, 1, 10))},
                                 {u"CurAmount", Variant::Double(curAmount)},
                                 {u"Amount", Variant::Double(curAmount)},
                                 {u"SettleAmount", Variant::Double(settled)},
                                 {u"SettleCurAmount", Variant::Double(settled)},
                                 {u"SettledType", Variant::Integer(settledType)},
                                 {u"SettledId", Variant::Integer(kSettledId)}});
  }
  void Settlement(TvqTable& table, int32_t group, int32_t origin, double curAmount) {
    InsertRowInto(table, {{u"SettlementId", Variant::Integer(kSettledId)},
                          {u"GroupID", Variant::Integer(group)},
                          {u"OriginId", Variant::Integer(origin)},
                          {u"SettlementAmount", Variant::Double(curAmount)},
                          {u"SettlementCurAmount", Variant::Double(curAmount)}});
  }
  // The caller's payment of 100 settles an invoice of 60 wholly and 40 of an invoice of 80 that
  // an earlier group had settled 30 of; another group settles the same payment's id elsewhere.
  void MakeGroup(TvqTable& transactions, TvqTable& settlements) {
    payment = Transaction(transactions, -100, -100, 2);
    whole = Transaction(transactions, 60, 60, 2);
    partial = Transaction(transactions, 80, 70, 1);
    Settlement(settlements, kGroup, payment, -100);
    Settlement(settlements, kGroup, whole, 60);
    Settlement(settlements, kGroup, partial, 40);
    Settlement(settlements, kOtherGroup, partial, 30);
  }
  // Each transaction as "SettleCurAmount/SettledType/SettleAmount/SettledId", then the groups
  // of the settlement rows.
  static String State(TvqTable& transactions, TvqTable& settlements) {
    String state;
    transactions.SetIndexNumber(0);
    for (transactions.First(); !transactions.Eof(); transactions.Next()) {
      for (const char16_t* f : {u"SettleCurAmount", u"SettledType", u"SettleAmount", u"SettledId"}) {
        state += transactions.vqFieldByName(f)->GetAsString() + u"/";
      }
      state += u" ";
    }
    state += u"|";
    settlements.SetIndexNumber(0);
    for (settlements.First(); !settlements.Eof(); settlements.Next()) {
      state += u" " + settlements.vqFieldByName(u"GroupID")->GetAsString();
    }
    return state;
  }

  int32_t payment = 0, whole = 0, partial = 0;
};

TEST_F(SettleDissolve, TheGroupIsDissolvedAndTheCallersOwnTransactionIsLeftToIt) {
  TvqTable& transactions = tables::ARTransTable(*database);
  TvqTable& settlements = database->GetARSettledTable();
  MakeGroup(transactions, settlements);
  struct Case {
    const char* what;
    int32_t settledId;
    bool unknownRecord;
    const char16_t* state;
  };
  const Case cases[] = {
      {"no settlement id", 0, false, u"-100/2/-100/50/ 60/2/60/50/ 70/1/70/50/ | 7 7 7 8"},
      {"a transaction outside the settlement", kSettledId, true,
       u"-100/2/-100/50/ 60/2/60/50/ 70/1/70/50/ | 7 7 7 8"},
      // The settled amount in local currency follows the settled currency amount given back.
      {"the payment's group", kSettledId, false, u"-100/2/-100/50/ 0/0/0/0/ 30/1/30/50/ | 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    database->ArSettleDissolve(c.unknownRecord ? 9999 : payment, c.settledId);
    EXPECT_EQ(State(transactions, settlements), c.state);
  }
  EXPECT_FALSE(dynamic_cast<TableBaseApArTransTable&>(transactions).IsSettling());
}

TEST_F(SettleDissolve, AFailureOnTheSecondRowLeavesTheGroupWholeAndTheFlagsAsTheyWere) {
  TvqTable& transactions = tables::ARTransTable(*database);
  TvqTable& settlements = database->GetARSettledTable();
  MakeGroup(transactions, settlements);
  const String before = State(transactions, settlements);
  int posts = 0;
  transactions.BeforePost = [&](DataSetCore&) {
    if (++posts == 2) throw std::runtime_error("disk full");
  };
  EXPECT_THROW(database->ArSettleDissolve(payment, kSettledId), std::runtime_error);
  transactions.BeforePost = nullptr;
  EXPECT_EQ(State(transactions, settlements), before);
  EXPECT_FALSE(dynamic_cast<TableBaseApArTransTable&>(transactions).IsSettling());
  // The flag of the database is down again: the next dissolve runs.
  database->ArSettleDissolve(payment, kSettledId);
  EXPECT_NE(State(transactions, settlements), before);
}

TEST_F(SettleDissolve, ACallFromInsideARunningDissolveDoesNothing) {
  TvqTable& transactions = tables::APTransTable(*database);
  TvqTable& settlements = database->GetAPSettledTable();
  MakeGroup(transactions, settlements);
  bool settlingSeen = false;
  transactions.BeforePost = [&](DataSetCore&) {
    settlingSeen = dynamic_cast<TableBaseApArTransTable&>(transactions).IsSettling();
    // The other group's row of the partly settled invoice would go if this call ran.
    database->APSettleDissolve(partial, kSettledId);
  };
  database->APSettleDissolve(payment, kSettledId);
  transactions.BeforePost = nullptr;
  EXPECT_TRUE(settlingSeen);
  // As in the customer ledger, the local settled amount follows the currency amount given back.
  EXPECT_EQ(State(transactions, settlements), u"-100/2/-100/50/ 0/0/0/0/ 30/1/30/50/ | 8");
}

}  // namespace
}  // namespace brennic
