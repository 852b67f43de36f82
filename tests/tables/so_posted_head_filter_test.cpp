// The posted invoice heads narrowed to the invoices still open in the receivables, over real
// files: with the transactions' key, with a key the filter makes, and when the engine refuses
// to make it because another session has the file open.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "records/definitions/generated/so_records.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// Twelve characters with the code at the right. Transactions, heads, filter argument and key
// look-ups all use the same padded form.
constexpr const char16_t* kC1 = u"          C1";
constexpr const char16_t* kC2 = u"          C2";
// Year, month and day packed into one integer: 5 March 2024 gives 132645637.
constexpr int32_t kPostedHeadDate = (2024 << 16) | (3 << 8) | 5;

// The constructor stores transactions and posted heads for the same invoices. A test then runs
// FilterSettledAndClaimstatus on a head table and compares the invoices Shown can still reach.
// TransactionsHaveOriginKey tells whether the filter has added its key to the transaction file.
class SoPostedHeadFilter : public PlannedTablesTest {
 protected:
  SoPostedHeadFilter()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOPHEAD", u"SOPLINE", u"USERS", u"GEEMPL",
                           u"USERCOMP", u"CURHEADS", u"GECURHE", u"INCPWH", u"ARTRANS"}) {
    database->SetGeCtrlString(35, u"ISK");
    database->ClearStoreValue();
    // The rows that must drop out: 9 has settled type 2, 10 and 14 have claim status 2 and 3, 11
    // has no amount, 12 has origin 1, 15 has a negative amount, and one has invoice number 0.
    // Invoice 8 has 1 in both status fields and still counts as open.
    struct Trans {
      const char16_t* customer;
      // Text in the transactions but an integer in the heads, so the filter has to match the two
      // across types.
      const char16_t* invoice;
      int32_t origin, settledType, claimStatus;
      double curAmount;
    };
    // 7, 8 and 20 are open; each other row fails one condition.
    const Trans rows[] = {
        {kC1, u"7", 3, 0, 0, 100},  {kC1, u"8", 3, 1, 1, 50},  {kC1, u"9", 3, 2, 0, 10},
        {kC1, u"10", 3, 0, 2, 10},  {kC1, u"11", 3, 0, 0, 0},  {kC1, u"12", 1, 0, 0, 10},
        {kC1, u"0", 3, 0, 0, 10},   {kC1, u"14", 3, 0, 3, 10}, {kC1, u"15", 3, 0, 0, -5},
        {kC2, u"20", 3, 0, 0, 10},
    };
    auto trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    for (const Trans& t : rows) {
      InsertRowInto(*trans, {{u"Customer", Variant::Str(t.customer)},
                             {u"InvoiceNumber", Variant::Str(t.invoice)},
                             {u"JournalDate", Variant::Integer(kPostedHeadDate)},
                             {u"Origin", Variant::Integer(t.origin)},
                             {u"SettledType", Variant::Integer(t.settledType)},
                             {u"ClaimStatus", Variant::Integer(t.claimStatus)},
                             {u"CurAmount", Variant::Double(t.curAmount)}});
    }
    auto heads = database->Factory(IDTABLESOPOSTEDHEAD, u"COMPANY");
    // Invoice 13 has a head but no transaction, and must be left out as well.
    for (int32_t invoice : {7, 8, 9, 10, 11, 12, 13, 14, 15}) AddHead(*heads, kC1, invoice);
    AddHead(*heads, kC2, 20);
  }

  // Sales type, customer and invoice number are the three values the tests later look a head up
  // by.
  static void AddHead(TvqTable& heads, const char16_t* customer, int32_t invoice) {
    InsertRowInto(heads, {{u"SalesType", Variant::Integer(0)},
                          {u"InvoiceNumber", Variant::Integer(invoice)},
                          {u"Customer", Variant::Str(customer)},
                          {u"InvoiceDate", Variant::Integer(kPostedHeadDate)}});
  }

  // Walks with whatever range and filter the table has at the moment. As a set, the result says
  // nothing about order.
  static std::set<int32_t> Shown(TTableSoPostedHead& heads) {
    std::set<int32_t> shown;
    for (heads.First(); !heads.Eof(); heads.Next()) {
      shown.insert(heads.Obj()->InvoiceNumber()->GetAsInteger());
    }
    return shown;
  }

  // Opens the transactions anew, so the answer reflects the keys of the file as it is now.
  bool TransactionsHaveOriginKey() {
    auto trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    return trans->IndexForFields(u"Origin;SettledType", true) >= 0;
  }
};

TEST_F(SoPostedHeadFilter, OnlyInvoicesOpenInTheReceivablesAreShown) {
  const struct {
    const char* name;
    const char16_t* customer;
    std::set<int32_t> shown;
  } cases[] = {
      {"one customer", kC1, {7, 8}},
      {"every customer", u"", {7, 8, 20}},
      {"a customer without transactions", u"          C3", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new head table for each case, so no filter from the case before is still on it. The
    // transaction file is shared, and a key made there stays.
    auto heads = Open<TTableSoPostedHead>();
    heads->FilterSettledAndClaimstatus(c.customer);
    EXPECT_EQ(Shown(*heads), c.shown);
  }
  // The walk over every customer made the key it lacked.
  EXPECT_TRUE(TransactionsHaveOriginKey());
}

TEST_F(SoPostedHeadFilter, ACustomerWithoutOpenInvoicesGetsAnEmptyHeadRange) {
  auto heads = Open<TTableSoPostedHead>();
  heads->FilterSettledAndClaimstatus(u"          C3");
  // Field 2, counted from zero, is the invoice number. The range starts at the largest integer and
  // ends at 0, so no invoice number can lie inside it.
  EXPECT_EQ(heads->RangeStartList().Fields(2)->GetAsInteger(), INT32_MAX);
  EXPECT_EQ(heads->RangeEndList().Fields(2)->GetAsInteger(), 0);
}

TEST_F(SoPostedHeadFilter, TheAdmittedInvoiceShowsItsSettlementFromTheWalk) {
  auto heads = Open<TTableSoPostedHead>();
  for (const char16_t* name : {u"SettledType", u"ClaimStatus"}) {
    // Switched on before the filter runs, so that the columns are active when it walks the
    // transactions.
    heads->vqFieldByName(name, true)->SetActive(true);
  }
  heads->FilterSettledAndClaimstatus(kC1);
  // Invoice 8 is chosen because its transaction has 1 in both fields. Invoice 7 has zeros, which
  // could not be told from values that were not filled in.
  ASSERT_TRUE(heads->Findkey({Variant::Integer(0), Variant::Str(kC1), Variant::Integer(8)}));
  EXPECT_EQ(heads->vqFieldByName(u"SettledType", true)->GetAsInteger(), 1);
  EXPECT_EQ(heads->vqFieldByName(u"ClaimStatus", true)->GetAsInteger(), 1);
  // This column was not switched on, unlike the settlement, so the filter must not bring it into
  // view.
  EXPECT_FALSE(heads->vqFieldByName(u"CustomerVATNumber", true)->VisibleSystemState());
  EXPECT_TRUE(heads->vqFieldByName(u"SettledType", true)->VisibleSystemState());
  EXPECT_TRUE(heads->vqFieldByName(u"NetAmount")->VisibleSystemState());
}

// What the filter shows is what is open when it runs: an invoice whose settlement the columns
// read before it was settled, and one a first filter showed, both leave once settled (each
// between open ones, inside the head range).
TEST_F(SoPostedHeadFilter, AnInvoiceSettledSinceAnEarlierLookUpIsLeftOut) {
  auto trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
  auto rows = database->Factory(IDTABLESOPOSTEDHEAD, u"COMPANY");
  // The new invoices make the open range run from 7 to 17. Invoices 8 and 16 then lie inside it,
  // so narrowing the range alone cannot hide them.
  for (const char16_t* invoice : {u"16", u"17"}) {
    InsertRowInto(*trans, {{u"Customer", Variant::Str(kC1)},
                           {u"InvoiceNumber", Variant::Str(invoice)},
                           {u"JournalDate", Variant::Integer(kPostedHeadDate)},
                           {u"Origin", Variant::Integer(3)},
                           {u"CurAmount", Variant::Double(10)}});
    AddHead(*rows, kC1, StrToInt(invoice));
  }
  // Finds the row by invoice number alone, which is enough since no two transactions share one.
  // FAIL leaves only the lambda, not the test.
  const auto settle = [&](const char16_t* invoice) {
    for (trans->First(); !trans->Eof(); trans->Next()) {
      if (trans->vqFieldByName(u"InvoiceNumber")->GetAsString() != invoice) continue;
      trans->Edit();
      // The value invoice 9 has, which the filter leaves out.
      trans->vqFieldByName(u"SettledType")->SetAsInteger(2);
      trans->Post();
      return;
    }
    FAIL() << "no transaction of the invoice";
  };
  auto heads = Open<TTableSoPostedHead>();
  heads->vqFieldByName(u"SettledType", true)->SetActive(true);
  // Chosen by hand because no filter has run on this table yet; the look-up below needs the key
  // that begins with the sales type.
  heads->SetIndexNumber(1);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(0), Variant::Str(kC1), Variant::Integer(8)}));
  // Reading the column makes the table look the settlement up while invoice 8 is still open, so an
  // outdated value could linger.
  EXPECT_EQ(heads->vqFieldByName(u"SettledType", true)->GetAsInteger(), 1);
  settle(u"8");
  heads->FilterSettledAndClaimstatus(kC1);
  EXPECT_EQ(Shown(*heads), (std::set<int32_t>{7, 16, 17}));
  settle(u"16");
  // Runs again on the same table object, which showed 16 the time before. Anything kept from that
  // run would let it through.
  heads->FilterSettledAndClaimstatus(kC1);
  EXPECT_EQ(Shown(*heads), (std::set<int32_t>{7, 17}));
}

TEST_F(SoPostedHeadFilter, AKeyTheEngineRefusesWalksTheSameRowsWithoutIt) {
  // Another session's open file keeps the engine from changing its keys.
  TvqDefaultDatabase other;
  other.SetDirectory(installation.DataFolder());
  other.SetTableDefPath(installation.TableDefinitionFolder());
  other.SetCompany(u"ALFA");
  other.SetCountryDependentCode(u"IS");
  other.UserId = u"Admin";
  other.SetConnected(true);
  // Must stay in scope to the end of the test, since the open file is what makes the engine refuse
  // the key.
  auto held = other.Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
  held->First();

  auto heads = Open<TTableSoPostedHead>();
  heads->FilterSettledAndClaimstatus(u"");
  // The same invoices as for every customer with the key, so the refusal costs no rows and raises
  // no error.
  EXPECT_EQ(Shown(*heads), (std::set<int32_t>{7, 8, 20}));
  // Shows that the walk really went without the key, and that the result above did not come from
  // one made after all.
  EXPECT_FALSE(TransactionsHaveOriginKey());
}

}  // namespace
}  // namespace brennic::test
